/*
 * Turns curve data into plot geometry. ComputeExtents and PlotExtents find each area's value
 * range, with zero included and the bounds rounded outward. ComputeTicks or FitTicks then choose a
 * 1-2-5 tick step from that range and the area's pixel size. FloatToPixel and PixelToFloat map
 * between values and pixels inside an area that ScreenLayout, PrintLayout or BitmapLayout has
 * carved from the page: a plot rectangle, an optional layer strip and three side-by-side panels.
 * The rest are small pure helpers for legend placement, zooming, marker outlines, curve colours,
 * label text and unit codes; the only shared state is the static colour table.
 */
#include "PlotScale.h"

#include "NumText.h"
#include "UnitWords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace veldo {

namespace {

// Pixel values are kept well inside the range a painter handles.
constexpr long double kPixelLimit = 1 << 24;

// Clamps to ±kPixelLimit before rounding half to even, so a value far outside the area still casts
// to a representable int; e.g. 2.5 becomes 2 and 3.5 becomes 4.
int toPixel(long double v) { return static_cast<int>(RoundEven(std::clamp(v, -kPixelLimit, kPixelLimit))); }

// Both bounds start at 0, which is how ComputeExtents keeps zero inside every range.
struct AxisRange {
    long double min = 0;
    long double max = 0;
};

// Widens an empty range and rounds both bounds outward to the range's rounding step.
std::optional<AxisRange> roundRange(AxisRange r)
{
    // A zero-width range has no rounding step. Widening it by 0.01 each way gives 0.02, whose step
    // is 0.001, so 0..0 becomes -0.01..0.01.
    if (r.max == r.min) {
        r.max += 0.01L;
        r.min -= 0.01L;
    }
    const auto step = RangeRoundingStep(r.max - r.min);
    if (!step)
        return std::nullopt;
    // Each bound is divided by the step, pushed away from zero to a whole number and multiplied
    // back. Range 0..73 has step 10 (log10 73 ≈ 1.86, fraction above log10 3), so max 73 becomes
    // 80 and min stays 0.
    return AxisRange{*step * RoundAwayFromZero(r.min / *step), *step * RoundAwayFromZero(r.max / *step)};
}

// Major tick step for about n labels over a range.
long double majorStep(long double range, int n)
{
    // raw is the spacing for exactly n labels, g the power of ten at or below it, and k its
    // leading digit, which picks g, 2g, 5g or 10g. Range 80 with n = 3 gives raw 26.67, g 10 and k
    // 2, so the step is 20.
    const long double raw = range / n;
    const long double g = std::pow(10.0L, std::floor(std::log10(raw)));
    const long double k = std::trunc(raw / g);
    long double major = raw;
    if (k <= 1)
        major = g;
    else if (k <= 4)
        major = 2 * g;
    else if (k <= 8)
        major = 5 * g;
    else if (k <= 10)
        major = 10 * g;
    return major;
}

bool isMultiple(long double value, long double step)
{
    const long double q = value / step;
    // The tolerance is relative to the step: the quotient must lie within a millionth of a whole
    // number, so floating-point noise in the division still counts as a multiple.
    return std::fabs(q - std::round(q)) < 1e-6L;
}

// The labelled step: the major step, or else the largest smaller step of the 1-2-5
// series that lands on both ends of the range, so that both ends carry a label. A
// power of ten at or below the range's rounding step always does.
long double labelledStep(long double min, long double max, int n)
{
    const long double major = majorStep(max - min, n);
    const auto landsOnBoth = [&](long double step) { return isMultiple(min, step) && isMultiple(max, step); };
    // A zero, negative or non-finite major step goes straight back for axisTicks to reject; a
    // major step that already lands on both ends is kept.
    if (!(major > 0) || !std::isfinite(major) || landsOnBoth(major))
        return major;
    // decade is the power of ten at or below major; the 1e-9 keeps a major that is exactly a power
    // of ten from landing one decade low through log10 rounding.
    const long double decade = std::pow(10.0L, std::floor(std::log10(major) + 1e-9L));
    // Candidates run from large to small and only those below major count, so the first hit is the
    // largest smaller step. For 0..70 with n = 3, major 20 misses 70, 50 and 20 are not below it,
    // and 10 is returned.
    for (const long double factor : {5.0L, 2.0L, 1.0L, 0.5L, 0.2L, 0.1L}) {
        const long double step = factor * decade;
        if (step < major && landsOnBoth(step))
            return step;
    }
    return major;
}

// The major step for about n labels, whether or not it lands on the range's ends.
long double plainStep(long double min, long double max, int n) { return majorStep(max - min, n); }

// First and last integer multiple of the step inside [min, max]; a bound within
// a millionth of a step of a multiple counts as that multiple.
std::pair<int, int> tickRange(long double step, long double min, long double max)
{
    // Quotients are clamped to ±2^30 so the casts to int stay in range. Step 0.5 over -1.2..3.0
    // gives first = ceil(-2.4 - 1e-6) = -2 and last = floor(6 + 1e-6) = 6.
    constexpr long double tolerance = 1e-6L;
    constexpr long double limit = 1 << 30;
    const long double first = std::ceil(std::clamp(min / step, -limit, limit) - tolerance);
    const long double last = std::floor(std::clamp(max / step, -limit, limit) + tolerance);
    return {static_cast<int>(first), static_cast<int>(last)};
}

// The labelled sides (left, and top when xOnTop, else bottom) get a band of two font heights plus
// an eighth inch and an eighth font height; the other sides keep a quarter inch plus half a font
// height. At 96 ppi and sfh 14 the left edge is 28 + 12 + 1 = 41.
TPixelRect plotRectOnScreen(const TPixelRect& page, int ppiX, int ppiY, int sfh, bool xOnTop)
{
    TPixelRect r;
    r.Left = 2 * sfh + ppiX / 8 + sfh / 8;
    r.Right = page.Right - ppiX / 4 - sfh / 2;
    if (xOnTop) {
        r.Top = 2 * sfh + ppiY / 8 + sfh / 8;
        r.Bottom = page.Bottom - ppiY / 4 - sfh / 2;
    } else {
        r.Top = sfh / 2 + ppiY / 4;
        r.Bottom = page.Bottom - 2 * sfh - ppiY / 8 - sfh / 8;
    }
    return r;
}

// Moves the plot's right edge left by `room` and puts the layer strip in the freed space.
void placeLayerStrip(TPlotGeometry& g, int room)
{
    // The strip keeps a fifth-inch gap from the new plot edge and copies the plot's current Top
    // and Bottom, so the layouts call this after the title adjustments.
    const int oldRight = g.PlotRect.Right;
    g.PlotRect.Right -= room;
    g.LayerStripRect = {g.PlotRect.Right + g.PixelsPerInchX / 5, g.PlotRect.Top, oldRight, g.PlotRect.Bottom};
}

void placePanels(TPlotGeometry& g)
{
    const TPixelRect& p = g.PlotRect;
    // w is the plot width minus two gaps of 2·sfh + ppi/4, split in three; the third panel runs to
    // the plot's right edge and absorbs the division remainder. Width 900 at sfh 14 and 96 ppi
    // gives w = (900 - 56 - 48) / 3 = 265 and gap 52.
    const int w = (p.Right - p.Left - 4 * g.Sfh - g.PixelsPerInchX / 2) / 3;
    const int gap = 2 * g.Sfh + g.PixelsPerInchX / 4;
    g.Panels[0] = {p.Left, p.Top, p.Left + w, p.Bottom};
    g.Panels[1] = {g.Panels[0].Right + gap, p.Top, g.Panels[0].Right + gap + w, p.Bottom};
    g.Panels[2] = {g.Panels[1].Right + gap, p.Top, p.Right, p.Bottom};
}

// Fills only the page and surface fields; each layout sets PlotRect, the strip and the panels
// afterwards.
TPlotGeometry baseGeometry(const TPixelRect& page, int ppiX, int ppiY, int sfh)
{
    TPlotGeometry g;
    g.PageRect = page;
    g.PixelsPerInchX = ppiX;
    g.PixelsPerInchY = ppiY;
    g.Sfh = sfh;
    return g;
}

int marginPixels(int thousandths, int ppi, int offset)
{
    // Thousandths of an inch to pixels, never less than the offset: 500 thousandths at 600 ppi
    // gives 300, and with offset 350 the result is 350.
    const long long px = RoundEven(static_cast<long double>(thousandths) * ppi / 1000);
    return static_cast<int>(std::max<long long>(px, offset));
}

} // namespace

bool Overlap(const TPixelRect& a, const TPixelRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// std::llrint rounds in the current floating-point mode, which is ties-to-even by default.
long long RoundEven(long double x) { return std::llrint(x); }

long double RoundAwayFromZero(long double x) { return x > 0 ? std::ceil(x) : std::floor(x); }

std::optional<long double> RangeRoundingStep(long double range)
{
    if (!(range > 0) || !std::isfinite(range))
        return std::nullopt;
    const long double lg = std::log10(range);
    const long double whole = std::floor(lg);
    long double step = std::pow(10.0L, whole);
    // The step is the power of ten at or below the range, or a tenth of it when the leading digits
    // are below 3: range 250 gives step 10, and range 730 gives 100.
    if (lg - whole < std::log10(3.0L))
        step /= 10;
    // A range so small or so large that the power underflows to zero or overflows is rejected.
    if (!(step > 0) || !std::isfinite(step))
        return std::nullopt;
    return step;
}

std::optional<TExtents> ComputeExtents(const TLineList& curves)
{
    // Both ranges start at 0..0, so zero always lies inside. An empty or all-zero list gives 0..0,
    // which roundRange widens to -0.01..0.01.
    AxisRange x, y;
    for (const TLine& line : curves) {
        for (const TFloatPoint& p : line.Points) {
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                continue;
            if (p.X < x.min)
                x.min = p.X;
            else if (p.X > x.max)
                x.max = p.X;
            if (p.Y < y.min)
                y.min = p.Y;
            else if (p.Y > y.max)
                y.max = p.Y;
        }
    }
    const auto ry = roundRange(y);
    const auto rx = roundRange(x);
    // Either axis failing empties the whole result.
    if (!ry || !rx)
        return std::nullopt;
    return TExtents{rx->min, rx->max, ry->min, ry->max};
}

std::optional<TAreaExtents> PlotExtents(const TGraphPlot& plot)
{
    TAreaExtents result;
    // The main list fills slot 0, panel 2 slot 1 and panel 3 slot 2; the first failing list stops
    // the loop.
    const std::array<const TLineList*, 3> lists{&plot.Curves, &plot.CurvesPanel2, &plot.CurvesPanel3};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto e = ComputeExtents(*lists[i]);
        if (!e)
            return std::nullopt;
        result[i] = *e;
    }
    return result;
}

namespace {

// Minor step and first and last tick index of one axis.
struct AxisTicks {
    long double step = 0;
    int first = 0;
    int last = 0;
};

std::optional<AxisTicks> axisTicks(long double labelled, long double min, long double max)
{
    // The labelled step is split into kTicksPerLabel minor steps, so every tick index that is a
    // multiple of kTicksPerLabel carries a label.
    const long double step = labelled / kTicksPerLabel;
    if (!(step > 0) || !std::isfinite(step))
        return std::nullopt;
    const auto [first, last] = tickRange(step, min, max);
    return AxisTicks{step, first, last};
}

// Label counts an axis of `pixels` length has room for by the font height alone.
int labelRoom(int pixels, int sfh) { return std::abs(pixels) / (6 * sfh); }

// Whether the labels of an axis of `pixels` length leave `gap` pixels between them.
bool labelsFit(const AxisTicks& t, long double min, long double max, int pixels, const TLabelWidth& width, int gap)
{
    int widest = 0;
    int labels = 0;
    // Only the ticks that carry labels are measured. With fewer than two labels nothing can
    // collide, so the axis fits.
    for (int k = t.first; k <= t.last; ++k) {
        if (k % kTicksPerLabel != 0)
            continue;
        widest = std::max(widest, width(AxisLabel(k * t.step)));
        ++labels;
    }
    if (labels < 2)
        return true;
    // Label centres stand on whole pixels: one pixel is kept for their rounding.
    const long double spacing = kTicksPerLabel * t.step / (max - min) * std::abs(pixels);
    // Labelled step 10 over 0..70 on 350 pixels puts labels 50 pixels apart, so with gap 8 the
    // widest label may be 41 pixels.
    return widest + gap + 1 <= spacing;
}

// Ticks of one axis with as many labels as fit: the most labels the font height
// allows, fewer while the widest label does not fit; the labelled step that lands
// on both ends of the range first, the plain 1-2-5 step when none of those fits.
std::optional<AxisTicks> fittedAxis(long double min, long double max, int pixels, int sfh, const TLabelWidth& width,
                                    int gap)
{
    const int room = labelRoom(pixels, sfh);
    // Every label count is tried with the end-landing step before any count with the plain step,
    // so a fitting end-landing step wins even with fewer labels. Counts fall from the font-height
    // limit, so the first fit has the most labels.
    for (const auto step : {&labelledStep, &plainStep}) {
        for (int n = room; n >= 1; --n) {
            const auto t = axisTicks(step(min, max, n), min, max);
            // A step that axisTicks rejects ends the search at once instead of moving to a smaller
            // count.
            if (!t)
                return std::nullopt;
            if (labelsFit(*t, min, max, pixels, width, gap))
                return t;
        }
    }
    // Reached when no count from the font-height limit down to 1 fits with either step.
    return std::nullopt;
}

std::optional<TTicks> joinAxes(const std::optional<AxisTicks>& x, const std::optional<AxisTicks>& y)
{
    if (!x || !y)
        return std::nullopt;
    TTicks t;
    t.Step = {x->step, y->step};
    t.FirstX = x->first;
    t.LastX = x->last;
    t.FirstY = y->first;
    t.LastY = y->last;
    return t;
}

} // namespace

std::optional<TTicks> ComputeTicks(const TExtents& e, const TPixelRect& area, int sfh)
{
    // sfh is rejected before labelRoom divides by it. Labels get six font heights each, so 500
    // pixels at sfh 14 allows 500 / 84 = 5 labels; zero on either axis empties the result.
    if (sfh <= 0)
        return std::nullopt;
    const int nx = labelRoom(area.Width(), sfh);
    const int ny = labelRoom(area.Height(), sfh);
    if (nx == 0 || ny == 0)
        return std::nullopt;
    return joinAxes(axisTicks(labelledStep(e.MinX, e.MaxX, nx), e.MinX, e.MaxX),
                    axisTicks(labelledStep(e.MinY, e.MaxY, ny), e.MinY, e.MaxY));
}

std::optional<TTicks> FitTicks(const TExtents& e, const TPixelRect& area, int sfh, const TLabelWidth& width, int gap)
{
    // Same preconditions as ComputeTicks, checked before fittedAxis measures any label.
    if (sfh <= 0 || labelRoom(area.Width(), sfh) == 0 || labelRoom(area.Height(), sfh) == 0)
        return std::nullopt;
    return joinAxes(fittedAxis(e.MinX, e.MaxX, area.Width(), sfh, width, gap),
                    fittedAxis(e.MinY, e.MaxY, area.Height(), sfh, width, gap));
}

QPoint FloatToPixel(const TExtents& e, const TPixelRect& a, bool xOnTop, const TFloatPoint& p)
{
    // The value's fraction of the range times the area size, rounded: X 25 in 0..100 on an area
    // from 40 to 440 gives 100 + 40 = 140. Y counts up from Bottom, or down from Top when xOnTop.
    const int px = toPixel((p.X - e.MinX) / (e.MaxX - e.MinX) * a.Width()) + a.Left;
    const int dy = toPixel((p.Y - e.MinY) / (e.MaxY - e.MinY) * a.Height());
    return {px, xOnTop ? a.Top + dy : a.Bottom - dy};
}

TFloatPoint PixelToFloat(const TExtents& e, const TPixelRect& a, bool xOnTop, QPoint pixel)
{
    // A zero width or height would divide by zero, so such areas, like pixels left or right of the
    // area, return the default point.
    if (pixel.x() < a.Left || pixel.x() > a.Right || a.Width() == 0 || a.Height() == 0)
        return {};
    TFloatPoint p;
    p.X = static_cast<long double>(pixel.x() - a.Left) / a.Width() * (e.MaxX - e.MinX) + e.MinX;
    // The vertical fraction mirrors FloatToPixel: measured down from Top when xOnTop, up from
    // Bottom otherwise.
    const long double f = xOnTop ? static_cast<long double>(pixel.y() - a.Top) / a.Height()
                                 : static_cast<long double>(a.Bottom - pixel.y()) / a.Height();
    p.Y = e.MinY + f * (e.MaxY - e.MinY);
    return p;
}

// Integer division truncates: 120 pixels per inch gives 1680 / 96 = 17.
int CanvasFontHeight(int pixelsPerInchY) { return 14 * pixelsPerInchY / 96; }

// factor is in tenths: font height 14 with factor 15 gives 21, and the abs turns a negative
// product positive.
int ScaledFontHeight(int fontHeight, int factor) { return std::abs(fontHeight * factor / 10); }

TPlotGeometry ScreenLayout(int clientWidth, int clientHeight, int ppiX, int ppiY, int sfh, const TLayoutOptions& o)
{
    TPlotGeometry g = baseGeometry({0, 0, clientWidth, clientHeight}, ppiX, ppiY, sfh);
    // The order is fixed: plot rectangle, right reserve, title room, layer strip, then panels,
    // which split the final PlotRect.
    g.PlotRect = plotRectOnScreen(g.PageRect, ppiX, ppiY, sfh, o.XOnTop);
    g.PlotRect.Right -= o.ReserveRight;
    // A title on top takes a font height and an eighth from the top; below, it takes one font
    // height from the bottom.
    if (o.HasTitle) {
        if (o.TitleOnTop)
            g.PlotRect.Top += sfh / 8 + sfh;
        else
            g.PlotRect.Bottom -= sfh;
    }
    if (o.ShowLayers)
        placeLayerStrip(g, ppiX);
    placePanels(g);
    return g;
}

TPlotGeometry PrintLayout(const TPrintPage& pg, int sfh, const TLayoutOptions& o)
{
    const int ml = marginPixels(pg.MarginLeft, pg.PixelsPerInchX, pg.OffsetX);
    const int mr = marginPixels(pg.MarginRight, pg.PixelsPerInchX, pg.OffsetX);
    const int mt = marginPixels(pg.MarginTop, pg.PixelsPerInchY, pg.OffsetY);
    const int mb = marginPixels(pg.MarginBottom, pg.PixelsPerInchY, pg.OffsetY);
    // The margins become pixels and are shifted by the offset: a 1-inch left margin at 600 ppi
    // with offset 100 puts the page's left edge at 500.
    const TPixelRect page{ml - pg.OffsetX, mt - pg.OffsetY, pg.Width + pg.OffsetX - mr, pg.Height + pg.OffsetY - mb};
    TPlotGeometry g = baseGeometry(page, pg.PixelsPerInchX, pg.PixelsPerInchY, sfh);
    g.HardCopy = true;
    const int ppi = pg.PixelsPerInchX;
    // Only the labelled sides get the label band. The right side and the unlabelled side touch the
    // page edges, apart from ReserveRight.
    const int band = 2 * sfh + ppi / 8 + sfh / 8;
    g.PlotRect = {band + page.Left, page.Top, page.Right - o.ReserveRight, page.Bottom};
    if (o.XOnTop)
        g.PlotRect.Top = band + page.Top;
    else
        g.PlotRect.Bottom = page.Bottom - band;
    // Title room is measured in inches here: a quarter inch on top, half an inch below.
    if (o.HasTitle) {
        if (o.TitleOnTop)
            g.PlotRect.Top += pg.PixelsPerInchY / 4;
        else
            g.PlotRect.Bottom -= pg.PixelsPerInchY / 2;
    }
    if (o.ShowLayers)
        placeLayerStrip(g, ppi);
    placePanels(g);
    return g;
}

TPlotGeometry BitmapLayout(int width, int height, int ppiX, int ppiY, int sfh, const TLayoutOptions& o)
{
    TPlotGeometry g = ScreenLayout(width, height, ppiX, ppiY, sfh, o);
    g.HardCopy = true;
    g.BitmapOutput = true;
    return g;
}

std::optional<TPixelRect> LegendCorner(const TPixelRect& area, int width, int height, const std::vector<QPoint>& points,
                                       int inset)
{
    // Corners are tried in the listed order, and a later corner replaces the best only when it
    // covers strictly fewer points, so ties go to the earlier one. Points on the box's edges count
    // as covered.
    const int left = area.Left + inset;
    const int right = area.Right - inset - width;
    const int top = area.Top + inset;
    const int bottom = area.Bottom - inset - height;
    const std::array<QPoint, 4> corners{QPoint(right, bottom), QPoint(right, top), QPoint(left, bottom),
                                        QPoint(left, top)};
    std::optional<TPixelRect> best;
    // fewest starts one above the point count, so the first corner is always taken; with no points
    // the bottom right corner is returned.
    std::size_t fewest = points.size() + 1;
    for (const QPoint& c : corners) {
        const TPixelRect r{c.x(), c.y(), c.x() + width, c.y() + height};
        const auto covered = static_cast<std::size_t>(std::count_if(points.begin(), points.end(), [&](QPoint p) {
            return p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom;
        }));
        if (covered < fewest) {
            fewest = covered;
            best = r;
        }
    }
    // More than 2 % of the points hidden in every corner: none will do.
    if (best && fewest * 50 > points.size())
        return std::nullopt;
    // With 200 points, a corner covering 4 passes (4 · 50 is not above 200), while one covering 5
    // is refused.
    return best;
}

TRange ZoomInAxis(long double a, long double b, const TRange& full)
{
    TRange r{std::min(a, b), std::max(a, b)};
    const long double fullWidth = full.Max - full.Min;
    // A drag narrower than a twentieth of the full range becomes a twentieth centred on it, slid
    // back inside if it sticks out. Full 0..100 with a drag of 1..2 gives -1..4, moved to 0..5.
    if (fullWidth > 20 * (r.Max - r.Min)) {
        const long double centre = (r.Min + r.Max) / 2;
        const long double half = fullWidth / 40;
        r = {centre - half, centre + half};
        if (r.Min < full.Min)
            r = {full.Min, full.Min + 2 * half};
        else if (r.Max > full.Max)
            r = {full.Max - 2 * half, full.Max};
    }
    return r;
}

TRange ZoomOutAxis(const TRange& current, const TRange& full, long double at)
{
    // h, the current width capped at half the full width, is the new half-width, so the width
    // doubles. The centre is clamped to keep the range inside full, and std::max keeps the clamp
    // bounds ordered. Current 10..20, full 0..100, at 3 gives 0..20.
    const long double h = std::min(current.Max - current.Min, (full.Max - full.Min) / 2);
    const long double v = std::clamp(at, full.Min + h, std::max(full.Min + h, full.Max - h));
    return {v - h, v + h};
}

int MarkerShape(int n)
{
    // Zero and negative numbers give shape 1.
    if (n <= 10)
        return std::max(n, 1);
    const int m = n % 10;
    return m == 0 ? 10 : m;
}

std::vector<QPoint> MarkerOutline(QPoint centre, int n, int ppiX, int ppiY)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const int shape = MarkerShape(n);
    std::vector<long double> angles;
    // Angle π puts the triangle's first vertex straight below the centre; the square is turned by
    // π/4 so its sides lie level.
    if (shape == kTriangleMarker) {
        angles = {pi, pi + 2 * pi / 3, pi + 4 * pi / 3};
    } else if (shape == kSquareMarker) {
        for (int k = 0; k < 4; ++k)
            angles.push_back(pi / 4 + k * pi / 2);
    } else {
        // Other shapes start at angle 0, a vertex straight above the centre.
        for (int k = 0; k < shape; ++k)
            angles.push_back(k * 2 * pi / shape);
    }
    // The radii are a thirty-second of an inch per axis (3 pixels at 96 ppi). Angles run clockwise
    // from straight up, because x adds sin and y subtracts cos.
    const int rx = ppiX / 32;
    const int ry = ppiY / 32;
    std::vector<QPoint> outline;
    outline.reserve(angles.size() + 1);
    for (long double a : angles)
        outline.emplace_back(centre.x() + static_cast<int>(RoundEven(std::sin(a) * rx)),
                             centre.y() - static_cast<int>(RoundEven(std::cos(a) * ry)));
    // The first vertex is repeated so that a polyline through the points closes the outline.
    outline.push_back(outline.front());
    return outline;
}

namespace {

// Black and the dark colours of the classic table; yellow, silver, aqua, lime and
// the second grey are left out (they do not read on white, or repeat).
const std::array<QColor, 11>& plotColors()
{
    static const std::array<QColor, 11> colors{QColor(0, 0, 0),     QColor(0, 0, 255),    QColor(255, 0, 0),
                                               QColor(0, 128, 0),   QColor(128, 0, 128),  QColor(128, 0, 0),
                                               QColor(0, 0, 128),   QColor(255, 0, 255),  QColor(128, 128, 0),
                                               QColor(0, 128, 128), QColor(128, 128, 128)};
    return colors;
}

} // namespace

int PlotColorCount() { return static_cast<int>(plotColors().size()); }

QColor PlotColor(int index)
{
    const int n = PlotColorCount();
    const int i = index % n;
    // The remainder of a negative index is negative, so n is added back: index -1 gives the last
    // colour and index 11 the first.
    return plotColors()[static_cast<std::size_t>(i < 0 ? i + n : i)];
}

QColor CurveColor(const TGraphPlot& plot, std::size_t i)
{
    const auto end = plot.Curves.begin() + static_cast<std::ptrdiff_t>(std::min(i, plot.Curves.size()));
    // Inactive curves before i take no colour, so i minus their count is i's colour slot. If curve
    // 1 is inactive, curve 2 gets colour 1.
    const auto inactive = std::count_if(plot.Curves.begin(), end, [](const TLine& line) { return !line.Active; });
    return PlotColor(static_cast<int>(static_cast<std::ptrdiff_t>(i) - inactive));
}

int MarkerInterval(int markers, int pointCount)
{
    constexpr int kAutomaticMarks = 25;
    if (markers == TGraphPlot::kAutomaticMarkers)
        return std::max(1, (pointCount + kAutomaticMarks - 1) / kAutomaticMarks);
    return std::max(markers, 0);
}

int MinimumLineWidth(int pixelsPerInch)
{
    constexpr long double quarterMillimetre = 0.25L / 25.4L;
    // A quarter millimetre in inches times the resolution, rounded up. The 1e-9 keeps a product
    // that is whole up to rounding error from going one higher; 600 ppi gives ceil(5.9) = 6.
    return std::max(1, static_cast<int>(std::ceil(pixelsPerInch * quarterMillimetre - 1e-9L)));
}

QString AxisLabel(long double value)
{
    // Smaller values get 3 - magnitude decimals, i.e. four significant digits: 12.5 has magnitude
    // 1 and 2 decimals, giving 12.50 before stripping. Magnitudes below 1e-300 print as 0.
    if (std::fabs(value) >= 1e6L)
        return QString::fromStdString(formatGeneral4(value));
    if (std::fabs(value) < 1e-300L)
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(3 - magnitude, 0, 30);
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    // Trailing zeros, and then a bare point, are removed only when a point is present, so 12.50
    // becomes 12.5 and 100 stays 100.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative value beyond the 30-decimal limit strips down to -0 and is shown as 0.
    if (text == "-0")
        text = "0";
    return QString::fromStdString(text);
}

QString ExpandUnitCodes(const QString& unitTemplate, TUnitSystem units)
{
    if (units == kRawUnits)
        return unitTemplate;
    QString text = unitTemplate;
    ReplaceFirstUnitToken(text, {"F2", "F1", "F"}, units);
    ReplaceFirstUnitToken(text, {"L2", "L1", "L"}, units);
    return text;
}

QString AxisTitle(const QString& caption, const QString& unitTemplate, TUnitSystem units)
{
    // An empty template gives the bare caption, with no empty parentheses.
    if (unitTemplate.isEmpty())
        return caption;
    return caption + QStringLiteral(" (") + ExpandUnitCodes(unitTemplate, units) + QStringLiteral(")");
}

} // namespace veldo

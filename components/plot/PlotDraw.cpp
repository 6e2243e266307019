// Drawing of the plot on the window, a printed page or a bitmap.
#include "LayerPatterns.h"
#include "NumText.h"
#include "PlotForm.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace veldo {

namespace {

// The plot's face at `factor` tenths of the window font, on a surface of ppiY.
QFont plotFont(int weight, int factor, int ppiY)
{
    // The pixel size is what ScaledFontHeight gives for this surface's resolution and `factor`,
    // raised to 1 so a tiny scale never gives a zero size. Weights of 700 and above map to bold
    // and anything lower to normal, so callers pass only 400 or 700.
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(std::max(1, ScaledFontHeight(CanvasFontHeight(ppiY), factor)));
    f.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    return f;
}

// The tick labels' face.
QFont LabelFont(int factor, int ppiY) { return plotFont(400, factor, ppiY); }

// A y label at the corner that meets the x labels (the first `xLabels` of `labels`)
// moves along its axis into the area, clear of them; one that then meets another
// label is left out.
void clearCorner(std::vector<TTickLabel>& labels, std::size_t xLabels, bool xOnTop)
{
    // X labels come first in `labels`, so the range up to xEnd holds them, and the loop walks only
    // the y labels that follow.
    const auto xEnd = labels.begin() + static_cast<std::ptrdiff_t>(xLabels);
    for (auto it = xEnd; it != labels.end();) {
        TPixelRect& r = it->Rect;
        const auto meets = [&](const TTickLabel& x) { return Overlap(x.Rect, r); };
        const auto x = std::find_if(labels.begin(), xEnd, meets);
        // A y label that meets no x label keeps its place.
        if (x == xEnd) {
            ++it;
            continue;
        }
        // The shift lines the label's edge up with the x label's far edge. With x labels on top,
        // its top goes to that label's bottom; otherwise its bottom goes to the x label's top. For
        // example, an x label top of 400 and a y label bottom of 410 give a shift of -10.
        const int shift = xOnTop ? x->Rect.Bottom - r.Top : x->Rect.Top - r.Bottom;
        r.Top += shift;
        r.Bottom += shift;
        // Every other label, x or y, is checked against the moved rect; comparing addresses keeps
        // the label from matching itself.
        const auto others = [&](const TTickLabel& l) { return &l != &*it && Overlap(l.Rect, r); };
        // erase returns the element after the removed one, so the loop neither skips nor revisits
        // a label.
        if (std::any_of(labels.begin(), labels.end(), others))
            it = labels.erase(it);
        else
            ++it;
    }
}

// Moves one edge (&TPixelRect::Top or &TPixelRect::Bottom) of the plot area with its
// panels and layer strip.
void setAreaEdge(TPlotGeometry& g, int TPixelRect::*edge, int value)
{
    // The edge is set on the main rect, the layer strip and every panel alike, so all of them stay
    // level after titles claim space.
    g.PlotRect.*edge = value;
    g.LayerStripRect.*edge = value;
    for (TPixelRect& r : g.Panels)
        r.*edge = value;
}

// Width and Height come from TPixelRect, so the Qt rect matches whatever span convention that type
// uses.
QRect toQRect(const TPixelRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

// Outlined rectangle covering left..right-1 and top..bottom-1, border included.
QRect outlineRect(int left, int top, int right, int bottom) { return {left, top, right - left - 1, bottom - top - 1}; }

// One drawing of the plot with one geometry.
class TPlotDrawing {
public:
    // Only references are held, so the form, its plot and the geometry must outlive the drawing;
    // PaintPlot keeps it for a single Paint call.
    TPlotDrawing(QPainter& painter, const TPlotForm& form, const TPlotGeometry& g)
        : p_(painter), form_(form), plot_(form.Plot()), g_(g)
    {
    }

    void Paint()
    {
        // The width MinimumLineWidth gives for this resolution is used for grid lines, tick marks,
        // frames and layer outlines.
        thin_ = MinimumLineWidth(g_.PixelsPerInchX);
        // The curve pen base is ppiX/300 rounded, plus one, but never less than thin_. For
        // example, 600 ppi gives 2+1 = 3 and 96 ppi gives 0+1 = 1. The user's line width
        // multiplies this base.
        const long long base = std::max<long long>(RoundEven(g_.PixelsPerInchX / 300.0L) + 1, thin_);
        curvePen_ = QPen(Qt::black, static_cast<qreal>(base * plot_.WidthLine));
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::white);
        // The whole page is filled white with no outline first, so no earlier drawing shows
        // through on any surface.
        p_.drawRect(toQRect(g_.PageRect));
        p_.setPen(curvePen_);
        // A page smaller than one inch in either direction gets only the white background.
        if (g_.PageRect.Width() < g_.PixelsPerInchX || g_.PageRect.Height() < g_.PixelsPerInchY)
            return;
        // Titles come first, then axes with their grid, then curves, so curves lie over grid
        // lines. The legend, layer strip and frames come last and lie over everything.
        if (plot_.ShowThree) {
            ThreeTitles();
            for (int a = 0; a < 3; ++a)
                Axes(a, g_.Panels[static_cast<std::size_t>(a)]);
            // Each panel draws its own curve list, but Curves takes visibility flags and colours
            // from the first list for all three.
            Curves(plot_.Curves, 0, g_.Panels[0]);
            Curves(plot_.CurvesPanel2, 1, g_.Panels[1]);
            Curves(plot_.CurvesPanel3, 2, g_.Panels[2]);
        } else {
            SingleTitles();
            Axes(0, g_.PlotRect);
            Curves(plot_.Curves, 0, g_.PlotRect);
        }
        // On screen the legend is its own widget, so it is drawn into the plot only for hard copy.
        if (g_.HardCopy && plot_.ShowLegend)
            DrawLegend();
        if (plot_.ShowLayers)
            DrawLayers();
        Frames();
    }

private:
    QFont Font(int weight, int factor) const { return plotFont(weight, factor, g_.PixelsPerInchY); }

    void Select(const QFont& font) { p_.setFont(font); }
    // Metrics are built on the paint device, so widths and heights match a printer's or bitmap's
    // resolution and not the screen's.
    QFontMetrics Metrics() const { return QFontMetrics(p_.font(), p_.device()); }
    int TextWidth(const QString& s) const { return Metrics().horizontalAdvance(s); }
    int TextHeight() const { return Metrics().height(); }

    // Text with its top-left corner at (x, y).
    void Text(int x, int y, const QString& s) { p_.drawText(QPoint(x, y + Metrics().ascent()), s); }

    // Text reading upward; (x, y) is the text's top-left corner before turning.
    void TextUp(int x, int y, const QString& s)
    {
        // After moving to (x, y) and turning by -90 degrees, the text runs upward from that point,
        // so (x, y) becomes its bottom-left corner on the page. Callers therefore pass a rect's
        // Bottom as y.
        p_.save();
        p_.translate(x, y);
        p_.rotate(-90);
        p_.drawText(QPoint(0, Metrics().ascent()), s);
        p_.restore();
    }

    int Sfh() const { return g_.Sfh; }
    // Both helpers read false when the title is empty, so an empty title never reserves room.
    bool TitleAtTop() const { return !plot_.GraphTitle.isEmpty() && plot_.GraphTitleOnTop; }
    bool TitleAtBottom() const { return !plot_.GraphTitle.isEmpty() && !plot_.GraphTitleOnTop; }

    void GraphTitle()
    {
        if (plot_.GraphTitle.isEmpty())
            return;
        // GraphTitleRect was set by PlaceTexts; the current font is the bold one the caller
        // selected.
        Text(g_.GraphTitleRect.Left, g_.GraphTitleRect.Top, plot_.GraphTitle);
    }

    void SingleTitles()
    {
        // Axis titles and the graph title share the bold face at the user's size, because
        // GraphTitle selects no font of its own.
        Select(Font(700, plot_.SizeFont));
        Text(g_.XTitleRect.Left, g_.XTitleRect.Top, AxisTitle(plot_.XCaption, plot_.XUnits, plot_.Units()));
        GraphTitle();
        // The y title reads upward, anchored at its rect's bottom-left as TextUp expects.
        TextUp(g_.YTitleRect.Left, g_.YTitleRect.Bottom, AxisTitle(plot_.YCaption, plot_.YUnits, plot_.Units()));
    }

    void ThreeTitles()
    {
        Select(Font(700, plot_.SizeFont));
        GraphTitle();
        const TPixelRect& pg = g_.PageRect;
        const TUnitSystem units = plot_.Units();
        const std::array<QString, 3> xs{AxisTitle(plot_.XCaption, plot_.XUnits, units),
                                        AxisTitle(plot_.XCaption2, plot_.XUnits2, units),
                                        AxisTitle(plot_.XCaption3, plot_.XUnits3, units)};
        const std::array<QString, 3> ys{AxisTitle(plot_.YCaption, plot_.YUnits, units),
                                        AxisTitle(plot_.YCaption2, plot_.YUnits2, units),
                                        AxisTitle(plot_.YCaption3, plot_.YUnits3, units)};
        const int ppiY = g_.PixelsPerInchY;
        int y = 0;
        // The x titles sit a sixteenth of an inch in from the page edge on the axis side, plus a
        // quarter inch when the graph title uses that edge. For example, at 96 ppi with the axis
        // and the title both on top, y = Top + 6 + 24.
        if (plot_.XOnTop)
            y = pg.Top + ppiY / 16 + (TitleAtTop() ? ppiY / 4 : 0);
        else
            y = pg.Bottom - ppiY / 16 - TextHeight() - (TitleAtBottom() ? ppiY / 4 : 0);
        for (std::size_t i = 0; i < 3; ++i) {
            const TPixelRect& panel = g_.Panels[i];
            // Each x title is centred horizontally on its panel.
            Text((std::abs(panel.Left + panel.Right) - TextWidth(xs[i])) / 2, y, xs[i]);
            // Each y title stands left of its panel, an eighth of an inch plus two scaled font
            // heights out.
            const int x = panel.Left - g_.PixelsPerInchX / 8 - 2 * Sfh();
            // For a bitmap the anchor is the middle of the plot area plus the text height.
            // Otherwise the title is centred on the page by its width, because upright text spans
            // its width above the anchor.
            const int yy = g_.BitmapOutput ? (g_.PlotRect.Bottom + g_.PlotRect.Top + TextHeight()) / 2
                                           : (pg.Bottom + pg.Top + TextWidth(ys[i])) / 2;
            TextUp(x, yy, ys[i]);
        }
    }

    const TExtents& AreaExtents(int area) const { return form_.Extents[static_cast<std::size_t>(area)]; }

    // Maps a data value to a pixel through this area's current extents and rect, honouring XOnTop.
    QPoint Pixel(int area, const TPixelRect& rect, long double x, long double y) const
    {
        return FloatToPixel(AreaExtents(area), rect, plot_.XOnTop, TFloatPoint{x, y});
    }

    // Grid lines at the labelled ticks, tick marks, then the labels where the plot
    // window places them on this surface.
    void Axes(int area, const TPixelRect& r)
    {
        // Ticks are fitted on the same device and geometry that TickLabels uses, so marks and
        // labels agree. When FitTicks finds none, the area gets no grid, marks or labels.
        const auto ticks = form_.AreaTicks(*p_.device(), g_, area);
        if (!ticks)
            return;
        // The curve pen is saved here and restored at the end, so the thin grid pens do not leak
        // into the curves.
        const QPen saved = p_.pen();
        const QPen solid(Qt::black, thin_, Qt::SolidLine);
        const QPen dotted(Qt::black, thin_, Qt::DotLine);
        const int ppiX = g_.PixelsPerInchX;
        const int ppiY = g_.PixelsPerInchY;
        const TExtents& e = AreaExtents(area);
        // An axis whose first and last tick index are equal gets no ticks at all.
        if (ticks->LastX != ticks->FirstX) {
            for (int k = ticks->FirstX; k <= ticks->LastX; ++k) {
                // Tick k stands at the value k * Step.X. The y value is fixed at MinY, and only
                // the pixel's x is used.
                const int x = Pixel(area, r, k * ticks->Step.X, e.MinY).x();
                // Ticks whose pixel falls outside the area are skipped.
                if (x < r.Left || x > r.Right)
                    continue;
                // Only every kTicksPerLabel-th tick, the ones TickLabels labels, gets a dotted
                // grid line. Every tick gets a solid mark a sixteenth of an inch long on the
                // x-axis side.
                if (k % kTicksPerLabel == 0) {
                    p_.setPen(dotted);
                    p_.drawLine(x, r.Top, x, r.Bottom);
                }
                p_.setPen(solid);
                if (plot_.XOnTop)
                    p_.drawLine(x, r.Top, x, r.Top + ppiY / 16);
                else
                    p_.drawLine(x, r.Bottom, x, r.Bottom - ppiY / 16);
            }
        }
        if (ticks->LastY != ticks->FirstY) {
            for (int k = ticks->FirstY; k <= ticks->LastY; ++k) {
                const int y = Pixel(area, r, e.MinX, k * ticks->Step.Y).y();
                if (y < r.Top || y > r.Bottom)
                    continue;
                if (k % kTicksPerLabel == 0) {
                    p_.setPen(dotted);
                    p_.drawLine(r.Left, y, r.Right, y);
                }
                p_.setPen(solid);
                // Y tick marks are always drawn on the left edge, where the y labels stand.
                p_.drawLine(r.Left, y, r.Left + ppiX / 16, y);
            }
        }
        Select(LabelFont(plot_.SizeFont, g_.PixelsPerInchY));
        // TickLabels has already placed the labels and settled the corner clashes. Upright labels
        // are anchored at their rect's bottom-left for TextUp.
        for (const TTickLabel& label : form_.TickLabels(*p_.device(), g_, area, *ticks)) {
            if (label.Upright)
                TextUp(label.Rect.Left, label.Rect.Bottom, label.Text);
            else
                Text(label.Rect.Left, label.Rect.Top, label.Text);
        }
        p_.setPen(saved);
    }

    // Marker n around each pixel, all in one call.
    void Markers(const std::vector<QPoint>& at, int n)
    {
        // The outline is built once around the origin and shifted to each point. Consecutive
        // outline points make line segments, so an outline of k points gives k-1 segments per
        // marker.
        const std::vector<QPoint> shape = MarkerOutline(QPoint(0, 0), n, g_.PixelsPerInchX, g_.PixelsPerInchY);
        std::vector<QLine> lines;
        lines.reserve(at.size() * (shape.size() - 1));
        for (const QPoint& c : at)
            for (std::size_t v = 1; v < shape.size(); ++v)
                lines.emplace_back(c + shape[v - 1], c + shape[v]);
        // All markers go out in one drawLines call instead of one call per point.
        p_.drawLines(lines.data(), static_cast<int>(lines.size()));
    }

    void Marker(QPoint at, int n) { Markers({at}, n); }

    // Curves of one list in one area; flags and colours come from the main list.
    void Curves(const TLineList& list, int area, const TPixelRect& rect)
    {
        // Clipping to the area keeps curves and markers inside it. Afterwards the pen, brush and
        // clip go back to page defaults for the steps that follow.
        p_.setClipRect(toQRect(rect));
        // If the first curve of the list has fewer than two points, the whole list draws nothing.
        if (!list.empty() && list.front().PointCount() > 1) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Curves beyond the main list's length have no flags and are always drawn.
                const TLine* flags = i < plot_.Curves.size() ? &plot_.Curves[i] : nullptr;
                if (flags && !flags->Active)
                    continue;
                // Inactive curves are skipped. A visible curve gets the colour for its index and
                // marker number i+1, the same number the legend uses.
                if (!flags || flags->Visible)
                    Curve(list[i], area, rect, CurveColor(plot_, i), static_cast<int>(i) + 1);
            }
        }
        p_.setPen(QPen(Qt::black, curvePen_.widthF()));
        p_.setBrush(Qt::white);
        p_.setClipRect(toQRect(g_.PageRect));
    }

    void Curve(const TLine& line, int area, const TPixelRect& rect, const QColor& colour, int marker)
    {
        QPen pen = curvePen_;
        pen.setColor(colour);
        p_.setPen(pen);
        p_.setBrush(colour);
        QPolygon path;
        path.reserve(line.PointCount());
        std::vector<QPoint> marks;
        // MarkerInterval turns the marker setting and point count into a step, and 0 or less means
        // no markers. For example, a step of 5 marks points 0, 5, 10 and so on.
        const int every = MarkerInterval(plot_.Markers, line.PointCount());
        for (int d = 0; d < line.PointCount(); ++d) {
            const TFloatPoint& pt = line.Points[static_cast<std::size_t>(d)];
            // Non-finite points are dropped, so the polyline joins their neighbours directly.
            // Because d still counts them, marker spacing follows the original point indices.
            if (!std::isfinite(pt.X) || !std::isfinite(pt.Y))
                continue;
            const QPoint px = Pixel(area, rect, pt.X, pt.Y);
            path << px;
            if (every > 0 && d % every == 0)
                marks.push_back(px);
        }
        p_.drawPolyline(path);
        Markers(marks, marker);
    }

    void DrawLegend()
    {
        const TLegendBox* box = form_.Legend();
        const std::vector<int>& curves = form_.LegendCurves();
        std::vector<int> entries;
        // An entry is listed only when it has both a curve and a text and that curve is visible. j
        // stays the legend position, which picks the entry's colour.
        for (std::size_t j = 0; j < curves.size() && j < box->Items.size(); ++j)
            if (form_.CurveVisible(curves[j]))
                entries.push_back(static_cast<int>(j));
        p_.setPen(QPen(Qt::black, curvePen_.widthF()));
        p_.setBrush(Qt::white);
        Select(Font(400, plot_.SizeFont));
        const int h = TextHeight();
        const int ppiX = g_.PixelsPerInchX;
        const int ppiY = g_.PixelsPerInchY;
        const TPixelRect& box_ = g_.LegendRect;
        p_.drawRect(outlineRect(box_.Left, box_.Top, box_.Right, box_.Bottom));
        // Entries are a thirty-second of an inch apart, with the marker a sixteenth in from the
        // box and the text another sixteenth on. HardCopyLegendSize sizes the box to these same
        // steps.
        const int x = box_.Left + ppiX / 16;
        int y = box_.Top + ppiY / 32;
        for (int j : entries) {
            p_.setPen(QPen(PlotColor(j), curvePen_.widthF()));
            // The marker number is the curve index plus one, the same number Curve gives that
            // curve in the plot.
            Marker(QPoint(x, y + h / 2), curves[static_cast<std::size_t>(j)] + 1);
            Text(x + ppiX / 16, y, box->Items[static_cast<std::size_t>(j)]);
            y += ppiY / 32 + h;
        }
        p_.setPen(QPen(Qt::black, curvePen_.widthF()));
    }

    // Number of layer curves drawn as bands (the wall curve and its partner are not).
    int LayerBandCount() const
    {
        // For example, 6 layer curves with a wall give 5 bands when the wall is shown and 4 when
        // it is hidden; max keeps the count from going negative.
        const int n = plot_.LayerCurveCount();
        if (plot_.WallLineCount > 0)
            return std::max(0, plot_.ShowWall ? n - 1 : n - 2);
        return n;
    }

    void DrawLayers()
    {
        const TPixelRect& s = g_.LayerStripRect;
        // Bands and the wall bar are clipped to the layer strip.
        p_.setClipRect(toQRect(s));
        // Nothing is drawn when the first layer curve has no points.
        if (!plot_.LayerCurves.empty() && plot_.LayerCurves.front().PointCount() > 0) {
            const TExtents& e = AreaExtents(0);
            // Depths map to rows through area 0's extents and the main plot rect, so band edges
            // line up with the plot's y axis.
            const auto row = [&](long double depth) { return Pixel(0, g_.PlotRect, e.MinX, depth).y(); };
            // The first band starts at the row of LayerTop.
            int upper = row(plot_.LayerTop);
            // The wall bar is drawn only when it is shown, its index is a valid layer curve and
            // that curve has a point.
            const bool wall = plot_.ShowWall && plot_.WallLineCount > 0 &&
                              plot_.WallLineCount < plot_.LayerCurveCount() &&
                              plot_.LayerCurves[static_cast<std::size_t>(plot_.WallLineCount)].PointCount() > 0;
            // The wall bar takes the middle fifth of the strip, from 2/5 to 3/5 of its width.
            const int barLeft = s.Left + s.Width() * 2 / 5;
            const int barRight = s.Left + s.Width() * 3 / 5;
            const int bands = LayerBandCount();
            for (int i = 0; i < bands; ++i) {
                const TLine& line = plot_.LayerCurves[static_cast<std::size_t>(i)];
                // Each point is one band: its Y is the lower depth and its X the pattern number.
                // Each band's lower row becomes the next band's upper row, so bands stack without
                // gaps.
                for (const TFloatPoint& pt : line.Points) {
                    // A band reaching below the plot is cut off at the plot's bottom row.
                    int lower = std::min(row(pt.Y), g_.PlotRect.Bottom);
                    if (i < bands - 1)
                        lower += 1;
                    p_.setPen(QPen(Qt::black, thin_));
                    // The pattern number is X rounded to the nearest integer. The flag is true
                    // only for printing, that is, hard copy that is not a bitmap.
                    p_.setBrush(LayerBrush(static_cast<int>(std::lrint(static_cast<double>(pt.X))),
                                           g_.HardCopy && !g_.BitmapOutput, g_.PixelsPerInchX));
                    // With a wall, each band is drawn as two rects on either side of the wall bar
                    // and gets no name.
                    if (wall) {
                        p_.drawRect(outlineRect(s.Left, upper, barLeft, lower));
                        p_.drawRect(outlineRect(barRight, upper, s.Right - 1, lower));
                    } else {
                        p_.drawRect(outlineRect(s.Left, upper, s.Right - 1, lower));
                        BandName(line.GetName(), s.Left, upper, s.Right - 1, lower);
                    }
                    upper = lower;
                }
            }
            if (wall) {
                const TLine& w = plot_.LayerCurves[static_cast<std::size_t>(plot_.WallLineCount)];
                p_.setPen(Qt::NoPen);
                p_.setBrush(QColor(128, 128, 128));
                // The wall bar is solid grey, from the strip's top down to the row of the wall
                // curve's first point.
                p_.drawRect(QRect(barLeft, s.Top, barRight - barLeft, row(w.Points.front().Y) - s.Top));
            }
        }
        p_.setPen(QPen(Qt::black, curvePen_.widthF()));
        p_.setBrush(Qt::white);
        p_.setClipRect(toQRect(g_.PageRect));
    }

    void BandName(const QString& name, int left, int top, int right, int bottom)
    {
        // Band names use the default factor of 10, whatever font size the user chose.
        Select(Font(400, 10));
        const int w = TextWidth(name);
        const int h = TextHeight();
        const int x = (left + right - w) / 2;
        const int y = (top + bottom - h) / 2;
        // A white patch behind the name keeps the band pattern from showing through the text.
        p_.fillRect(QRect(x, y, w, h), Qt::white);
        p_.setPen(Qt::black);
        Text(x, y, name);
    }

    void Frames()
    {
        // Frames are drawn unclipped and unfilled, and last, so they lie over curve ends and band
        // edges.
        p_.setClipping(false);
        p_.setPen(QPen(Qt::black, thin_, Qt::SolidLine));
        p_.setBrush(Qt::NoBrush);
        if (plot_.ShowThree) {
            for (const TPixelRect& r : g_.Panels)
                p_.drawRect(toQRect(r));
        } else {
            p_.drawRect(toQRect(g_.PlotRect));
        }
    }

    QPainter& p_;
    const TPlotForm& form_;
    const TGraphPlot& plot_;
    const TPlotGeometry& g_;
    QPen curvePen_;
    int thin_ = 1;
};

} // namespace

void TPlotForm::PaintPlot(QPainter& painter, const TPlotGeometry& geometry) const
{
    // A fresh drawing is built for each call, so no pen or font state carries over between paints.
    TPlotDrawing(painter, *this, geometry).Paint();
}

const TPixelRect& TPlotForm::AreaRect(const TPlotGeometry& g, int area) const
{
    // In three-panel mode at() throws on an area outside the panels; otherwise every area maps to
    // PlotRect.
    return plot_.ShowThree ? g.Panels.at(static_cast<std::size_t>(area)) : g.PlotRect;
}

std::optional<TTicks> TPlotForm::AreaTicks(const QPaintDevice& device, const TPlotGeometry& g, int area) const
{
    // Label widths are measured in the label face on the target device. FitTicks gets the area's
    // extents and rect, Sfh, this measure and half of Sfh.
    const QFontMetrics metrics(LabelFont(plot_.SizeFont, g.PixelsPerInchY), &device);
    return FitTicks(
        Extents.at(static_cast<std::size_t>(area)), AreaRect(g, area), g.Sfh,
        [&](const QString& text) { return metrics.horizontalAdvance(text); }, g.Sfh / 2);
}

std::vector<TTickLabel> TPlotForm::TickLabels(const QPaintDevice& device, const TPlotGeometry& g, int area) const
{
    // This overload fits the ticks itself; it returns no labels when FitTicks finds none.
    const auto ticks = AreaTicks(device, g, area);
    if (!ticks)
        return {};
    return TickLabels(device, g, area, *ticks);
}

std::vector<TTickLabel> TPlotForm::TickLabels(const QPaintDevice& device, const TPlotGeometry& g, int area,
                                              const TTicks& ticks) const
{
    const QFontMetrics metrics(LabelFont(plot_.SizeFont, g.PixelsPerInchY), &device);
    const int h = metrics.height();
    const TPixelRect& r = AreaRect(g, area);
    const TExtents& e = Extents.at(static_cast<std::size_t>(area));
    const auto pixel = [&](long double x, long double y) { return FloatToPixel(e, r, plot_.XOnTop, {x, y}); };
    std::vector<TTickLabel> labels;
    if (ticks.LastX != ticks.FirstX) {
        // With the axis on top, label bottoms sit a thirty-second of an inch above the area.
        // Otherwise label tops sit a sixteenth of an inch below it.
        const int top = plot_.XOnTop ? r.Top - h - g.PixelsPerInchY / 32 : r.Bottom + g.PixelsPerInchY / 16;
        for (int k = ticks.FirstX; k <= ticks.LastX; ++k) {
            const long double value = k * ticks.Step.X;
            const int x = pixel(value, e.MinY).x();
            if (k % kTicksPerLabel != 0 || x < r.Left || x > r.Right)
                continue;
            const QString text = AxisLabel(value);
            const int w = metrics.horizontalAdvance(text);
            // The label is centred on its tick and keeps its full width when odd. For example, w =
            // 15 at x = 100 gives 93..108.
            labels.push_back({text, {x - w / 2, top, x - w / 2 + w, top + h}, false});
        }
    }
    // The count of x labels lets clearCorner tell them from the y labels that follow.
    const std::size_t xLabels = labels.size();
    if (ticks.LastY != ticks.FirstY) {
        // Y labels end a thirty-second of an inch left of the area.
        const int right = r.Left - g.PixelsPerInchX / 32;
        for (int k = ticks.FirstY; k <= ticks.LastY; ++k) {
            const long double value = k * ticks.Step.Y;
            const int y = pixel(e.MinX, value).y();
            if (k % kTicksPerLabel != 0 || y < r.Top || y > r.Bottom)
                continue;
            const QString text = AxisLabel(value);
            const int w = metrics.horizontalAdvance(text);
            // An upright rect is h wide and w tall, centred on the tick row. For example, w = 30
            // at y = 200 spans 185..215.
            labels.push_back({text, {right - h, y + w / 2 - w, right, y + w / 2}, true});
        }
    }
    clearCorner(labels, xLabels, plot_.XOnTop);
    return labels;
}

void TPlotForm::PlaceTexts(const QPaintDevice& device, TPlotGeometry& g) const
{
    // The bold metrics size the titles, and the normal height reserves room for a row of tick
    // labels.
    const QFontMetrics bold(plotFont(700, plot_.SizeFont, g.PixelsPerInchY), &device);
    const QFontMetrics normal(plotFont(400, plot_.SizeFont, g.PixelsPerInchY), &device);
    const TPixelRect& pg = g.PageRect;
    const int h = bold.height();
    const int gap = g.Sfh / 8;
    const bool title = !plot_.GraphTitle.isEmpty();
    // The rect is cleared first, so removing the title leaves no stale rect for GraphTitle.
    g.GraphTitleRect = {};
    if (title) {
        const int w = bold.horizontalAdvance(plot_.GraphTitle);
        // The graph title is centred horizontally and touches the page's top or bottom edge.
        const int x = (pg.Right + pg.Left - w) / 2;
        const int y = plot_.GraphTitleOnTop ? pg.Top : pg.Bottom - h;
        g.GraphTitleRect = {x, y, x + w, y + h};
    }
    // In three-panel mode only the graph title is placed here; ThreeTitles positions the axis
    // titles itself.
    if (plot_.ShowThree)
        return;

    const QString xTitle = AxisTitle(plot_.XCaption, plot_.XUnits, plot_.Units());
    const int xw = bold.horizontalAdvance(xTitle);
    const int xLeft = (std::abs(pg.Right + pg.Left) - xw) / 2;
    const int labels = normal.height();
    // max and min move area edges only inward, so a layout that already leaves enough room keeps
    // its edges.
    if (plot_.XOnTop) {
        // A top graph title pushes the x title below it, with a gap of Sfh/8.
        const int y = title && plot_.GraphTitleOnTop ? g.GraphTitleRect.Bottom + gap : pg.Top;
        g.XTitleRect = {xLeft, y, xLeft + xw, y + h};
        // The x tick labels stand between the title and the plot area.
        setAreaEdge(g, &TPixelRect::Top,
                    std::max(g.PlotRect.Top, g.XTitleRect.Bottom + labels + g.PixelsPerInchY / 32 + gap));
    } else {
        const int bottom = title && !plot_.GraphTitleOnTop ? g.GraphTitleRect.Top - gap : pg.Bottom;
        g.XTitleRect = {xLeft, bottom - h, xLeft + xw, bottom};
        // The area's bottom rises to clear the title, a row of labels, a sixteenth of an inch and
        // the gap. For example, at 96 ppi with the title top at 700, labels 16 and gap 2, the
        // bottom is at most 700-16-6-2 = 676.
        setAreaEdge(g, &TPixelRect::Bottom,
                    std::min(g.PlotRect.Bottom, g.XTitleRect.Top - labels - g.PixelsPerInchY / 16 - gap));
    }
    const QString yTitle = AxisTitle(plot_.YCaption, plot_.YUnits, plot_.Units());
    const int yw = bold.horizontalAdvance(yTitle);
    // The y title is centred vertically on the page, in a rect one bold line wide at the page's
    // left edge and anchored at its bottom for TextUp.
    const int yBottom = (pg.Bottom + pg.Top + yw) / 2;
    g.YTitleRect = {pg.Left, yBottom - yw, pg.Left + h, yBottom};
}

QSize TPlotForm::HardCopyLegendSize(const QPaintDevice& device, const TPlotGeometry& g) const
{
    const QFontMetrics metrics(plotFont(400, plot_.SizeFont, g.PixelsPerInchY), &device);
    int widest = 0;
    int count = 0;
    // The filter is the same one DrawLegend uses, so the size fits exactly the entries it draws.
    for (std::size_t j = 0; j < legendCurves_.size() && j < legend_->Items.size(); ++j) {
        if (!CurveVisible(legendCurves_[j]))
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(legend_->Items[j]));
        ++count;
    }
    // For example, at 96 ppi with a widest text of 80, 3 entries and a height of 16, the size is
    // 80+18 by 3*(3+16)+3 = 98 by 60.
    return {widest + 3 * g.PixelsPerInchX / 16,
            count * (g.PixelsPerInchY / 32 + metrics.height()) + g.PixelsPerInchY / 32};
}

} // namespace veldo

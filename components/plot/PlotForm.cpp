/*
 * Runs the plot window: a paint box that draws the shared TGraphPlot, a draggable legend widget
 * over it, a rubber band for zooming, and a Plot menu whose commands change the plot, then re-lay
 * out or repaint. FormResize stores the screen geometry that arrange builds (layout, then title
 * placement, then a legend corner), and the paint box draws with that stored geometry.
 * ApplyActiveFlags keeps legendCurves_, legend_->Items and curveActions_ parallel, so position j
 * in each names the same active curve. Printing and bitmap saving build their own geometry through
 * hardCopyGeometry, and mouse input zooms Extents[0] within FullExtents[0].
 */
#include "PlotForm.h"
#include "MessageCatalogue.h"

#include "Caption.h"
#include "ChangeActiveLines.h"
#include "ChangeLineNames.h"
#include "DialogFolders.h"
#include "Messages.h"
#include "NumText.h"
#include "PageSet.h"
#include "PrintDialogs.h"
#include "PrintOutput.h"
#include "SaveAttb.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRubberBand>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace veldo {

namespace {

// The legend's point size, set in the constructor over any value the plot carried.
constexpr int kDesignLegendFontSize = 11;
// The starting legend width; GrowToFit then widens the box to its text.
constexpr int kDesignLegendWidth = 21;
// With LimitActiveCurves set, curves from index 20 onward start inactive.
constexpr int kMaxInitiallyActive = 20;

// Formats the values for the window-title read-out.
QString general5(long double v) { return QString::fromStdString(formatGeneral5(v)); }

} // namespace

// ---------------------------------------------------------------- legend box

TLegendBox::TLegendBox(TPlotForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAutoFillBackground(false);
    setCursor(Qt::SizeAllCursor);
}

QString TLegendBox::DisplayText(int entry) const
{
    // at() throws on an entry outside Items. The " *" mark shows that the entry's curve is
    // visible.
    QString text = Items.at(static_cast<std::size_t>(entry));
    const std::vector<int>& curves = form_.LegendCurves();
    if (static_cast<std::size_t>(entry) < curves.size() && form_.CurveVisible(curves[static_cast<std::size_t>(entry)]))
        text += QStringLiteral(" *");
    return text;
}

int TLegendBox::WidestText() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& item : Items)
        widest = std::max(widest, metrics.horizontalAdvance(item + QStringLiteral(" *")));
    return widest;
}

void TLegendBox::GrowToFit(int extra)
{
    // The box only grows here and never shrinks.
    const int wanted = WidestText() + extra;
    if (wanted > width())
        resize(wanted, height());
}

void TLegendBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The white fill comes first, then the rows, then a grey border pulled in one pixel so it
    // stays inside the widget.
    painter.fillRect(rect(), Qt::white);
    for (int j = 0; j < static_cast<int>(Items.size()); ++j)
        LegendDrawItem(painter, j);
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TLegendBox::LegendDrawItem(QPainter& painter, int entry)
{
    // Row j starts at 1 + j*ItemHeight, inside the border. For example, with an ItemHeight of 16,
    // row 2 spans 33..48. Its colour is PlotColor of the entry, as in the printed legend.
    const QRect r(1, 1 + entry * ItemHeight, width() - 2, ItemHeight);
    painter.fillRect(r, Qt::white);
    painter.setPen(PlotColor(entry));
    painter.setFont(font());
    painter.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, DisplayText(entry));
}

void TLegendBox::mousePressEvent(QMouseEvent* event)
{
    // The pressed row comes from the click's y and is clamped to a real entry, and max keeps
    // ItemHeight 0 from dividing by zero. For example, y = 40 with ItemHeight 16 gives row 2.
    if (!Items.empty())
        SelectedIndex = std::clamp((event->position().toPoint().y() - 1) / std::max(ItemHeight, 1), 0,
                                   static_cast<int>(Items.size()) - 1);
    dragging_ = true;
    // grab_ is the press point inside the box, so dragging keeps that point under the cursor.
    grab_ = event->position().toPoint();
}

void TLegendBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !parentWidget())
        return;
    // The new position is clamped so the box stays within the paint box; the form is told after
    // each move.
    const QPoint to = mapToParent(event->position().toPoint()) - grab_;
    const int maxLeft = std::max(0, parentWidget()->width() - width());
    const int maxTop = std::max(0, parentWidget()->height() - height());
    move(std::clamp(to.x(), 0, maxLeft), std::clamp(to.y(), 0, maxTop));
    form_.LegendMoved();
}

void TLegendBox::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TLegendBox::mouseDoubleClickEvent(QMouseEvent*)
{
    const std::vector<int>& curves = form_.LegendCurves();
    // A double click toggles the curve of the entry that the preceding press selected.
    if (SelectedIndex >= 0 && static_cast<std::size_t>(SelectedIndex) < curves.size())
        form_.ToggleCurve(curves[static_cast<std::size_t>(SelectedIndex)]);
}

// ---------------------------------------------------------------- paint box

TPlotPaintBox::TPlotPaintBox(TPlotForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    // Mouse tracking delivers moves with no button held, which drives the coordinate read-out.
    setMouseTracking(true);
    // PaintPlot fills the whole page white, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The preferred size is 7 by 4.5 inches at the screen's resolution.
QSize TPlotPaintBox::sizeHint() const { return {7 * logicalDpiX(), 9 * logicalDpiY() / 2}; }

void TPlotPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The geometry is the one the last FormResize stored.
    form_.PaintPlot(painter, form_.ScreenGeometry());
}

void TPlotPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout is redone on resize and on show, because only then is the paint box's size known.
    form_.FormResize();
}

void TPlotPaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    form_.FormResize();
}

void TPlotPaintBox::mousePressEvent(QMouseEvent* event)
{
    form_.PaintBoxMouseDown(event->button(), event->position().toPoint());
}

void TPlotPaintBox::mouseMoveEvent(QMouseEvent* event) { form_.PaintBoxMouseMove(event->position().toPoint()); }

void TPlotPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    form_.FormMouseUp(event->button(), event->position().toPoint());
}

// ---------------------------------------------------------------- window

TPlotForm::TPlotForm(TGraphPlot& plot, const TAreaExtents& extents, QWidget* parent)
    : QMainWindow(parent), Extents(extents), FullExtents(extents), plot_(plot)
{
    setWindowTitle(plot_.Caption);
    paintBox_ = new TPlotPaintBox(*this, this);
    // The paint box gets a fixed 14-pixel face.
    QFont designFont(QStringLiteral("Times New Roman"));
    designFont.setPixelSize(14);
    paintBox_->setFont(designFont);
    setCentralWidget(paintBox_);
    legend_ = new TLegendBox(*this, paintBox_);
    legend_->hide();
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, paintBox_);
    pageSetup_ = new TPageSetupDialog(this);
    pageSetup_->SetOptions({TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poThousandthsOfInches});
    buildMenu();

    // All curves start active, and with LimitActiveCurves only the first 20 stay active.
    for (TLine& line : plot_.Curves)
        line.Active = true;
    if (TGraphPlot::LimitActiveCurves)
        for (std::size_t i = kMaxInitiallyActive; i < plot_.Curves.size(); ++i)
            plot_.Curves[i].Active = false;
    // Building the legend after the flags are set makes the legend entries and curve menu items
    // list just the active curves.
    buildLegend();
    plot_.LegendFont = kDesignLegendFontSize;
    QFont legendFont = legend_->font();
    legendFont.setPointSize(plot_.LegendFont);
    legend_->setFont(legendFont);
    // Items are 1.5 times the point size high, for example 11 gives 16.
    legend_->ItemHeight = 3 * plot_.LegendFont / 2;
    resizeLegendBox();
    legend_->setVisible(plot_.CurveCount() > 0 && plot_.ShowLegend);

    // Without a printer, printing writes a PDF file: both commands stay enabled.
    pageSetup_->SetMarginLeft(1000);
    // With thousandths of an inch chosen above, a margin of 1000 is one inch on each side.
    pageSetup_->SetMarginTop(1000);
    pageSetup_->SetMarginRight(1000);
    pageSetup_->SetMarginBottom(1000);
    // Layout runs last, once the legend has its size, so arrange can place it.
    FormResize();
}

TPlotForm::~TPlotForm() = default;

// Commands are found by the object names that addItem sets.
QAction* TPlotForm::MenuItem(const QString& name) const { return findChild<QAction*>(name); }

QAction* TPlotForm::addItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void TPlotForm::addValueItems(QMenu* menu, QActionGroup* group, const std::vector<std::pair<QString, int>>& items,
                              void (TPlotForm::*handler)(int))
{
    // Each action's lambda holds its own copy of value, so every item calls handler with its own
    // number.
    for (const auto& [caption, value] : items) {
        QAction* action = menu->addAction(caption);
        action->setData(value);
        // Items in a group become checkable and mutually exclusive.
        if (group) {
            action->setCheckable(true);
            group->addAction(action);
        }
        ConnectReportingErrors(action, &QAction::triggered, this,
                               [this, handler, value = value] { (this->*handler)(value); });
    }
}

void TPlotForm::buildMenu()
{
    plotMenu_ = menuBar()->addMenu(QStringLiteral("&Plot"));
    plotMenu_->setObjectName(QStringLiteral("PlotMenu"));
    // Ctrl+Z opens the Plot menu.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(shortcut, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(plotMenu_->menuAction()); });
    // Each time the menu opens, PlotMenuClick refreshes check marks and visibility from the plot.
    ConnectReportingErrors(plotMenu_, &QMenu::aboutToShow, this, &TPlotForm::PlotMenuClick);

    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("PlotLegend"), QStringLiteral("Show &Legend")),
                           &QAction::triggered, this, &TPlotForm::PlotLegendClick);
    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("PlotSoilLayer"), QStringLiteral("Show &Soil Layer")),
                           &QAction::triggered, this, &TPlotForm::PlotSoilLayerClick);
    ConnectReportingErrors(
        addItem(plotMenu_, QStringLiteral("ShowWallGeometry"), QStringLiteral("Show &Wall Geometry")),
        &QAction::triggered, this, &TPlotForm::ShowWallGeometryClick);
    for (const char* name : {"PlotLegend", "PlotSoilLayer", "ShowWallGeometry"})
        MenuItem(QString::fromLatin1(name))->setCheckable(true);

    markersMenu_ = plotMenu_->addMenu(QStringLiteral("Show &Markers"));
    markersMenu_->menuAction()->setObjectName(QStringLiteral("PlotMarkers"));
    markerGroup_ = new QActionGroup(this);
    // ExclusiveOptional allows no item to be checked, which happens when Markers holds a value not
    // in the list.
    markerGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    addValueItems(markersMenu_, markerGroup_,
                  {{QStringLiteral("&Automatic"), TGraphPlot::kAutomaticMarkers},
                   {QStringLiteral("&Never"), 0},
                   {QStringLiteral("Every &Increment"), 1},
                   {QStringLiteral("Every &2 Increments"), 2},
                   {QStringLiteral("Every &3 Incrments"), 3},
                   {QStringLiteral("Every &5 Increments"), 5},
                   {QStringLiteral("Every &10 Incements"), 10}},
                  &TPlotForm::MarkClick);
    // The check marks follow plot_.Markers each time the submenu opens.
    connect(markersMenu_, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : markersMenu_->actions())
            a->setChecked(a->data().toInt() == plot_.Markers);
    });

    QMenu* fontMenu = plotMenu_->addMenu(QStringLiteral("&Font Size"));
    fontMenu->menuAction()->setObjectName(QStringLiteral("FontSize"));
    // Font sizes are in tenths of the default: 10 is the default and 15 is 1.5 times it.
    addValueItems(fontMenu, nullptr,
                  {{QStringLiteral("&Default"), 10},
                   {QStringLiteral("1.5 * Default"), 15},
                   {QStringLiteral("2 * Default"), 20},
                   {QStringLiteral("2.5 * Default"), 25},
                   {QStringLiteral("3 * Default"), 30},
                   {QStringLiteral("4 * Default"), 40}},
                  &TPlotForm::SizeClick);
    QMenu* widthMenu = plotMenu_->addMenu(QStringLiteral("&Line Width"));
    widthMenu->menuAction()->setObjectName(QStringLiteral("LineWidth"));
    // The line width multiplies the base curve width that Paint computes.
    addValueItems(widthMenu, nullptr,
                  {{QStringLiteral("&Default"), 1},
                   {QStringLiteral("2 * Default"), 2},
                   {QStringLiteral("4 * Default"), 4},
                   {QStringLiteral("6 * Default"), 6},
                   {QStringLiteral("10 * Default"), 10}},
                  &TPlotForm::WidthClick);

    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("PlotCaption"), QStringLiteral("&Graph Title")),
                           &QAction::triggered, this, &TPlotForm::PlotCaptionClick);
    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("mLineName"), QStringLiteral("&Edit Legend")),
                           &QAction::triggered, this, &TPlotForm::mLineNameClick);
    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("ActiveGraphs"), QStringLiteral("&Active Curves")),
                           &QAction::triggered, this, &TPlotForm::ActiveGraphsClick);
    plotMenu_->addSeparator();
    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("PlotPrint"), QStringLiteral("&Print...")),
                           &QAction::triggered, this, &TPlotForm::PlotPrintClick);
    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("PlotPage"), QStringLiteral("P&age Setup")),
                           &QAction::triggered, this, &TPlotForm::PlotPageClick);
    ConnectReportingErrors(addItem(plotMenu_, QStringLiteral("PlotSave"), QStringLiteral("&Save To Disk...")),
                           &QAction::triggered, this, &TPlotForm::PlotSaveClick);
    plotMenu_->addSeparator();
}

// Legend text of curve i: its name, passed through the owner's rewrite.
static QString legendText(TGraphPlot& plot, int i)
{
    QString text = plot.Curves[static_cast<std::size_t>(i)].GetName();
    // The owner's callback may rewrite the text in place.
    if (plot.onGetCaption)
        plot.onGetCaption(i, text);
    return text;
}

void TPlotForm::buildLegend()
{
    // Reapplying the current flags rebuilds the legend entries and curve menu items from them.
    std::vector<bool> active;
    for (const TLine& line : plot_.Curves)
        active.push_back(line.Active);
    ApplyActiveFlags(active);
}

void TPlotForm::resizeLegendBox()
{
    // The height is entries times ItemHeight plus 3 for the border; for example, 4 entries of 16
    // give 67. GrowToFit then widens it to the text plus a quarter inch.
    legend_->resize(kDesignLegendWidth, static_cast<int>(legend_->Items.size()) * legend_->ItemHeight + 3);
    legend_->GrowToFit(paintBox_->logicalDpiX() / 4);
}

void TPlotForm::SetupLegend(int factor)
{
    // For example, a factor of 15 with LegendFont 11 gives size 16 and ItemHeight 24; max keeps
    // the size at least 1.
    const int size = std::max(1, factor * plot_.LegendFont / 10);
    QFont f = legend_->font();
    f.setPointSize(size);
    legend_->setFont(f);
    legend_->ItemHeight = 3 * size / 2;
    resizeLegendBox();
}

TLayoutOptions TPlotForm::layoutOptions() const
{
    return {plot_.XOnTop, !plot_.GraphTitle.isEmpty(), plot_.GraphTitleOnTop, plot_.ShowLayers, plot_.ShowThree};
}

int TPlotForm::scaledFontHeight(int ppiY) const { return ScaledFontHeight(CanvasFontHeight(ppiY), plot_.SizeFont); }

void TPlotForm::FormResize()
{
    const int ppiX = paintBox_->logicalDpiX();
    const int ppiY = paintBox_->logicalDpiY();
    const int width = paintBox_->width();
    const int height = paintBox_->height();
    const int sfh = scaledFontHeight(ppiY);
    // The legend is auto-placed only while it is visible and the user has not dragged it.
    const bool place = !legendMoved_ && legend_->isVisible();
    screen_ = arrange(
        *paintBox_, [&](const TLayoutOptions& o) { return ScreenLayout(width, height, ppiX, ppiY, sfh, o); },
        legend_->size(), place);
    // Until the user drags it, the legend box follows the layout.
    if (place)
        legend_->move(screen_.LegendRect.Left, screen_.LegendRect.Top);
    // A shrunken window could leave the legend partly outside, so it is pulled back in.
    keepLegendInside();
    paintBox_->update();
}

std::vector<QPoint> TPlotForm::CurvePixels(const TPlotGeometry& g) const
{
    // These pixels, from active, visible, finite points of the main list in area 0, are what
    // LegendCorner tries to keep clear.
    const TPixelRect& area = plot_.ShowThree ? g.Panels[0] : g.PlotRect;
    std::vector<QPoint> pixels;
    for (const TLine& line : plot_.Curves) {
        if (!line.Active || !line.Visible)
            continue;
        for (const TFloatPoint& p : line.Points)
            if (std::isfinite(p.X) && std::isfinite(p.Y))
                pixels.push_back(FloatToPixel(Extents[0], area, plot_.XOnTop, p));
    }
    return pixels;
}

TPlotGeometry TPlotForm::arrange(const QPaintDevice& device,
                                 const std::function<TPlotGeometry(const TLayoutOptions&)>& layout, QSize legend,
                                 bool placeLegend) const
{
    TLayoutOptions options = layoutOptions();
    TPlotGeometry g = layout(options);
    PlaceTexts(device, g);
    // When the legend is not to be placed, the geometry is returned with texts placed and the
    // legend rect untouched.
    if (!placeLegend)
        return g;
    const int inset = g.PixelsPerInchX / 32;
    // A lambda is used because g is replaced below, and area() must read the second layout.
    const auto area = [&] { return plot_.ShowThree ? g.Panels[0] : g.PlotRect; };
    // LegendCorner gets the area, the legend size, the curve pixels and an inset of a
    // thirty-second of an inch; a corner it returns is used as is.
    if (const auto corner = LegendCorner(area(), legend.width(), legend.height(), CurvePixels(g), inset)) {
        g.LegendRect = *corner;
        return g;
    }
    // Every corner hides data: the legend goes outside the frame, to the right.
    const int gap = g.PixelsPerInchX / 16;
    // The width of the legend plus two gaps is reserved on the right, and the layout and texts are
    // redone.
    options.ReserveRight = legend.width() + 2 * gap;
    g = layout(options);
    PlaceTexts(device, g);
    // The legend goes right of the layer strip when that reaches further than the plot.
    const int right = plot_.ShowLayers ? std::max(g.PlotRect.Right, g.LayerStripRect.Right) : g.PlotRect.Right;
    const int top = area().Top;
    g.LegendRect = {right + gap, top, right + gap + legend.width(), top + legend.height()};
    return g;
}

TPlotGeometry TPlotForm::hardCopyGeometry(const QPaintDevice& device,
                                          const std::function<TPlotGeometry(const TLayoutOptions&)>& layout) const
{
    const bool shown = plot_.ShowLegend && plot_.CurveCount() > 0;
    // A first layout supplies the resolution HardCopyLegendSize needs.
    const QSize size = HardCopyLegendSize(device, layout(layoutOptions()));
    // A legend not moved by the user is placed by the same corner search as on screen.
    if (!shown || !legendMoved_)
        return arrange(device, layout, size, shown);
    // Where the user put it on screen, in proportion to the plot area.
    TPlotGeometry g = arrange(device, layout, size, false);
    const TPixelRect& pr = g.PlotRect;
    const int windowW = std::max(1, paintBox_->width());
    const int windowH = std::max(1, paintBox_->height());
    // The on-screen position is scaled from the window to the plot rect. For example, x 300 in a
    // 600-wide window with a plot rect at Left 100 and Width 2000 gives 100 + 1000. The long long
    // keeps the product from overflowing at printer resolution.
    const int x = pr.Left + static_cast<int>(static_cast<long long>(pr.Width()) * legend_->x() / windowW);
    const int y = pr.Top + static_cast<int>(static_cast<long long>(pr.Height()) * legend_->y() / windowH);
    g.LegendRect = {x, y, x + size.width(), y + size.height()};
    return g;
}

void TPlotForm::keepLegendInside()
{
    // The right edge is clamped before the left, so a legend wider than the box ends up at x = 0;
    // the same holds for y.
    QPoint p = legend_->pos();
    if (p.x() + legend_->width() > paintBox_->width())
        p.setX(paintBox_->width() - legend_->width());
    if (p.x() < 0)
        p.setX(0);
    if (p.y() + legend_->height() > paintBox_->height())
        p.setY(paintBox_->height() - legend_->height());
    if (p.y() < 0)
        p.setY(0);
    legend_->move(p);
}

void TPlotForm::repaintAll()
{
    // The legend is a separate widget and needs its own repaint.
    paintBox_->update();
    legend_->update();
}

// ---------------------------------------------------------------- menu commands

void TPlotForm::PlotMenuClick()
{
    MenuItem(QStringLiteral("PlotLegend"))->setChecked(plot_.ShowLegend);
    QAction* layers = MenuItem(QStringLiteral("PlotSoilLayer"));
    layers->setChecked(plot_.ShowLayers);
    // The layer command shows only when there are layer curves.
    layers->setVisible(plot_.LayerCurveCount() > 0);
    QAction* wall = MenuItem(QStringLiteral("ShowWallGeometry"));
    wall->setVisible(plot_.WallLineCount > 0);
    // The wall command shows only when there is a wall and is usable only while layers are shown.
    wall->setEnabled(plot_.ShowLayers);
    wall->setChecked(plot_.ShowWall);
    MenuItem(QStringLiteral("FontSize"))->setVisible(plot_.ShowFontWidth);
    MenuItem(QStringLiteral("LineWidth"))->setVisible(plot_.ShowFontWidth);
    for (QAction* a : curveActions_)
        a->setChecked(CurveVisible(a->data().toInt()));
}

void TPlotForm::PlotLegendClick()
{
    plot_.ShowLegend = !plot_.ShowLegend;
    // Only visibility changes here; no layout is redone.
    legend_->setVisible(plot_.ShowLegend && plot_.CurveCount() > 0);
}

void TPlotForm::PlotSoilLayerClick()
{
    plot_.ShowLayers = !plot_.ShowLayers;
    // Showing or hiding the layer strip changes the geometry, so the layout is redone.
    FormResize();
}

void TPlotForm::ShowWallGeometryClick()
{
    plot_.ShowWall = !plot_.ShowWall;
    FormResize();
}

void TPlotForm::MarkClick(int markers)
{
    plot_.Markers = markers;
    // Markers change no layout, so a repaint is enough.
    paintBox_->update();
}

void TPlotForm::SizeClick(int size)
{
    plot_.SizeFont = size;
    // The font size changes both the legend box and the space titles take.
    SetupLegend(size);
    FormResize();
}

void TPlotForm::WidthClick(int width)
{
    plot_.WidthLine = width;
    paintBox_->update();
}

void TPlotForm::PlotCaptionClick()
{
    TfrmGraphCaption dialog(this);
    dialog.edtCaption->setText(plot_.GraphTitle);
    dialog.rbTop->setChecked(plot_.GraphTitleOnTop);
    dialog.rbBottom->setChecked(!plot_.GraphTitleOnTop);
    dialog.exec();
    // The dialog's fields are copied back when it closes, and the layout is redone because the
    // title's space may change.
    plot_.GraphTitle = dialog.edtCaption->text();
    plot_.GraphTitleOnTop = dialog.rbTop->isChecked();
    FormResize();
}

void TPlotForm::mLineNameClick()
{
    std::vector<QString> names;
    for (const TLine& line : plot_.Curves)
        names.push_back(line.GetName());
    TfrmLineNames dialog(this, names);
    if (dialog.exec() == QDialog::Accepted)
        ApplyLineNames(names);
}

void TPlotForm::ApplyLineNames(const std::vector<QString>& names)
{
    // Names beyond the number of curves are ignored.
    for (std::size_t i = 0; i < names.size() && i < plot_.Curves.size(); ++i)
        plot_.Curves[i].Name = names[i];
    // This relies on legendCurves_, Items and curveActions_ being parallel.
    for (std::size_t j = 0; j < legendCurves_.size(); ++j) {
        const QString text = legendText(plot_, legendCurves_[j]);
        legend_->Items[j] = text;
        curveActions_[j]->setText(text);
    }
    // The legend box only grows to fit the new names.
    legend_->GrowToFit(paintBox_->logicalDpiX() / 8);
    repaintAll();
}

void TPlotForm::ActiveGraphsClick()
{
    std::vector<QString> names;
    std::vector<QString> flags;
    for (const TLine& line : plot_.Curves) {
        names.push_back(line.GetName());
        // The dialog works on kYes and kNo strings, which are turned back into flags below.
        flags.push_back(line.Active ? TfrmActiveLines::kYes : TfrmActiveLines::kNo);
    }
    TfrmActiveLines dialog(this, names, flags);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<bool> active;
    active.reserve(flags.size());
    for (const QString& f : flags)
        active.push_back(f == TfrmActiveLines::kYes);
    ApplyActiveFlags(active);
    resizeLegendBox();
    repaintAll();
}

void TPlotForm::ApplyActiveFlags(const std::vector<bool>& active)
{
    for (std::size_t i = 0; i < active.size() && i < plot_.Curves.size(); ++i)
        plot_.Curves[i].Active = active[i];
    // Existing menu actions are reused by position, new ones are appended and extra ones deleted,
    // so the three lists stay the same length.
    legendCurves_.clear();
    legend_->Items.clear();
    for (int i = 0; i < plot_.CurveCount(); ++i) {
        if (!plot_.Curves[static_cast<std::size_t>(i)].Active)
            continue;
        const std::size_t j = legendCurves_.size();
        const QString text = legendText(plot_, i);
        legendCurves_.push_back(i);
        legend_->Items.push_back(text);
        if (j < curveActions_.size()) {
            curveActions_[j]->setText(text);
            // The data holds the curve index, and ToggleCurve reads it when triggered, so a reused
            // action follows its new curve.
            curveActions_[j]->setData(i);
            continue;
        }
        QAction* action = plotMenu_->addAction(text);
        action->setCheckable(true);
        action->setChecked(plot_.Curves[static_cast<std::size_t>(i)].Visible);
        action->setData(i);
        ConnectReportingErrors(action, &QAction::triggered, this,
                               [this, action] { ToggleCurve(action->data().toInt()); });
        curveActions_.push_back(action);
    }
    while (curveActions_.size() > legendCurves_.size()) {
        delete curveActions_.back();
        curveActions_.pop_back();
    }
    // The selection is clamped to the last entry, or to 0 when there are none.
    legend_->SelectedIndex = std::min(legend_->SelectedIndex, std::max(0, static_cast<int>(legend_->Items.size()) - 1));
}

bool TPlotForm::CurveVisible(int curveIndex) const
{
    // An index out of range counts as not visible.
    return curveIndex >= 0 && curveIndex < plot_.CurveCount() &&
           plot_.Curves[static_cast<std::size_t>(curveIndex)].Visible;
}

void TPlotForm::ToggleCurve(int curveIndex)
{
    if (curveIndex < 0 || curveIndex >= plot_.CurveCount())
        return;
    TLine& line = plot_.Curves[static_cast<std::size_t>(curveIndex)];
    line.Visible = !line.Visible;
    // Every menu item for that curve gets the new check state.
    for (QAction* a : curveActions_)
        if (a->data().toInt() == curveIndex)
            a->setChecked(line.Visible);
    legend_->GrowToFit(paintBox_->logicalDpiX() / 8);
    repaintAll();
}

// ---------------------------------------------------------------- printing and bitmaps

bool TPlotForm::PrintTo(QPrinter& printer)
{
    printer.setDocName(plot_.Caption);
    printer.setFullPage(false);
    QPainter painter;
    // When printing cannot begin, nothing is drawn and false is returned.
    if (!BeginPrinting(painter, printer))
        return false;
    PaintPlot(painter, PrintGeometry(printer));
    const bool ok = EndPrinting(painter, printer);
    paintBox_->update();
    return ok;
}

TPlotGeometry TPlotForm::PrintGeometry(QPrinter& printer) const
{
    // The offsets are the printable page's position on the paper, in device pixels.
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    TPrintPage pg;
    // The margins come from page setup in thousandths of an inch.
    pg.MarginLeft = pageSetup_->MarginLeft();
    pg.MarginTop = pageSetup_->MarginTop();
    pg.MarginRight = pageSetup_->MarginRight();
    pg.MarginBottom = pageSetup_->MarginBottom();
    pg.PixelsPerInchX = printer.logicalDpiX();
    pg.PixelsPerInchY = printer.logicalDpiY();
    pg.OffsetX = page.left() - paper.left();
    pg.OffsetY = page.top() - paper.top();
    pg.Width = printer.width();
    pg.Height = printer.height();
    const int sfh = scaledFontHeight(pg.PixelsPerInchY);
    // The layout is captured in a lambda because hardCopyGeometry may run it several times with
    // different options.
    return hardCopyGeometry(printer, [&](const TLayoutOptions& o) { return PrintLayout(pg, sfh, o); });
}

TPlotGeometry TPlotForm::BitmapGeometry(const QImage& bitmap, int ppi) const
{
    const int sfh = scaledFontHeight(ppi);
    const int width = bitmap.width();
    const int height = bitmap.height();
    return hardCopyGeometry(bitmap,
                            [&](const TLayoutOptions& o) { return BitmapLayout(width, height, ppi, ppi, sfh, o); });
}

bool TPlotForm::WriteBitmap(QImage& bitmap, int ppi, const QString& fileName, TBitmapColors colors) const
{
    // The resolution is converted to dots per metre: 96 / 0.0254 = 3779.5..., rounded to 3780.
    const int dotsPerMetre = static_cast<int>(RoundEven(ppi / 0.0254L));
    bitmap.setDotsPerMeterX(dotsPerMetre);
    bitmap.setDotsPerMeterY(dotsPerMetre);
    {
        // The painter's scope closes before saving, so the drawing is finished first.
        QPainter painter(&bitmap);
        PaintPlot(painter, BitmapGeometry(bitmap, ppi));
    }
    return SaveBitmapFile(WithBitmapColors(bitmap, colors), fileName);
}

void TPlotForm::PlotPrintClick()
{
    // The printer is created on first use and kept, so settings carry over between printing and
    // page setup.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (ChoosePrintTarget(*printer_, this))
        PrintTo(*printer_);
    paintBox_->update();
}

void TPlotForm::PlotPageClick()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PreparePrinter(*printer_);
    pageSetup_->SetPrinter(printer_.get());
    pageSetup_->Execute(this);
}

void TPlotForm::PlotSaveClick()
{
    QFileDialog files(this, QString(), StartFolder(TFileKind::Bitmap));
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    files.setDefaultSuffix(QStringLiteral("bmp"));
    files.setNameFilter(QStringLiteral("Bitmap (*.bmp)"));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    RememberChosenFile(TFileKind::Bitmap, files.selectedFiles().front());
    QImage bitmap;
    // The format dialog fills the bitmap; kNoMemory is a separate result reported below.
    TdlgFormat format(this, &bitmap);
    const int result = format.exec();
    if (result == QDialog::Accepted)
        WriteBitmap(bitmap, format.PixelsPerInch(), files.selectedFiles().front(), format.Colors());
    else if (result == TdlgFormat::kNoMemory)
        Messages().Information(Msg(TMsg::NotEnoughMemory));
    paintBox_->update();
}

// ---------------------------------------------------------------- zoom and read-out

QPoint TPlotForm::clampPixel(QPoint pixel) const
{
    // max keeps clamp valid when the rect is inverted.
    const TPixelRect& r = screen_.PlotRect;
    return {std::clamp(pixel.x(), r.Left, std::max(r.Left, r.Right)),
            std::clamp(pixel.y(), r.Top, std::max(r.Top, r.Bottom))};
}

TFloatPoint TPlotForm::valueAt(QPoint pixel) const
{
    return PixelToFloat(Extents[0], screen_.PlotRect, plot_.XOnTop, pixel);
}

static bool inside(const TPixelRect& r, QPoint p)
{
    return p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom;
}

void TPlotForm::PaintBoxMouseDown(Qt::MouseButton button, QPoint pixel)
{
    if (!inside(screen_.PlotRect, pixel))
        return;
    // Drag-zoom works only in single-plot mode. A right click zooms out around the clicked value,
    // acting on Extents[0] in either mode.
    if (button == Qt::LeftButton && !plot_.ShowThree) {
        dragging_ = true;
        dragStart_ = pixel;
        rubberBand_->setGeometry(QRect(pixel, QSize()));
        rubberBand_->show();
    } else if (button == Qt::RightButton) {
        const TFloatPoint at = valueAt(pixel);
        TExtents& e = Extents[0];
        const TExtents& full = FullExtents[0];
        // Each axis is widened around the clicked value, within the full range.
        const TRange x = ZoomOutAxis({e.MinX, e.MaxX}, {full.MinX, full.MaxX}, at.X);
        const TRange y = ZoomOutAxis({e.MinY, e.MaxY}, {full.MinY, full.MaxY}, at.Y);
        e = {x.Min, x.Max, y.Min, y.Max};
        paintBox_->update();
    }
}

void TPlotForm::PaintBoxMouseMove(QPoint pixel)
{
    const QPoint p = clampPixel(pixel);
    // The rubber band follows the clamped pointer, so it never leaves the plot area.
    if (dragging_)
        rubberBand_->setGeometry(QRect(dragStart_, p).normalized());
    showReadout(p);
}

void TPlotForm::showReadout(QPoint pixel)
{
    TFloatPoint v;
    if (plot_.ShowThree) {
        for (std::size_t a = 0; a < 3; ++a) {
            const TPixelRect& panel = screen_.Panels[a];
            // The last panel whose columns contain x gives the value; outside all panels v keeps
            // its default.
            if (pixel.x() >= panel.Left && pixel.x() <= panel.Right)
                v = PixelToFloat(Extents[a], panel, plot_.XOnTop, pixel);
        }
    } else {
        v = valueAt(pixel);
    }
    setWindowTitle(plot_.Caption + QStringLiteral(" X: ") + general5(v.X) + QStringLiteral(" Y: ") + general5(v.Y));
}

void TPlotForm::FormMouseUp(Qt::MouseButton button, QPoint pixel)
{
    if (button != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    rubberBand_->hide();
    // A drag with no width or no height zooms nothing.
    if (pixel.x() == dragStart_.x() || pixel.y() == dragStart_.y())
        return;
    const TFloatPoint a = valueAt(dragStart_);
    // The start was inside the area because MouseDown checked it, and the end is clamped to the
    // area.
    const TFloatPoint b = valueAt(clampPixel(pixel));
    const TExtents& full = FullExtents[0];
    // ZoomInAxis turns the two corners into a range within the full extents; for y the corners may
    // come in either order.
    const TRange x = ZoomInAxis(a.X, b.X, {full.MinX, full.MaxX});
    const TRange y = ZoomInAxis(a.Y, b.Y, {full.MinY, full.MaxY});
    Extents[0] = {x.Min, x.Max, y.Min, y.Max};
    paintBox_->update();
}

} // namespace veldo

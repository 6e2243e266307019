/*
 * Computes the main window's first rectangle and resizes a child window of an MDI area so that it
 * fits the area's viewport, then moves it inside.
 */
#include "WindowFit.h"

#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace veldo {

QRect InitialMainWindowGeometry(const QRect& available)
{
    // Integer arithmetic truncates: an available width of 1919 gives 1919 * 90 / 100 = 1727.
    constexpr int kPercent = 90;
    const QSize size(available.width() * kPercent / 100, available.height() * kPercent / 100);
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}

void FitSubWindow(QMdiSubWindow& frame, QSize content)
{
    QMdiArea* area = frame.mdiArea();
    if (!area || !frame.widget())
        return;
    const QSize visible = area->viewport()->size();
    // The frame's title bar and borders around the content.
    const QSize chrome = frame.size() - frame.widget()->size();
    // The minimum size hint is applied before the bound, so a viewport smaller than that hint
    // still wins. For example, content 400x300 with chrome 10x30 in an 800x250 viewport gives
    // 410x250.
    const QSize wanted = (content + chrome).expandedTo(frame.minimumSizeHint()).boundedTo(visible);
    frame.resize(wanted);
    // std::max keeps the upper bound at 0 or more, so a frame as wide as the viewport goes to x 0.
    const int x = std::clamp(frame.x(), 0, std::max(0, visible.width() - frame.width()));
    const int y = std::clamp(frame.y(), 0, std::max(0, visible.height() - frame.height()));
    frame.move(x, y);
}

} // namespace veldo

/*
 * Edits a TGridTable in a window that holds a QTableWidget grid, buttons that add, insert and
 * delete row groups, a comments label and a help picture. Open places the form in the table's
 * FormParent, in the shared window area or in a top-level window, then Initialise attaches it to
 * the table with a rebuild callback and a cell-change callback, and Rebuild copies the visible
 * columns into grid items or per-row controls. Typed text reaches the table through
 * CommitCurrentCell, which a vetoing selection model runs before each cell move, so a refused
 * entry keeps the cursor in its cell; leaving the grid, losing activation and closing commit as
 * well. LayOut sizes the grid to shownColumns_ by shownRows_ and the window around it, and a user
 * resize later snaps the window to whole columns and rows through ApplySnap. Detach clears table_,
 * after which most methods return at once.
 */
#include "TableForm.h"

#include "Messages.h"
#include "MiscMath.h"
#include "Table.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <limits>

namespace veldo {
namespace {

// Row cap used by MaxShownRows for a form that is not a child of the window area.
constexpr int kMaxShownRows = 10;

// One area shared by every form, set by SetTableEditorMdiArea; QPointer turns null once the area
// is destroyed, so Open then falls back to a top-level window.
QPointer<QMdiArea>& MdiArea()
{
    static QPointer<QMdiArea> area;
    return area;
}

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The KeyPress check above is what makes the cast to QKeyEvent valid.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key that types a character (no Ctrl, Alt or Meta shortcut).
bool IsTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    // isPrint excludes control characters, such as the text of Backspace or Escape, so those keys
    // keep their usual view handling.
    return !text.isEmpty() && text.front().isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Asks the window before the current cell moves; a refused move leaves the cell (and
// the selection) where it is.
class TVetoSelectionModel final : public QItemSelectionModel {
public:
    TVetoSelectionModel(QAbstractItemModel* model, TTableForm& form) : QItemSelectionModel(model), form_(form) {}

    // Qt may call this with the index that is already current; only a real change asks AllowMove,
    // which gets -1 for row and column when there was no current cell.
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        const QModelIndex from = currentIndex();
        if (from != index && !form_.AllowMove(from.row(), from.column(), index.row(), index.column())) {
            // refused_ stays set until the next setCurrentIndex, so the select calls that
            // accompany the refused move are dropped too.
            refused_ = true;
            return;
        }
        refused_ = false;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    // Keeps the old selection after a refused move, so the highlight and the current cell stay
    // together.
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        if (!refused_)
            QItemSelectionModel::select(selection, command);
    }

private:
    TTableForm& form_;
    bool refused_ = false;
};

// Remembers the open cell editor and turns Enter into the window's Enter navigation.
class TCellDelegate final : public QStyledItemDelegate {
public:
    TCellDelegate(TTableForm& form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}

    // createEditor is const, hence the mutable editor_; the QPointer turns null when the view
    // deletes the editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor_ = editor;
        return editor;
    }

    QWidget* OpenEditor() const { return editor_; }
    // Counts widgets inside the editor too, so focus on an editor's inner child still counts as
    // grid focus in IsGridFocus.
    bool IsEditor(const QWidget* widget) const
    {
        return editor_ && (widget == editor_ || editor_->isAncestorOf(widget));
    }

protected:
    // QStyledItemDelegate filters the events of its editors; returning true keeps Enter from the
    // editor. The close with NoHint reaches TTableGrid::closeEditor, which stores the text through
    // EditorClosed, and GridEnter then moves the cursor through the vetoing selection model.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && IsEnterKey(event)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            form_.GridEnter();
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TTableForm& form_;
    mutable QPointer<QWidget> editor_;
};

} // namespace

// The grid of the window: in-place editing, Enter navigation, editor access.
class TTableGrid final : public QTableWidget {
public:
    // setSelectionModel does not delete the model it replaces, hence the explicit delete. Per-item
    // scrolling makes the scroll bar values column and row indexes, which LayOut and SnapInput
    // rely on.
    TTableGrid(TTableForm& form, QWidget* parent) : QTableWidget(parent), form_(form)
    {
        delegate_ = new TCellDelegate(form, this);
        setItemDelegate(delegate_);
        QItemSelectionModel* old = selectionModel();
        setSelectionModel(new TVetoSelectionModel(model(), form));
        delete old;
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Pushes the open editor's text into its cell.
    void CommitEditor()
    {
        // Only while an editor is open; commitData writes the editor's text into the item, not
        // into the table.
        if (QWidget* editor = delegate_->OpenEditor(); editor && state() == EditingState)
            commitData(editor);
    }

    bool IsCellEditor(const QWidget* widget) const { return delegate_->IsEditor(widget); }

    // Goes through the closeEditor override below with NoHint, so EditorClosed runs unless the
    // form is rebuilding.
    void CloseEditor()
    {
        if (QWidget* editor = delegate_->OpenEditor(); editor && state() == EditingState)
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

protected:
    // Tab and Backtab in an open cell move on only when the cell commits; the next
    // cell opens for editing only when the move took place, so that no edit box shows
    // a text that would never be stored.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // Base closeEditor gets NoHint so Qt does not move and reopen on its own; the move below
        // passes the veto first. In the move case EditorClosed is not called: AllowMove commits
        // the cell instead.
        const bool move =
            hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        QTableWidget::closeEditor(editor, move ? QAbstractItemDelegate::NoHint : hint);
        if (!move) {
            form_.EditorClosed(hint == QAbstractItemDelegate::RevertModelCache);
            return;
        }
        const QModelIndex next =
            moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        // No cell beyond the last or before the first: the editor simply closes where it was.
        if (!next.isValid())
            return;
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
        // A refused move leaves currentIndex at the old cell, so no editor opens on the target.
        if (currentIndex() == next && (next.flags() & Qt::ItemIsEditable))
            edit(next);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter outside an editor navigates the same way as inside one; accepting it keeps it from
        // the parent widgets.
        if (IsEnterKey(event)) {
            form_.GridEnter();
            event->accept();
            return;
        }
        // A key typed soon after a click on the selected cell, while the click's delayed
        // edit is pending, opens the cell with that key; the view would take it for a
        // search of the column instead, move to another row and lose the key.
        if (state() != EditingState && IsTypedText(event) &&
            edit(currentIndex(), QAbstractItemView::DoubleClicked, nullptr)) {
            // The triggering key is forwarded so the opened editor starts with the typed
            // character, via the focus proxy when the editor has one.
            if (QWidget* editor = delegate_->OpenEditor())
                QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    TTableForm& form_;
    TCellDelegate* delegate_ = nullptr;
};

// Must be set before Open for new forms to become child windows of the area.
void SetTableEditorMdiArea(QMdiArea* area) { MdiArea() = area; }

QMdiArea* TableEditorMdiArea() { return MdiArea(); }

// ---------------------------------------------------------------- opening

TTableForm* TTableForm::Open(TGridTable& table)
{
    // Three placements: embedded in FormParent at its origin, a child window of the shared area,
    // or a top-level window. Only the area case watches the child window's activation; the
    // top-level case is handled in changeEvent and the embedded one not at all.
    QWidget* host = table.FormParent;
    auto* form = new TTableForm(table, host);
    if (host) {
        form->move(0, 0);
    } else if (QMdiArea* area = MdiArea()) {
        form->subWindow_ = area->addSubWindow(form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        ConnectReportingErrors(form->subWindow_.data(), &QMdiSubWindow::windowStateChanged, form,
                               [form](Qt::WindowStates before, Qt::WindowStates now) {
                                   if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                                       form->FormDeactivate();
                               });
    } else {
        form->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
    // Content is built before showing, and FitToArea runs after showing so it measures the child
    // window's real size.
    form->Initialise();
    form->ShowWindow();
    form->FitToArea();
    return form;
}

TTableForm::TTableForm(TGridTable& table, QWidget* parent) : QWidget(parent), table_(&table)
{
    // Closing deletes the form; closeEvent detaches it from the table first.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new TTableGrid(*this, this);
    btnAdd_ = new QPushButton(QStringLiteral("&Add Row"), this);
    btnIns_ = new QPushButton(QStringLiteral("&Insert Row"), this);
    btnDel_ = new QPushButton(QStringLiteral("&Delete Row"), this);
    lblComments_ = new QLabel(this);
    imgHelp_ = new QLabel(this);
    // A child of the grid so it covers the corner above the row headers (placed in LayOut).
    topLeft_ = new QLabel(grid_);
    topLeft_->setAlignment(Qt::AlignCenter);
    ConnectReportingErrors(btnAdd_, &QPushButton::clicked, this, &TTableForm::BtnAddClick);
    ConnectReportingErrors(btnIns_, &QPushButton::clicked, this, &TTableForm::BtnInsClick);
    ConnectReportingErrors(btnDel_, &QPushButton::clicked, this, &TTableForm::BtnDelClick);
    // Scrolling changes which columns and rows are shown, and so the grid's width, so both bars
    // relayout.
    ConnectReportingErrors(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TTableForm::LayOut);
    ConnectReportingErrors(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TTableForm::LayOut);
    // Each resize restarts this timer, so snapping waits until the user has paused for 250 ms.
    snapTimer_.setSingleShot(true);
    snapTimer_.setInterval(250);
    ConnectReportingErrors(&snapTimer_, &QTimer::timeout, this, &TTableForm::ApplySnap);
    focusConnection_ =
        ConnectReportingErrors(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (IsGridFocus(old) && now && !IsGridFocus(now))
                GridExit(now);
        });
    // Application-wide filter: it sees every press and release to reset exitRefusalReported_.
    qApp->installEventFilter(this);
}

TTableForm::~TTableForm()
{
    // The application's signals must not reach the form while ~QWidget frees its
    // children (a focused button's clearFocus emits focusChanged then).
    disconnect(focusConnection_);
    // qApp can be gone when the form dies during application shutdown.
    if (qApp)
        qApp->removeEventFilter(this);
    Detach();
}

void TTableForm::Initialise()
{
    // Registers the form without callbacks while the row count is raised to MinRows; the real
    // callbacks are attached only once the shown counts below are set.
    table_->AttachEditor(this, nullptr, nullptr);
    table_->SetRowCount(std::max(table_->RowCount(), table_->MinRows()));
    Retitle();
    topLeft_->setText(table_->TopLeft);
    // Row-header width fits the corner text plus two spaces, at least a third of an inch (32 px at
    // 96 dpi).
    const int ppi = logicalDpiX();
    grid_->verticalHeader()->setFixedWidth(
        std::max(fontMetrics().horizontalAdvance(table_->TopLeft + QStringLiteral("  ")), ppi / 3));
    // Comments break their lines with CR (or CR LF); the label breaks on LF.
    QString comments = table_->Comments;
    comments.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblComments_->setText(comments);
    lblComments_->setVisible(!table_->Comments.isEmpty());
    imgHelp_->setPixmap(QPixmap::fromImage(table_->HelpPicture()));
    imgHelp_->setVisible(!table_->HelpPicture().isNull());
    shownColumns_ = table_->VisibleColumnCount();
    // E.g. 25 rows in a top-level window show 10; in the area the cap is unlimited and FitToArea
    // shrinks it instead.
    shownRows_ = std::min(table_->RowCount(), MaxShownRows());
    table_->AttachEditor(
        this,
        [this] {
            // suspendRebuild_ lets BtnAddClick rebuild once after appending rather than at each
            // table notification.
            if (!suspendRebuild_)
                Rebuild();
        },
        [this](int column, int row) { CellChanged(column, row); });
    Rebuild();
}

QTableWidget* TTableForm::Grid() const { return grid_; }

// The frame that moves and resizes: the child window in the area, otherwise the form itself
// (const_cast only to return a non-const pointer).
QWidget* TTableForm::Container() const
{
    if (subWindow_)
        return subWindow_;
    return const_cast<TTableForm*>(this);
}

// A twentieth of an inch: 4 px at 96 dpi.
int TTableForm::Margin() const { return logicalDpiX() / 20; }

void TTableForm::Retitle()
{
    if (table_)
        setWindowTitle(table_->WindowTitle());
}

void TTableForm::ShowWindow()
{
    QWidget* window = Container();
    window->show();
    // Makes this the active child so keyboard input and the activation tracking in Open apply to
    // it.
    if (subWindow_ && subWindow_->mdiArea())
        subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
    window->raise();
    window->activateWindow();
}

void TTableForm::FitToArea()
{
    // Only child windows of the area are fitted; other forms keep their laid-out size.
    QMdiArea* area = subWindow_ ? subWindow_->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize visible = area->viewport()->size();
    // Drops one shown column at a time, relaying out after each, until the window fits the area's
    // viewport; at least one column and one row always stay shown.
    while (subWindow_->width() > visible.width() && shownColumns_ > 1) {
        --shownColumns_;
        LayOut();
    }
    while (subWindow_->height() > visible.height() && shownRows_ > 1) {
        --shownRows_;
        LayOut();
    }
    // Blocks LayOut and the snap timer while the window is repositioned.
    layingOut_ = true;
    // max(0, …) makes a window larger than the area go to the area's left or top edge rather than
    // off it.
    subWindow_->move(std::clamp(subWindow_->x(), 0, std::max(0, visible.width() - subWindow_->width())),
                     std::clamp(subWindow_->y(), 0, std::max(0, visible.height() - subWindow_->height())));
    layingOut_ = false;
    // Baseline against which SnapInput tells which edges the user dragged.
    laidOutGeometry_ = subWindow_->geometry();
}

void TTableForm::Detach()
{
    if (!table_)
        return;
    TGridTable* table = table_;
    // Cleared first so a nested call returns at once.
    table_ = nullptr;
    // Another form has taken the table since: its state is left alone.
    if (table->Editor() != this)
        return;
    table->DetachEditor();
    // The grid lets go of its cell widgets before the columns free their controls.
    for (int c = 0; c < grid_->columnCount(); ++c)
        RemoveControlsFromGrid(c);
    for (int c = 0; c < table->ColumnCount(); ++c)
        table->Column(c).FreeControls();
}

void TTableForm::Discard()
{
    // Makes closeEvent skip its commit and FormDeactivate and GridExit do nothing while the window
    // goes away.
    discarding_ = true;
    Detach();
    Container()->hide();
    Container()->deleteLater();
}

// ---------------------------------------------------------------- grid content

void TTableForm::Rebuild()
{
    if (!table_)
        return;
    // While set, CellChanged, EditorClosed, AllowMove and LayOut do nothing, since the items are
    // being replaced.
    rebuilding_ = true;
    // Editor text goes into its item first so PendingCell can capture it before the items are
    // recreated.
    grid_->CommitEditor();
    grid_->CloseEditor();
    const TPendingCell pending = PendingCell();
    const int visible = table_->VisibleColumnCount();
    const int rows = table_->RowCount();
    // Shown counts only shrink here, to what the table now has; growing is up to GrowShownRows and
    // ApplySnap.
    shownColumns_ = std::min(shownColumns_, visible);
    shownRows_ = std::min(shownRows_, rows);
    headerRows_ = table_->HeaderRows();
    grid_->setColumnCount(visible);
    grid_->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        grid_->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r / table_->RowGroup() + 1)));
    const int ppi = logicalDpiX();
    for (int c = 0; c < visible; ++c) {
        TColumn& column = table_->VisibleColumn(c);
        grid_->setColumnWidth(c, column.ColumnWidth(grid_->fontMetrics(), ppi));
        QStringList lines;
        for (int line = 0; line < headerRows_; ++line)
            lines.append(column.GetHeading(line));
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(lines.join(QLatin1Char('\n'))));
        for (int r = 0; r < rows; ++r) {
            // A controls column gets empty read-only items; its widgets are placed by
            // RebuildControls.
            auto* item = new QTableWidgetItem(column.NeedsControls() ? QString() : column.AsText(r));
            if (column.NeedsControls())
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid_->setItem(r, c, item);
        }
    }
    RestorePendingCell(pending);
    RebuildControls();
    ShowButtons();
    rebuilding_ = false;
    // Runs after rebuilding_ is cleared, since LayOut returns while it is set.
    LayOut();
}

TTableForm::TPendingCell TTableForm::PendingCell() const
{
    TPendingCell pending;
    const QModelIndex current = grid_->currentIndex();
    // An empty result (null column) means no unstored text to keep: no current cell, a cell out of
    // range, a controls column, or text equal to the stored value.
    if (!current.isValid() || current.row() >= table_->RowCount() || current.column() >= table_->VisibleColumnCount() ||
        current.column() >= grid_->columnCount())
        return pending;
    const TColumn& column = table_->VisibleColumn(current.column());
    const QTableWidgetItem* item = grid_->item(current.row(), current.column());
    if (column.NeedsControls() || !item || item->text() == column.AsText(current.row()))
        return pending;
    // The column is kept by address so it is found again even if the visible columns change order.
    pending.column = &column;
    pending.row = current.row();
    pending.text = item->text();
    return pending;
}

void TTableForm::RestorePendingCell(const TPendingCell& pending)
{
    if (!pending.column || pending.row >= grid_->rowCount())
        return;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        // Matches the same TColumn object; a column that is no longer visible drops the unstored
        // text.
        if (&table_->VisibleColumn(c) != pending.column)
            continue;
        if (QTableWidgetItem* item = grid_->item(pending.row, c))
            item->setText(pending.text);
        // rebuilding_ is set here, so AllowMove lets this move through without committing.
        grid_->setCurrentCell(pending.row, c);
    }
}

void TTableForm::RebuildControls()
{
    // Cleared first so a deferred rebuild queued by CellChanged does nothing once this one has
    // run.
    controlsPending_ = false;
    if (!table_)
        return;
    for (int c = 0; c < grid_->columnCount() && c < table_->VisibleColumnCount(); ++c) {
        TColumn& column = table_->VisibleColumn(c);
        if (!column.NeedsControls())
            continue;
        RemoveControlsFromGrid(c);
        // One control per grid row, owned by the column and shown inside the grid's viewport.
        column.AllocateControls(grid_->viewport(), grid_->rowCount());
        for (int r = 0; r < grid_->rowCount(); ++r)
            grid_->setCellWidget(r, c, column.Control(r));
    }
}

void TTableForm::RemoveControlsFromGrid(int column)
{
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->cellWidget(r, column))
            grid_->removeCellWidget(r, column);
}

void TTableForm::RefreshCells()
{
    if (!table_)
        return;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        TColumn& column = table_->VisibleColumn(c);
        if (column.NeedsControls())
            continue;
        // Bounded by CellCount as well, in case the column holds fewer cells than the grid has
        // rows.
        for (int r = 0; r < grid_->rowCount() && r < column.CellCount(); ++r)
            if (QTableWidgetItem* item = grid_->item(r, c))
                item->setText(column.AsText(r));
    }
}

void TTableForm::CellChanged(int column, int row)
{
    // column is an index among all of the table's columns, not among the visible ones.
    if (!table_ || rebuilding_)
        return;
    int visibleIndex = -1;
    if (column >= 0 && column < table_->ColumnCount() && table_->Column(column).visible) {
        // Counts the visible columns before it: with column 0 hidden and 1 and 2 visible, column 2
        // becomes visible index 1. A hidden column stays at -1.
        visibleIndex = 0;
        for (int i = 0; i < column; ++i)
            if (table_->Column(i).visible)
                ++visibleIndex;
    }
    const bool controls = visibleIndex >= 0 && table_->VisibleColumn(visibleIndex).NeedsControls();
    if (visibleIndex >= 0 && !controls) {
        if (QTableWidgetItem* item = grid_->item(row, visibleIndex))
            item->setText(table_->VisibleColumn(visibleIndex).AsText(row));
    }
    // Controls (and nested-table buttons after a selector change) are made again once
    // the control that reported the change has returned.
    if ((controls || column == 0) && !controlsPending_) {
        controlsPending_ = true;
        QTimer::singleShot(0, this, [this] {
            if (controlsPending_)
                RunReportingErrors([this] { RebuildControls(); });
        });
    }
}

void TTableForm::ShowButtons()
{
    // A table with a fixed row count has no row buttons.
    const bool shown = table_->MinRows() != table_->MaxRows();
    for (QPushButton* b : {btnAdd_, btnIns_, btnDel_})
        b->setVisible(shown);
    // Add and Insert stop at MaxRows; Delete needs more rows than MinRows.
    btnAdd_->setEnabled(table_->RowCount() != table_->MaxRows());
    btnIns_->setEnabled(table_->RowCount() != table_->MaxRows());
    btnDel_->setEnabled(table_->MinRows() < table_->RowCount());
}

// ---------------------------------------------------------------- layout

void TTableForm::LayOut()
{
    // Resizing the window and setting scroll bar values can call back here; layingOut_ stops that
    // nesting.
    if (!table_ || rebuilding_ || layingOut_)
        return;
    layingOut_ = true;
    const int m = Margin();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    // A scroll bar shows only when some rows or columns are not shown, and its extent is then
    // added to the grid's size.
    const bool vertical = shownRows_ < grid_->rowCount();
    const bool horizontal = shownColumns_ < grid_->columnCount();
    grid_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const int frame = 2 * grid_->frameWidth();
    const int left = grid_->horizontalScrollBar()->value();
    // E.g. frame 2, row header 40, two shown columns of 60 and 80, no vertical bar: width 182.
    int width = frame + grid_->verticalHeader()->width() + (vertical ? bar : 0);
    for (int c = left; c < std::min(left + shownColumns_, grid_->columnCount()); ++c)
        width += grid_->columnWidth(c);
    const int headerHeight = grid_->horizontalHeader()->sizeHint().height();
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    const int height = frame + headerHeight + shownRows_ * rowHeight + (horizontal ? bar : 0);
    grid_->setGeometry(m, m, width, height);
    topLeft_->setGeometry(grid_->frameWidth(), grid_->frameWidth(), grid_->verticalHeader()->width(), headerHeight);
    topLeft_->raise();

    int x = m;
    const int buttonTop = m + height + m;
    for (QPushButton* b : {btnAdd_, btnIns_, btnDel_}) {
        const QSize hint = b->sizeHint();
        // Buttons keep a minimum size of 81 by 21 pixels, side by side below the grid.
        b->setGeometry(x, buttonTop, std::max(81, hint.width()), std::max(21, hint.height()));
        x += b->width() + m;
    }
    // Each part below the grid is stacked under the previous visible one, a margin apart.
    const int labelTop = btnAdd_->isVisibleTo(this) ? buttonTop + btnAdd_->height() + m : buttonTop;
    LayOutComments(labelTop);
    const int imageTop = lblComments_->isVisibleTo(this) ? labelTop + lblComments_->height() + m : labelTop;
    imgHelp_->adjustSize();
    imgHelp_->move(m, imageTop);
    const int imageHeight = imgHelp_->isVisibleTo(this) ? imgHelp_->height() : 0;

    // The widest visible part plus a right margin.
    const int clientWidth = std::max({grid_->geometry().right() + 1, btnDel_->geometry().right() + 1,
                                      lblComments_->isVisibleTo(this) ? lblComments_->geometry().right() + 1 : 0,
                                      imgHelp_->isVisibleTo(this) ? imgHelp_->geometry().right() + 1 : 0}) +
                            m;
    const int clientHeight = imageTop + (imageHeight > 0 ? m + imageHeight : 0);
    QWidget* window = Container();
    // The frame and title bar of the child window; its current size says nothing
    // before the child has been laid out once.
    const QMargins border = window == this ? QMargins() : window->contentsMargins();
    const QSize chrome(border.left() + border.right(), border.top() + border.bottom());
    window->resize(QSize(clientWidth, clientHeight) + chrome);
    resize(clientWidth, clientHeight);
    laidOutGeometry_ = window->geometry();
    // What the window needs besides its data columns, rows and scroll bars.
    int columnsWidth = 0;
    for (int c = left; c < std::min(left + shownColumns_, grid_->columnCount()); ++c)
        columnsWidth += grid_->columnWidth(c);
    // Window size minus the shown data columns, rows and scroll bars: the fixed part
    // SnapTableWindow adds back to whole columns and rows.
    snapChrome_ = QSize(laidOutGeometry_.width() - columnsWidth - (vertical ? bar : 0),
                        laidOutGeometry_.height() - shownRows_ * rowHeight - (horizontal ? bar : 0));
    // The window width that still shows all three buttons.
    snapMinimumWidth_ = laidOutGeometry_.width() - clientWidth + btnDel_->geometry().right() + 1 + m;
    layingOut_ = false;
    if (table_->OnResize)
        table_->OnResize(*table_);
}

void TTableForm::LayOutComments(int top)
{
    const int m = Margin();
    // Measured without wrapping first to get the comments' natural width.
    lblComments_->setWordWrap(false);
    const QSize natural = lblComments_->sizeHint();
    // In a window area the comments break their lines rather than widen the window
    // beyond the area (which would leave no room for the columns).
    int limit = std::numeric_limits<int>::max();
    if (subWindow_ && subWindow_->mdiArea()) {
        const QMargins border = subWindow_->contentsMargins();
        // Never narrower than the button row, otherwise the area's viewport width less the child
        // window's frame and both margins.
        limit = std::max(btnDel_->geometry().right() + 1 - m,
                         subWindow_->mdiArea()->viewport()->width() - border.left() - border.right() - 2 * m);
    }
    if (natural.width() > limit) {
        lblComments_->setWordWrap(true);
        // heightForWidth gives the wrapped text's height at that width.
        lblComments_->resize(limit, lblComments_->heightForWidth(limit));
    } else {
        lblComments_->resize(natural);
    }
    lblComments_->move(m, top);
}

void TTableForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only resizes not made by LayOut, ApplySnap or FitToArea, i.e. by the user, start the snap.
    if (!layingOut_ && table_ && isVisible())
        snapTimer_.start();
}

TSnapInput TTableForm::SnapInput() const
{
    TSnapInput in;
    in.chromeWidth = snapChrome_.width();
    in.chromeHeight = snapChrome_.height();
    in.minimumWidth = snapMinimumWidth_;
    for (int c = 0; c < grid_->columnCount(); ++c)
        in.columnWidths.push_back(grid_->columnWidth(c));
    in.rowHeight = grid_->verticalHeader()->defaultSectionSize();
    in.headerRows = 0; // the heading rows are one header band of the grid, in the chrome
    in.dataRows = grid_->rowCount();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    in.verticalBarWidth = bar;
    in.horizontalBarHeight = bar;
    // Scroll values are column and row indexes because of per-item scrolling.
    in.leftColumn = grid_->horizontalScrollBar()->value();
    in.topRow = grid_->verticalScrollBar()->value();
    in.shownColumns = shownColumns_;
    in.shownRows = shownRows_;
    const QRect now = Container()->geometry();
    in.dragged = {now.x(), now.y(), now.width(), now.height()};
    // An edge that differs from the last laid-out geometry is one the user dragged.
    in.edges.left = now.left() != laidOutGeometry_.left();
    in.edges.top = now.top() != laidOutGeometry_.top();
    in.edges.right = now.right() != laidOutGeometry_.right();
    in.edges.bottom = now.bottom() != laidOutGeometry_.bottom();
    return in;
}

void TTableForm::ApplySnap()
{
    // With no columns there is nothing to snap to.
    if (!table_ || grid_->columnCount() == 0)
        return;
    const TSnapResult snap = SnapTableWindow(SnapInput());
    shownColumns_ = snap.shownColumns;
    shownRows_ = snap.shownRows;
    // LayOut runs with the new counts before scrolling, so each scroll bar has its new range; each
    // setValue relayouts through valueChanged.
    LayOut();
    grid_->horizontalScrollBar()->setValue(snap.leftColumn);
    grid_->verticalScrollBar()->setValue(snap.topRow);
    QWidget* window = Container();
    layingOut_ = true;
    // Moved while layingOut_ is set, so the resize that follows does not restart the snap timer.
    window->move(snap.rect.x, snap.rect.y);
    layingOut_ = false;
    laidOutGeometry_ = window->geometry();
}

// ---------------------------------------------------------------- committing

void TTableForm::ShowError(const QString& text)
{
    // While the message box is up, the activation and focus changes it causes are not taken as the
    // user leaving the cell.
    inMessage_ = true;
    Messages().Information(text);
    inMessage_ = false;
}

// Returns true when there was nothing to store or the text was stored, false when the column
// refused it.
bool TTableForm::CommitCurrentCell()
{
    if (!table_)
        return true;
    grid_->CommitEditor();
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || current.row() >= table_->RowCount() || current.column() >= table_->VisibleColumnCount())
        return true;
    TColumn& column = table_->VisibleColumn(current.column());
    if (column.NeedsControls())
        return true;
    const QTableWidgetItem* item = grid_->item(current.row(), current.column());
    const QString text = item ? item->text() : QString();
    // An untouched cell keeps its value at full precision rather than its display
    // text, and is no change.
    if (text == column.AsText(current.row()))
        return true;
    try {
        column.SetText(current.row(), text);
        table_->SetChanged(true);
    } catch (const std::exception& e) {
        // Once a refusal on leaving has been reported in the current action, later commits in it
        // fail without repeating the message.
        if (!exitRefusalReported_)
            ShowError(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void TTableForm::EditorClosed(bool reverted)
{
    // inMessage_: the editor closing because a message box took the focus is not an entry.
    if (!table_ || rebuilding_ || inMessage_)
        return;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || current.row() >= table_->RowCount() || current.column() >= table_->VisibleColumnCount())
        return;
    TColumn& column = table_->VisibleColumn(current.column());
    QTableWidgetItem* item = grid_->item(current.row(), current.column());
    if (column.NeedsControls() || !item)
        return;
    if (reverted) {
        item->setText(column.AsText(current.row())); // Escape: back to the stored value
        return;
    }
    // The edit box closed because another control of the window took the focus (an
    // in-place list, a nested-table button): a valid entry is stored before that
    // control acts. A refused one stays in the cell for the next commit to report.
    try {
        if (item->text() != column.AsText(current.row())) {
            column.SetText(current.row(), item->text());
            table_->SetChanged(true);
        }
    } catch (const std::exception&) {
    }
}

// The target row is unused: only the leaving cell and the target column matter.
bool TTableForm::AllowMove(int fromRow, int fromColumn, int, int toColumn)
{
    if (!table_ || rebuilding_)
        return true;
    bool allowed = false;
    RunReportingErrors([&] {
        // A cell that will not commit blocks the move, so the cursor stays on the wrong entry.
        if (fromRow >= 0 && fromColumn >= 0 && !CommitCurrentCell())
            return;
        // Cells with controls are worked through their widgets, so the cursor never lands on them.
        if (toColumn >= 0 && toColumn < table_->VisibleColumnCount() && table_->VisibleColumn(toColumn).NeedsControls())
            return;
        // Other cells go back to the stored values' display text.
        RefreshCells();
        allowed = true;
    });
    return allowed;
}

void TTableForm::GridEnter()
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    // The target may be refused by the vetoing selection model like any other move.
    const TGridCell next = NextCellOnEnter({current.row(), current.column()}, grid_->rowCount(), grid_->columnCount());
    grid_->setCurrentCell(next.row, next.column);
}

// ---------------------------------------------------------------- row commands

int TTableForm::MaxShownRows() const
{
    // A child of the window area shows every row the area has room for (FitToArea).
    return subWindow_ ? std::numeric_limits<int>::max() : kMaxShownRows;
}

// Only grows when every row is already shown, by one row group so new rows appear without
// scrolling: 6 of 6 with RowGroup 2 becomes 8 (at most 10 outside the area). Callers run it before
// the table's row count changes.
void TTableForm::GrowShownRows()
{
    if (shownRows_ == table_->RowCount())
        shownRows_ = std::min(shownRows_ + table_->RowGroup(), MaxShownRows());
}

bool TTableForm::RowCommandAllowed(int& row)
{
    // The command acts on the cursor's row, so a refused cell stops it.
    if (!table_ || !CommitCurrentCell())
        return false;
    // Output parameter: the row the command acts on.
    row = grid_->currentRow();
    if (row < 0 || row >= table_->RowCount()) {
        ShowError(QStringLiteral("Grid.Row not in valid range"));
        return false;
    }
    return true;
}

void TTableForm::BtnAddClick()
{
    if (!table_ || !CommitCurrentCell())
        return;
    table_->SetChanged(true);
    GrowShownRows();
    // Suppresses the table's rebuild callback during the append; Rebuild below runs once instead.
    suspendRebuild_ = true;
    table_->AppendRowGroup();
    suspendRebuild_ = false;
    Rebuild();
    FitToArea();
    const int last = table_->RowCount() - 1;
    QScrollBar* scroll = grid_->verticalScrollBar();
    // Scrolls the new last row into view: last 14, top 0, 10 shown gives top 5, showing rows 5 to
    // 14.
    if (last >= scroll->value() + shownRows_)
        scroll->setValue(last - shownRows_ + 1);
}

void TTableForm::BtnInsClick()
{
    int row = 0;
    if (!RowCommandAllowed(row))
        return;
    table_->SetChanged(true);
    GrowShownRows();
    table_->InsertRowGroup(row);
    FitToArea();
}

void TTableForm::BtnDelClick()
{
    int row = 0;
    if (!RowCommandAllowed(row))
        return;
    table_->SetChanged(true);
    // No GrowShownRows here; Rebuild clamps shownRows_ to the smaller row count.
    table_->DeleteRowGroup(row);
}

// ---------------------------------------------------------------- closing

void TTableForm::closeEvent(QCloseEvent* event)
{
    // A refused entry keeps the window open unless it is being discarded.
    if (!discarding_ && table_ && !CommitCurrentCell()) {
        event->ignore();
        return;
    }
    Detach();
    event->accept();
}

void TTableForm::FormDeactivate()
{
    if (discarding_ || inMessage_ || !table_)
        return;
    // Brings the window back so the user sees the refused entry.
    if (!CommitOnExit())
        ShowWindow();
}

bool TTableForm::IsGridFocus(const QWidget* widget) const
{
    return widget && (widget == grid_ || grid_->IsCellEditor(widget));
}

void TTableForm::GridExit(QWidget* now)
{
    if (discarding_ || inMessage_ || !table_)
        return;
    // A dialog opened over the window (a message, a file dialog of a command) does not
    // leave the cell: the command that opened it has committed it already.
    if (QWidget* top = now->window(); top != window() && top->isModal())
        return;
    // On a modal container the refusal is reported but the focus is not taken back.
    if (CommitOnExit() || Container()->windowModality() != Qt::NonModal)
        return;
    grid_->setFocus(Qt::OtherFocusReason);
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable))
        grid_->edit(current); // the refused text, open for correction
}

bool TTableForm::CommitOnExit()
{
    if (CommitCurrentCell())
        return true;
    // Marks the refusal as reported for the rest of this action.
    exitRefusalReported_ = true;
    return false;
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event)
{
    // The focus moves while a press is delivered, and the click's command runs while
    // its release is delivered: the action is over once the release has been handled.
    // A key press starts a new action (its focus change comes after this filter).
    if (event->type() == QEvent::KeyPress)
        exitRefusalReported_ = false;
    else if (event->type() == QEvent::MouseButtonRelease && exitRefusalReported_)
        QTimer::singleShot(0, this, [this] { exitRefusalReported_ = false; });
    // The event is only observed, never consumed.
    return QWidget::eventFilter(watched, event);
}

void TTableForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only for a top-level form; child windows of the area are watched through windowStateChanged
    // in Open, and an embedded form is not a window.
    if (event->type() == QEvent::ActivationChange && !subWindow_ && isWindow() && !isActiveWindow())
        FormDeactivate();
}

} // namespace veldo

/*
 * Builds the noncircular pile properties window and frees whichever shape window no longer matches
 * the project's section. The constructor creates five numeric fields and requires a perimeter and
 * tip area above 0. It lays them out with sketches beside the three lengths, adds the formula
 * examples and a Close button, and registers every field with MarkModifiedOn. LoadFromProject and
 * CommitToProject both take the same field-and-value pairs from NumberFields, so loading and
 * storing always cover the same entries. FreeOtherShapeWindow uses the project's Circular flag to
 * pick which window to free.
 */
#include "nPilePro.h"

#include "Messages.h"

#include <QGridLayout>
#include <QMdiSubWindow>
#include <QPushButton>

namespace veldo {

const QString TfrmNCsection::Caption = QStringLiteral("Noncircular Pile Properties");

namespace {

// Vertical position of the window's MDI frame on every load; the horizontal position is kept.
constexpr int NoncircularWindowTop = 30;

QLabel* AddText(QGridLayout& grid, int row, int column, const QString& text)
{
    // The label is parented to the widget that owns the grid, so it is freed with that widget.
    auto* label = new QLabel(text, grid.parentWidget());
    grid.addWidget(label, row, column);
    return label;
}

} // namespace

TfrmNCsection::TfrmNCsection(IInputHost& main) : TInputWindow(main, Caption)
{
    setObjectName(QStringLiteral("frmNCsection"));
    // All three lengths share this unit template; the perimeter uses L1 and the area L².
    const QString length = QStringLiteral("L2");
    DataEdit5 = MakeField(this, QStringLiteral("DataEdit5"), QStringLiteral("&Total Length, TL"), length);
    DataEdit1 =
        MakeField<TStickupEdit>(this, QStringLiteral("DataEdit1"), QStringLiteral("&Pile Stickup Length, PSL"), length);
    DataEdit6 =
        MakeField(this, QStringLiteral("DataEdit6"), QStringLiteral("Zero-&Friction Length from Ground, ZFL"), length);
    DataEdit3 = MakeField(this, QStringLiteral("DataEdit3"), QStringLiteral("&Perimeter for Noncircular Section "),
                          QStringLiteral("L1"));
    DataEdit4 = MakeField(this, QStringLiteral("DataEdit4"), QStringLiteral("Tip &Area for Noncircular Section "),
                          QStringLiteral("L²"));
    // The section needs both: a perimeter of 0 would also make the project read back
    // as circular.
    for (TDataEdit* field : {DataEdit3, DataEdit4}) {
        // With an exclusive minimum of 0, an entry of 0 is refused as well as a negative one.
        field->SetMinVal(0);
        field->SetMinExclusive(true);
    }

    auto* grid = new QGridLayout(this);
    PlaceFieldRow(*grid, 0, *DataEdit5, TPileSketch::TotalLength, QStringLiteral("Image2"));
    PlaceFieldRow(*grid, 1, *DataEdit1, TPileSketch::StickupLength, QStringLiteral("Image3"));
    PlaceFieldRow(*grid, 2, *DataEdit6, TPileSketch::ZeroFrictionLength, QStringLiteral("Image1"));
    // No sketch is given, so PlaceFieldRow returns nullptr and column 0 of these two rows stays
    // empty.
    PlaceFieldRow(*grid, 3, *DataEdit3);
    PlaceFieldRow(*grid, 4, *DataEdit4);
    // The examples span all three columns below the five field rows.
    grid->addWidget(MakeExamples(), 5, 0, 1, 3);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(close, 6, 2, Qt::AlignRight);
    ConnectReportingErrors(close, &QPushButton::clicked, this, &TInputWindow::CloseClick);

    // The cast gives the braced list a single element type, TDataEdit*, because DataEdit1 is
    // declared as a TStickupEdit*.
    for (TDataEdit* field : {DataEdit5, static_cast<TDataEdit*>(DataEdit1), DataEdit6, DataEdit3, DataEdit4})
        MarkModifiedOn(field);
}

QWidget* TfrmNCsection::MakeExamples()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    AddText(*grid, 0, 0, QStringLiteral("Examples:"));
    // Neither sketch is given a field to focus. The steel beam spans rows 1 to 4 beside its four
    // formula lines, and the square beam spans rows 5 and 6.
    grid->addWidget(new TPilePicture(TPileSketch::SteelBeam, nullptr, box), 1, 0, 4, 1);
    AddText(*grid, 1, 1, QStringLiteral("P = 2(L1+L2)"));
    AddText(*grid, 2, 1, QStringLiteral("A = L1x L2"));
    AddText(*grid, 3, 1, QStringLiteral("For very soft clays, use:"));
    AddText(*grid, 4, 1, QStringLiteral("A = 2(L1xW1) + (L2 - 2xW1) x W2"));
    grid->addWidget(new TPilePicture(TPileSketch::SquareBeam, nullptr, box), 5, 0, 2, 1);
    AddText(*grid, 5, 1, QStringLiteral("P = 2(L1+L2)"));
    AddText(*grid, 6, 1, QStringLiteral("A = L1x L2"));
    return box;
}

void TfrmNCsection::LoadFromProject()
{
    // Only when the window sits in an MDI frame; without a frame its position is left alone.
    if (QMdiSubWindow* frame = SubWindow())
        frame->move(frame->x(), NoncircularWindowTop);
    LoadFields(NumberFields());
}

void TfrmNCsection::CommitToProject() { StoreFields(NumberFields()); }

std::array<TInputWindow::TNumberField, 5> TfrmNCsection::NumberFields() const
{
    // The order of the pairs sets the order of reading; it does not follow the grid, where total
    // length comes first.
    return {{{DataEdit1, &TProgramData::StickupLength},
             {DataEdit3, &TProgramData::Perimeter},
             {DataEdit4, &TProgramData::TipArea},
             {DataEdit5, &TProgramData::TotalLength},
             {DataEdit6, &TProgramData::ZeroFrictionLength}}};
}

namespace {

template <class TWindow> void FreeWindow(IInputHost& main)
{
    TWindow* window = FindInputWindow<TWindow>(main);
    if (!window)
        return;
    // Hides and frees the whole MDI frame when there is one, so no empty subwindow stays behind;
    // otherwise it hides and frees the window itself.
    QWidget* frame = window->SubWindow() ? static_cast<QWidget*>(window->SubWindow()) : window;
    // Deleted later: the call may come from inside the MDI area's activation change.
    frame->hide();
    frame->deleteLater();
}

} // namespace

void FreeOtherShapeWindow(IInputHost& main)
{
    // A circular section makes the noncircular window the one to free; any other section frees the
    // circular window.
    if (main.Project().Data().Circular)
        FreeWindow<TfrmNCsection>(main);
    else
        FreeWindow<TfrmShaftpeneta>(main);
}

} // namespace veldo

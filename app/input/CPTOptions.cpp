/*
 * Reads CPT text files into depth/value point lists and runs the window that sets up and starts
 * such a read. ReadPoints skips the header lines and then takes the depth and one converted value
 * from each data line. It rethrows any reader failure with the line and item where the read
 * stopped. In the window, a graphics button validates the fields and commits them. It then calls
 * Read, which replaces the project's CPT profile only after a complete read and marks the project
 * modified only when its state changed. Finally it opens a freshly made plot window. Count fields
 * are written back only when the user changed them since the load.
 */
#include "CPTOptions.h"
#include "MessageCatalogue.h"

#include "DataEdit.h"
#include "DataUnit.h"
#include "FileDialogs.h"
#include "FilePaths.h"
#include "Launchers.h"
#include "Messages.h"
#include "PlotForm.h"
#include "ProjectTables.h"
#include "WordRead.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace veldo {

namespace {

// Nearest integer, kept within the range of int.
int RoundToInt(long double value)
{
    // NaN would survive clamp and give an undefined conversion, so it maps to 0.
    if (std::isnan(value))
        return 0;
    const long double low = std::numeric_limits<int>::min();
    const long double high = std::numeric_limits<int>::max();
    // Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3, while 1e12 is clamped to the int
    // maximum first.
    return static_cast<int>(std::llround(std::clamp(value, low, high)));
}

// The reader's failure with the position it stopped at: a word that is not a number
// names its line and item already; running out of lines names the line and item
// that were asked for.
EInOutError WithPosition(const EInOutError& error, const TWordReader& in)
{
    const std::string message = error.what();
    // A message that already carries a position is passed on unchanged, so it is not prefixed
    // twice.
    if (message.starts_with("Error on Line "))
        return error;
    // The item reported is one past the reader's ItemNumber().
    return EInOutError(MsgStd(TMsg::ErrorOnLine, QString::number(in.LineNumber()), QString::number(in.ItemNumber() + 1),
                              QString::fromStdString(message)));
}

QLabel* Note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

std::vector<TFloatPoint> ReadPoints(TWordReader& in, const TCptReadSettings& settings, TCptConversion conversion)
{
    // Depth and value are always read, so a setting below 2 still reads two columns; with 5, three
    // more numbers are read and dropped.
    const int values = std::max(settings.valuesPerLine, 2);
    std::vector<TFloatPoint> points;
    try {
        // A zero or negative header count skips nothing; a zero or negative data count yields an
        // empty list.
        for (int i = 0; i < settings.headerLines; ++i)
            in.ReadLine();
        for (int i = 0; i < settings.dataLines; ++i) {
            TFloatPoint point;
            // The first column is the depth (Y); the second is passed through CptProfileValue with
            // the conversion and settings to give X.
            point.Y = in.ReadFloat();
            point.X = CptProfileValue(in.ReadFloat(), conversion, settings);
            for (int v = 2; v < values; ++v)
                in.ReadFloat(); // counted, not used
            in.ReadLine();      // the rest of the line
            points.push_back(point);
        }
    } catch (const EInOutError& error) {
        // Covers failures while skipping headers as well as while reading data lines.
        throw WithPosition(error, in);
    }
    return points;
}

} // namespace

// ---- Reading a CPT text data file -----------------------------------------------

std::vector<TFloatPoint> ReadCptPoints(const std::filesystem::path& file, const TCptReadSettings& settings,
                                       TCptConversion conversion)
{
    TWordReader in(file);
    return ReadPoints(in, settings, conversion);
}

std::vector<TFloatPoint> ReadCptPointsFromText(const std::string& text, const TCptReadSettings& settings,
                                               TCptConversion conversion)
{
    TWordReader in = TWordReader::FromText(text);
    return ReadPoints(in, settings, conversion);
}

namespace {

bool ShowAfresh(IInputHost& main, TGraphPlot& plot)
{
    if (TPlotForm* open = plot.PlotWindow()) {
        // A window keeps the scales and legend of the points it was made for.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
            delete frame;
        else
            delete open;
    }
    // The plot needs the area before Execute so that its new window is placed there.
    plot.SetMdiArea(main.MdiArea());
    return plot.Execute();
}

} // namespace

// The profile plot is the tables' MotionInput plot.
bool ShowCPTProfilePlot(IInputHost& main) { return ShowAfresh(main, main.Project().Tables().MotionInput()); }

bool ShowCPTViewPlot(IInputHost& main, TCptConversion conversion)
{
    // The view is rebuilt for the conversion and the project's unit system before its window is
    // made.
    main.Project().Tables().ShowCptAs(conversion, main.Project().Data().UnitSystem);
    return ShowAfresh(main, main.Project().Tables().CptView());
}

// ---- The window ------------------------------------------------------------------

const QString TDlgInputMotion::Caption = QStringLiteral("Data of Cone Penetration Test");
const QString TDlgInputMotion::BrowseFilter =
    QStringLiteral("CPT records (*.txt *.acc)|*.txt;*.acc|All Files (*.*)|*.*");
// Built once, when statics are initialised, from the message catalogue.
const QString TDlgInputMotion::ReadErrorText = MessageText(TMsg::CptReadError);

TDlgInputMotion::TDlgInputMotion(IInputHost& main)
    : TInputWindow(main, Caption), browser_(StandardFileBrowser(BrowseFilter))
{
    setObjectName(QStringLiteral("DlgInputMotion"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFileGroup());
    layout->addWidget(BuildReadGroup());
    layout->addWidget(BuildGraphicsGroup());

    close_ = Button(this, QStringLiteral("CloseButton"), QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    // CloseClick closes the MDI frame, and the frame's close commits or refuses like any other
    // close.
    ConnectReportingErrors(close_, &QPushButton::clicked, this, &TInputWindow::CloseClick);
}

QWidget* TDlgInputMotion::BuildFileGroup()
{
    auto* group = new QWidget(this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    fileName_ = new QLineEdit(group);
    fileName_->setObjectName(QStringLiteral("FileNameEdit"));
    auto* label = new QLabel(QStringLiteral("Name of file for input cone data"), group);
    label->setBuddy(fileName_);
    browse_ = Button(group, QStringLiteral("BrowseButton"), QStringLiteral("&Browse..."));
    editFile_ = Button(group, QStringLiteral("EditFileButton"), QStringLiteral("Edit File"));
    grid->addWidget(label, 0, 0, 1, 3);
    grid->addWidget(fileName_, 1, 0);
    grid->addWidget(browse_, 1, 1);
    grid->addWidget(editFile_, 1, 2);

    // The file name and the three counts say how to read a text file; they are not
    // saved with the project and do not mark it modified.
    connect(fileName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { editFile_->setEnabled(!text.trimmed().isEmpty()); });
    // Stays disabled until the name has non-blank text; LoadFromProject sets the state again after
    // loading a name.
    editFile_->setEnabled(false);
    ConnectReportingErrors(browse_, &QPushButton::clicked, this, &TDlgInputMotion::BrowseClick);
    ConnectReportingErrors(editFile_, &QPushButton::clicked, this, &TDlgInputMotion::EditFileClick);
    return group;
}

TDataEdit* TDlgInputMotion::AddField(QWidget* parent, const QString& name, const QString& caption, long double minVal,
                                     long double maxVal, QLabel*& label)
{
    label = new QLabel(parent);
    label->setWordWrap(true);
    TDataEditDesign design;
    design.Caption = caption;
    design.MinVal = minVal;
    design.MaxVal = maxVal;
    // Starts at the minimum, floored at 0 and cut to an integer: a minimum of 2 shows "2", and a
    // negative minimum shows "0".
    design.Text = QStringLiteral("%1").arg(static_cast<int>(std::max(minVal, 0.0L)));
    auto* field = new TDataEdit(parent, design, label);
    field->setObjectName(name);
    return field;
}

QWidget* TDlgInputMotion::BuildReadGroup()
{
    auto* group = new QWidget(this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    QLabel* label = nullptr;
    int row = 0;
    // AddField writes the new label into `label` by reference, so each AddField must be followed
    // by place before the next one.
    const auto place = [&](TDataEdit* field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };

    dataLines_ = AddField(group, QStringLiteral("DataLinesEdit"),
                          QStringLiteral("Number of data lines to be read from the file"), 2.0L,
                          static_cast<long double>(MaxDataLines), label);
    place(dataLines_);
    headerLines_ = AddField(group, QStringLiteral("HeaderLinesEdit"),
                            QStringLiteral("Number of header lines in file containing cone data"), 0.0L, 50.0L, label);
    place(headerLines_);
    valuesPerLine_ =
        AddField(group, QStringLiteral("ValuesPerLineEdit"),
                 QStringLiteral("Number of data columns per line to be read from the data file"), 2.0L, 20.0L, label);
    place(valuesPerLine_);
    grid->addWidget(Note(group, QStringLiteral("( The first two columns are reserved for Depth and  Qc )")), row++, 0,
                    1, 2);
    ua_ = AddField(group, QStringLiteral("UaEdit"), QStringLiteral("Unit conversion factor for stress, Ua"),
                   DefaultMinVal(), 1E+100L, label);
    // Replaces the text AddField derived from the minimum, so Ua starts at 1.
    ua_->setText(QStringLiteral("1"));
    place(ua_);
    grid->addWidget(Note(group, QStringLiteral("( ksf is required for English units and kPa is used for S.I. units)")),
                    row++, 0, 1, 2);
    grid->addWidget(Note(group, QStringLiteral("(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)")),
                    row++, 0, 1, 2);
    return group;
}

QWidget* TDlgInputMotion::BuildGraphicsGroup()
{
    auto* group = new QWidget(this);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    qc_ = Button(group, QStringLiteral("QcButton"), QStringLiteral("Qc versus depth"));
    spt_ = Button(group, QStringLiteral("SptButton"), QStringLiteral("Converted SPT versus depth"));
    su_ = Button(group, QStringLiteral("SuButton"), QStringLiteral("Converted Su versus depth"));
    for (const auto& [button, conversion] : {std::pair{qc_, TCptConversion::Qc}, std::pair{spt_, TCptConversion::Spt},
                                             std::pair{su_, TCptConversion::Su}}) {
        row->addWidget(button);
        // The init-capture copies the conversion, so each button keeps its own value.
        ConnectReportingErrors(button, &QPushButton::clicked, this,
                               [this, conversion = conversion] { GraphicsClick(conversion); });
    }
    return group;
}

void TDlgInputMotion::LoadFromProject()
{
    const TProgramData& program = Data();
    fileName_->setText(program.CptDataFileName);
    editFile_->setEnabled(!fileName_->text().trimmed().isEmpty());
    for (const auto& [field, entry] : CountFields()) {
        LoadField(*field, program.Integers[static_cast<std::size_t>(entry)]);
        // Records the number after LoadField has bounded it, so CommitToProject compares against
        // what was shown, not what was stored.
        loadedCounts_[field] = field->GetNumber();
    }
    ua_->SetUnits(program.UnitSystem); // not stored: keeps its number
}

std::array<std::pair<TDataEdit*, int>, 3> TDlgInputMotion::CountFields() const
{
    // Each entry is an index into the project's Integers table.
    return {{{dataLines_, kCptDataLinesEntry},
             {headerLines_, kCptHeaderLinesEntry},
             {valuesPerLine_, kCptValuesPerLineEntry}}};
}

void TDlgInputMotion::CommitToProject()
{
    TProgramData& program = Data();
    program.CptDataFileName = fileName_->text();
    // A count the field showed within its bounds (a stored 0 shows as the minimum)
    // is stored only when the user changed it.
    for (const auto& [field, entry] : CountFields()) {
        const long double shown = field->GetNumber();
        // operator[] yields 0 for a field never loaded, so in that case any nonzero shown count is
        // stored.
        if (shown != loadedCounts_[field])
            program.Integers[static_cast<std::size_t>(entry)] = RoundToInt(shown);
    }
}

bool TDlgInputMotion::FieldsValid()
{
    // Checks the fields in this order and stops at the first refused one, whose message has
    // already been shown.
    for (TDataEdit* field : {dataLines_, headerLines_, valuesPerLine_, ua_})
        if (!ValidateDataEdit(field))
            return false;
    return true;
}

TCptReadSettings TDlgInputMotion::Settings() const
{
    TCptReadSettings settings;
    // The settings come from the fields as shown, not from the project, and the counts are
    // rounded: 40.4 lines read as 40.
    settings.dataLines = RoundToInt(dataLines_->GetNumber());
    settings.headerLines = RoundToInt(headerLines_->GetNumber());
    settings.valuesPerLine = RoundToInt(valuesPerLine_->GetNumber());
    settings.ua = ua_->GetNumber();
    settings.units = Data().UnitSystem;
    return settings;
}

bool TDlgInputMotion::Read(TCptConversion conversion, const QString& fileName, bool showMessages)
{
    // A name of only spaces counts as unnamed.
    if (fileName.trimmed().isEmpty()) {
        Messages().Information(Msg(TMsg::CptFileNotNamed));
        return false;
    }
    if (!QFileInfo::exists(fileName)) {
        Messages().Information(Msg(TMsg::CptFileMissing, fileName));
        return false;
    }
    const TCptReadSettings settings = Settings();
    std::vector<TFloatPoint> points;
    try {
        // The profile is always cone resistance; the other readings are views of it.
        points = ReadCptPoints(FileSystemPath(fileName), settings, TCptConversion::Qc);
    } catch (const EInOutError& error) {
        // Without showMessages a read error fails silently; the missing-name and missing-file
        // messages above are shown either way.
        if (showMessages)
            Messages().Information(ReadErrorText + QLatin1Char('\r') + fileName + QLatin1Char('\r') +
                                   QString::fromStdString(error.what()));
        return false;
    }
    // Only a complete read replaces the profile.
    const TProjectState before = ProjectState(Data(), Project().Tables());
    // Reached only when ReadCptPoints returned without throwing, so a partial read never touches
    // the profile.
    SetCptProfile(Project().Tables().MotionInput(), std::move(points), settings.units);
    // Equals the number of points read, since ReadPoints either reads every data line or throws.
    Data().Integers[kCptPointCountEntry] = settings.dataLines;
    // Compares the whole state, so re-reading a file that gives the same points does not mark the
    // project modified.
    if (ProjectState(Data(), Project().Tables()) != before)
        Project().SetModified(true);
    // A Qc read needs no view; the other conversions rebuild the view from the new profile.
    if (conversion != TCptConversion::Qc)
        Project().Tables().ShowCptAs(conversion, settings.units);
    return true;
}

bool TDlgInputMotion::ReadMotionData(const QString& fileName, bool showMessages)
{
    return Read(TCptConversion::Qc, fileName, showMessages);
}

bool TDlgInputMotion::ReadMotionDataSPT(const QString& fileName, bool showMessages)
{
    return Read(TCptConversion::Spt, fileName, showMessages);
}

bool TDlgInputMotion::ReadMotionDataSu(const QString& fileName, bool showMessages)
{
    return Read(TCptConversion::Su, fileName, showMessages);
}

void TDlgInputMotion::BrowseClick() { BrowseInto(*fileName_, browser_, this, TFileKind::CptData); }

void TDlgInputMotion::EditFileClick()
{
    // A relative name is resolved against the process's current directory.
    LaunchEditor(Host().Shell(), Host().EditorPath(), QFileInfo(fileName_->text()).absoluteFilePath());
}

void TDlgInputMotion::GraphicsClick(TCptConversion conversion)
{
    // An invalid field stops the click before anything is committed or read.
    if (!FieldsValid())
        return;
    // Commits first, so the project holds the file name and counts used for this read.
    Commit();
    const QString fileName = fileName_->text();
    bool read = false;
    switch (conversion) {
    case TCptConversion::Qc:
        read = ReadMotionData(fileName, true);
        break;
    case TCptConversion::Spt:
        read = ReadMotionDataSPT(fileName, true);
        break;
    case TCptConversion::Su:
        read = ReadMotionDataSu(fileName, true);
        break;
    }
    // A failed read has already shown its message, or has failed silently when messages were off,
    // so no plot is opened.
    if (!read)
        return;
    // Qc shows the profile itself; SPT and Su show the view built from it.
    if (conversion == TCptConversion::Qc)
        ShowCPTProfilePlot(Host());
    else
        ShowCPTViewPlot(Host(), conversion);
}

} // namespace veldo

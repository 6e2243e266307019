/*
 * Builds the Control Options window: one group holds two numeric entries, the length of each
 * computation increment and the print interval, and a second group holds the text editor path with
 * a Browse button that fills it through the window's file browser. LoadFromProject fills the
 * entries from the project data and the path from the host. CommitToProject reads both numbers
 * before it writes anything, then stores the path in the host and the numbers in the project data.
 */
#include "Options.h"

#include "DataEdit.h"
#include "FileDialogs.h"
#include "Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace veldo {

namespace {

// Lengths below this count as not set: the window shows 1 instead.
constexpr long double kNoIncrement = 1e-6L;

} // namespace

const QString TDlgOptions::BrowserFilter = QStringLiteral("Programs|*|All Files (*)|*");

// browser_ starts as the program browser for BrowserFilter; SetBrowser can replace it later.
TDlgOptions::TDlgOptions(IInputHost& main)
    : TInputWindow(main, QStringLiteral("Control Options")), browser_(ProgramFileBrowser(BrowserFilter))
{
    setObjectName(QStringLiteral("DlgOptions"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildPrintControls());
    layout->addWidget(BuildTextEditor());

    // The close button goes on its own row after both groups.
    close_ = AddCloseButton(layout, QStringLiteral("Button4"));
}

QWidget* TDlgOptions::BuildPrintControls()
{
    auto* group = new QGroupBox(QStringLiteral("Print Controls"), this);
    auto* grid = new QGridLayout(group);

    // This label is kept as a member, unlike the interval's, so IncrementLabel() can reach it; it
    // is handed to the entry together with the design.
    incrementLabel_ = new QLabel(group);
    TDataEditDesign increment;
    increment.Caption = QStringLiteral("Length of each computation &increment ");
    increment.UnitsString = QStringLiteral("L2");
    // With MinExclusive the increment must be strictly positive: 0 is refused, 0.001 is accepted,
    // and 500 is the largest allowed.
    increment.MinVal = 0.0L; // the pile is divided into increments of this length
    increment.MinExclusive = true;
    increment.MaxVal = 500.0L;
    increment.Text = QStringLiteral("1");
    increment_ = new TDataEdit(group, increment, incrementLabel_);
    increment_->setObjectName(QStringLiteral("DataEdit3"));
    grid->addWidget(incrementLabel_, 0, 0);
    grid->addWidget(increment_, 0, 1);

    auto* intervalLabel = new QLabel(group);
    TDataEditDesign interval;
    interval.Caption = QStringLiteral("&Print only every ");
    // A count of increments, so it has no UnitsString; values from 1 to 500 are accepted, and the
    // commit rounds them to an integer.
    interval.MinVal = 1.0L;
    interval.MaxVal = 500.0L;
    interval.Text = QStringLiteral("1");
    interval_ = new TDataEdit(group, interval, intervalLabel);
    interval_->setObjectName(QStringLiteral("DataEdit2"));
    grid->addWidget(intervalLabel, 1, 0);
    grid->addWidget(interval_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("computation increment(s)"), group), 1, 2);

    // Only the two numeric entries set the modified flag; the editor path is not bound here.
    MarkModifiedOn(increment_);
    MarkModifiedOn(interval_);
    return group;
}

QWidget* TDlgOptions::BuildTextEditor()
{
    auto* group = new QGroupBox(QStringLiteral("Text Editor"), this);
    auto* row = new QHBoxLayout(group);
    // This text shows only until the first load replaces it with the host's EditorPath.
    editor_ = new QLineEdit(QStringLiteral("C:\\Windows\\notepad.exe"), group);
    editor_->setObjectName(QStringLiteral("EdtWord"));
    browse_ = new QPushButton(QStringLiteral("&Browse..."), group);
    browse_->setObjectName(QStringLiteral("BtnBrowse"));
    row->addWidget(editor_, 1);
    row->addWidget(browse_);
    ConnectReportingErrors(browse_, &QPushButton::clicked, this, &TDlgOptions::BtnBrowseClick);
    return group;
}

void TDlgOptions::BtnBrowseClick() { BrowseInto(*editor_, browser_, this, TFileKind::Program); }

void TDlgOptions::LoadFromProject()
{
    // SetNumber rather than LoadField: the interval is a plain count with no units to set.
    interval_->SetNumber(Data().PrintInterval);
    const long double increment = Data().IncrementLength;
    // For example, a stored length of 0 or 5e-7 loads as 1, while 0.25 loads unchanged.
    LoadField(*increment_, increment < kNoIncrement ? 1.0L : increment);
    editor_->setText(Host().EditorPath());
}

void TDlgOptions::CommitToProject()
{
    // Both numbers are read before any value is written, so nothing is half stored if a read stops
    // the commit.
    const long double interval = interval_->GetNumber();
    const long double increment = increment_->GetNumber();
    Host().SetEditorPath(editor_->text());
    // llround rounds halves away from zero: an entry of 2.5 is stored as 3 and 2.4 as 2.
    Data().PrintInterval = static_cast<int>(std::llround(interval));
    Data().IncrementLength = increment;
}

} // namespace veldo

/*
 * A window with one check box and an "Edit Depths" button. LoadFromProject sets the box from the
 * project's PrintTzAtDepths flag and enables the button to match. ChkPrintClick keeps the button's
 * enabled state following the box. CommitToProject writes the box back as Flag::On or Flag::Off.
 */
#include "TZPrint.h"

#include "Messages.h"
#include "Table.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veldo {

TDlgTZPrint::TDlgTZPrint(IInputHost& main) : TInputWindow(main, QStringLiteral("Option of Printing t-z Curves"))
{
    setObjectName(QStringLiteral("DlgTZPrint"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    print_ = new QCheckBox(QStringLiteral("&Print Internally-Generated"), this);
    print_->setObjectName(QStringLiteral("ChkPrint"));
    auto* note = new QLabel(QStringLiteral("t-z Curves for Verification"), this);
    editDepths_ = new QPushButton(QStringLiteral("Edit Depths"), this);
    editDepths_->setObjectName(QStringLiteral("EditDepths"));
    grid->addWidget(print_, 0, 0);
    grid->addWidget(note, 1, 0);
    // Column 0 is made at least as wide as the note plus the check box's icon width, so the note
    // under the box is not cut short. The button spans both rows in column 1.
    grid->setColumnMinimumWidth(0, note->sizeHint().width() + print_->iconSize().width());
    grid->addWidget(editDepths_, 0, 1, 2, 1);
    layout->addLayout(grid);

    close_ = AddCloseButton(layout);

    ConnectReportingErrors(print_, &QCheckBox::clicked, this, &TDlgTZPrint::ChkPrintClick);
    MarkModifiedOn(print_);
    ConnectReportingErrors(editDepths_, &QPushButton::clicked, this, &TDlgTZPrint::EditDepthsClick);
}

void TDlgTZPrint::ChkPrintClick() { editDepths_->setEnabled(print_->isChecked()); }

void TDlgTZPrint::EditDepthsClick() { Project().Tables().TblTZDepth().ShowEditor(); }

void TDlgTZPrint::LoadFromProject()
{
    // Any value other than Flag::On loads as unchecked. The button state is set here directly
    // because setChecked does not emit clicked, so ChkPrintClick does not run on load.
    const bool print = Data().PrintTzAtDepths == Flag::On;
    print_->setChecked(print);
    editDepths_->setEnabled(print);
}

void TDlgTZPrint::CommitToProject() { Data().PrintTzAtDepths = print_->isChecked() ? Flag::On : Flag::Off; }

} // namespace veldo

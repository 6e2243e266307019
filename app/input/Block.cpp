/*
 * Shows the three critical-depth options as radios and shows the user depth field and its label
 * only while the option equal to CriticalDepthOption::UserDepth is checked. LoadFromProject checks
 * the radio whose index equals the stored option, loads the depth and updates its visibility.
 * CommitToProject writes both back. A click on a radio re-runs ShowDepth, and any radio or depth
 * change marks the project modified unless the window is loading.
 */
#include "Block.h"

#include "DataEdit.h"
#include "Messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veldo {

TDlgBlock::TDlgBlock(IInputHost& main) : TInputWindow(main, QStringLiteral("Critical Depths Used by US Army Method"))
{
    setObjectName(QStringLiteral("DlgBlock"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("User Options"), this);
    auto* options = new QVBoxLayout(group);
    const std::array<QString, 3> captions{
        QStringLiteral("Original Recommendations (10 to 20 Pile Diameter based on the Density)."),
        QStringLiteral("Critical Depth at the  Effective Stress Reaching 3500 psf or 167.6 kPa."),
        QStringLiteral("User-Specified Critical Depth")};
    // The radio's index is the option number stored in the project, so the order of the captions
    // fixes what each stored number means.
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        radios_[i] = new QRadioButton(captions[i], group);
        radios_[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        options->addWidget(radios_[i]);
        // Connected to clicked, not toggled, so setChecked during loading does not run ShowDepth;
        // LoadFromProject calls it once at the end instead.
        ConnectReportingErrors(radios_[i], &QRadioButton::clicked, this, &TDlgBlock::ShowDepth);
        MarkModifiedOn(radios_[i]);
    }

    depthLabel_ = new QLabel(group);
    TDataEditDesign depth;
    depth.UnitsString = QStringLiteral("L2");
    depth_ = new TDataEdit(group, depth, depthLabel_);
    depth_->setObjectName(QStringLiteral("DataEdit1"));
    MarkModifiedOn(depth_);
    auto* depthRow = new QHBoxLayout;
    depthRow->addSpacing(24);
    depthRow->addWidget(depth_);
    depthRow->addWidget(depthLabel_);
    depthRow->addStretch();
    options->addLayout(depthRow);
    layout->addWidget(group);

    close_ = AddCloseButton(layout);
}

int TDlgBlock::CheckedOption() const
{
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        if (radios_[i]->isChecked())
            return static_cast<int>(i);
    }
    // Reached after a load with an option outside 0 to 2, because that load leaves every radio
    // unchecked.
    return -1;
}

void TDlgBlock::ShowDepth()
{
    const bool user = CheckedOption() == CriticalDepthOption::UserDepth;
    depth_->setVisible(user);
    depthLabel_->setVisible(user);
}

void TDlgBlock::LoadFromProject()
{
    const int option = Data().CriticalDepthOption;
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        // Exclusive radios cannot be unchecked; an unknown option checks none.
        radios_[i]->setAutoExclusive(false);
        radios_[i]->setChecked(static_cast<int>(i) == option);
        radios_[i]->setAutoExclusive(true);
    }
    LoadField(*depth_, Data().UserCriticalDepth);
    ShowDepth();
}

void TDlgBlock::CommitToProject()
{
    const long double depth = depth_->GetNumber();
    // An option this window does not know (none checked) stays as it is.
    if (const int option = CheckedOption(); option >= 0)
        Data().CriticalDepthOption = option;
    // The depth is stored whatever option is checked, so a hidden user depth survives a switch to
    // another option and back.
    Data().UserCriticalDepth = depth;
}

} // namespace veldo

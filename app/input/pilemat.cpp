/*
 * Builds and runs the Pile Material window. The constructor assembles two group boxes: the pile
 * types with their nested end-condition and shape options, and the stiffness data with the
 * cross-section area modes. It also adds a Close button and connects every radio click to
 * ShowWindows, so the enabling rules and the computed area update on each choice. LoadFromProject
 * checks radios from the program data, runs ShowWindows, and then zeroes any field that
 * ShowWindows left disabled. CommitToProject writes the choices back, deriving Circular and
 * ClosedEnded from the pile type, and then asks the host to update the pile shape controls.
 * Button4Click keeps the window open until the modulus is above 0.
 */
#include "pilemat.h"
#include "MessageCatalogue.h"

#include "DataEdit.h"
#include "Messages.h"
#include "Table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace veldo {

const QString TfrmMaterial::ModulusMessage = MessageText(TMsg::ModulusCheck);

TfrmMaterial::TfrmMaterial(IInputHost& main) : TInputWindow(main, QStringLiteral("Pile Material"))
{
    setObjectName(QStringLiteral("frmMaterial"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildPileTypes());
    layout->addWidget(BuildStiffness());
    auto* close = Named(new QPushButton(QStringLiteral("Close")), QStringLiteral("Button4"));
    ConnectReportingErrors(close, &QPushButton::clicked, this, &TfrmMaterial::Button4Click);
    layout->addWidget(close, 0, Qt::AlignRight);

    // This covers every radio in the window, sub-options included, so they re-run the enabling
    // rules too. It runs after both builders, so all the radios already exist.
    for (QAbstractButton* radio : findChildren<QRadioButton*>())
        ConnectReportingErrors(radio, &QAbstractButton::clicked, this, &TfrmMaterial::ShowWindows);
    // Only the numeric fields are registered here; radio clicks reach Modified through
    // ShowWindows.
    MarkModifiedOn(angle_);
    MarkModifiedOn(section_);
    MarkModifiedOn(autoSection_);
    MarkModifiedOn(modulus_);
}

QWidget* TfrmMaterial::BuildPileTypes()
{
    auto* box = Named(new QGroupBox(QStringLiteral("Select Pile Type")), QStringLiteral("GroupBox1"));
    auto* layout = new QVBoxLayout(box);
    // Pixels of left indent per nesting level: the steel end conditions and the precast shapes sit
    // one level in, the precast end conditions two levels in.
    constexpr int Indent = 24;
    pileTypes_ = new QButtonGroup(this);
    // Only the seven main pile-type radios join pileTypes_, each with its PileType code as id. The
    // sub-options are added to the layout but not to the group, so checkedId reports the main type
    // alone.
    const auto type = [&](const QString& name, const QString& caption, int code) {
        pileTypes_->addButton(AddRadio(layout, name, caption), code);
    };
    type(QStringLiteral("OptSteel"), QStringLiteral("&Steel pipe piles and non-tapered portion of monotube piles"),
         PileType::SteelPipe);
    openEnded_ = AddRadio(layout, QStringLiteral("OpenEnded"), QStringLiteral("Open-Ended Pile"), Indent);
    closeEnded_ = AddRadio(layout, QStringLiteral("CloseEnded"), QStringLiteral("Close-Ended Pile"), Indent);
    // Each pair of sub-options becomes exclusive on its own, separate from the pile types and from
    // the other pairs.
    Exclusive(this, {openEnded_, closeEnded_});
    type(QStringLiteral("OptHpile"), QStringLiteral("&H-Piles/Steel Piles"), PileType::HPile);
    type(QStringLiteral("OptConcrete"), QStringLiteral("&Precast concrete piles"), PileType::PrecastConcrete);
    optDrain_ = AddRadio(layout, QStringLiteral("OptDrain"), QStringLiteral("Circular/Tubular"), Indent);
    openEndedPrecast_ =
        AddRadio(layout, QStringLiteral("OpenEndedPrecast"), QStringLiteral("Open-Ended Pile"), 2 * Indent);
    closeEndedPrecast_ =
        AddRadio(layout, QStringLiteral("CloseEndedPrecast"), QStringLiteral("Close-Ended Pile"), 2 * Indent);
    optUndrain_ =
        AddRadio(layout, QStringLiteral("OptUndrain"), QStringLiteral("Square/Rectangular/Orthogonal"), Indent);
    Exclusive(this, {optDrain_, optUndrain_});
    Exclusive(this, {openEndedPrecast_, closeEndedPrecast_});
    type(QStringLiteral("OptMonotube"), QStringLiteral("Tapered portion of &Monotube piles"),
         PileType::TaperedMonotube);
    type(QStringLiteral("OptRaymond"), QStringLiteral("&Raymond step-taper piles"), PileType::RaymondStepTaper);
    type(QStringLiteral("OptUniform"), QStringLiteral("&Raymond &Uniform taper piles"), PileType::RaymondUniformTaper);
    type(QStringLiteral("OptTimber"), QStringLiteral("&Timber piles"), PileType::Timber);

    auto* taper = new QGridLayout;
    auto* angleLabel = new QLabel;
    TDataEditDesign design;
    design.Caption = QStringLiteral("&Angle of taper for a tapered pile ");
    design.UnitsString = QStringLiteral("degrees");
    angle_ = Named(new TDataEdit(box, design, angleLabel), QStringLiteral("deAngle"));
    // Kept as a member so that ShowWindows can grey it together with the angle field.
    angleNote_ = new QLabel(QStringLiteral("( Only used by the FHWA Method for Pile Capacity)"));
    taper->addWidget(angleLabel, 0, 0);
    taper->addWidget(angle_, 0, 1);
    taper->addWidget(angleNote_, 1, 0, 1, 2);
    layout->addLayout(taper);
    return box;
}

QWidget* TfrmMaterial::BuildStiffness()
{
    auto* box = Named(new QGroupBox(QStringLiteral("Data for Axial Stiffness")), QStringLiteral("GroupBox2"));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(
        new QLabel(QStringLiteral("(These entries are only used for computations of elastic deformation)")));
    auto* row = new QHBoxLayout;
    auto* modulusLabel = new QLabel;
    TDataEditDesign design;
    design.Caption = QStringLiteral("Modulus of &Elasticity, E");
    design.UnitsString = QString::fromUtf8("F/L\u00b2");
    // Starting text only; LoadFromProject replaces it with the stored modulus.
    design.Text = QStringLiteral("3500000");
    modulus_ = Named(new TDataEdit(box, design, modulusLabel), QStringLiteral("deModulus"));
    row->addWidget(modulusLabel);
    row->addWidget(modulus_);
    layout->addLayout(row);
    layout->addWidget(BuildAreaMode());
    return box;
}

QWidget* TfrmMaterial::BuildAreaMode()
{
    auto* box = Named(new QGroupBox(QStringLiteral("Cross Section Area")), QStringLiteral("GroupBox3"));
    auto* layout = new QGridLayout(box);
    TDataEditDesign area;
    area.UnitsString = QString::fromUtf8("L\u00b2");

    // areaModes_ is indexed by area mode: 0 from the section, 1 constant, 2 table. ShowWindows,
    // LoadFromProject and CommitToProject all depend on this order.
    areaModes_[0] =
        Named(new QRadioButton(QStringLiteral("Calculate from Pile Section")), QStringLiteral("RadioButton3"));
    auto* autoLabel = new QLabel;
    autoSection_ = Named(new TDataEdit(box, area, autoLabel), QStringLiteral("DeAutoSection"));
    // Read-only because ShowWindows fills it with the area computed from the pile section.
    autoSection_->setReadOnly(true);
    layout->addWidget(areaModes_[0], 0, 0);
    layout->addWidget(autoSection_, 0, 1);
    layout->addWidget(autoLabel, 0, 2);

    areaModes_[1] =
        Named(new QRadioButton(QStringLiteral("Constant Cross Section Area")), QStringLiteral("RadioButton1"));
    auto* sectionLabel = new QLabel;
    section_ = Named(new TDataEdit(box, area, sectionLabel), QStringLiteral("DeSection"));
    layout->addWidget(areaModes_[1], 1, 0);
    layout->addWidget(section_, 1, 1);
    layout->addWidget(sectionLabel, 1, 2);

    areaModes_[2] =
        Named(new QRadioButton(QStringLiteral("Non-constant Cross Section Area")), QStringLiteral("RadioButton2"));
    sectionButton_ = Named(new QPushButton(QStringLiteral("Data Button")), QStringLiteral("SectionButton1"));
    ConnectReportingErrors(sectionButton_, &QPushButton::clicked, this, &TfrmMaterial::SectionButton1Click);
    sectionNote_ = new QLabel(QStringLiteral("(enter the area as a function of depth.)"));
    layout->addWidget(areaModes_[2], 2, 0);
    layout->addWidget(sectionButton_, 2, 1);
    layout->addWidget(sectionNote_, 3, 0, 1, 3);
    Exclusive(this, {areaModes_[0], areaModes_[1], areaModes_[2]});
    return box;
}

// checkedId is -1 when no radio is checked; max turns that into 0, which CommitToProject reads as
// no choice.
int TfrmMaterial::CheckedPileType() const { return std::max(pileTypes_->checkedId(), 0); }

void TfrmMaterial::LoadFromProject()
{
    if (QWidget* frame = SubWindow())
        frame->move(frame->x(), 10);
    const TProgramData& program = Data();
    LoadField(*modulus_, program.Modulus);
    LoadField(*angle_, program.TaperAngle);
    LoadField(*section_, program.ConstantArea);
    // Both area fields start from the stored constant area; ShowWindows then overwrites the
    // read-only field with the computed area.
    LoadField(*autoSection_, program.ConstantArea);

    // A stored type with no matching button checks nothing. Both end-condition pairs below follow
    // the same ClosedEnded flag, so the flag holds whichever type is committed.
    if (QAbstractButton* type = pileTypes_->button(program.PileType))
        type->setChecked(true);
    (program.ClosedEnded ? closeEnded_ : openEnded_)->setChecked(true);
    (program.Circular ? optDrain_ : optUndrain_)->setChecked(true);
    (program.ClosedEnded ? closeEndedPrecast_ : openEndedPrecast_)->setChecked(true);
    // The clamp keeps the index inside the array: a stored mode of 5 checks the table mode, and -1
    // checks the from-section mode.
    areaModes_[static_cast<std::size_t>(std::clamp(program.AreaMode, AreaMode::FromSection, AreaMode::Table))]
        ->setChecked(true);

    // ShowWindows runs first so that the enabled states match the loaded type and area mode. A
    // taper angle or constant area that does not apply is then shown as 0.
    ShowWindows();
    if (!angle_->isEnabled())
        angle_->SetNumber(0);
    if (!section_->isEnabled())
        section_->SetNumber(0);
}

void TfrmMaterial::ShowWindows()
{
    // Depends on both the checked type and whether the FHWA method is ticked.
    const bool taperUsed = TaperAngleApplies(CheckedPileType(), Data().MethodTicked(Method::Fhwa));
    angle_->SetEnabled(taperUsed);
    angleNote_->setEnabled(taperUsed);

    const int type = CheckedPileType();
    openEnded_->setEnabled(type == PileType::SteelPipe);
    closeEnded_->setEnabled(type == PileType::SteelPipe);
    optDrain_->setEnabled(type == PileType::PrecastConcrete);
    optUndrain_->setEnabled(type == PileType::PrecastConcrete);
    // The precast end conditions are enabled only when precast is the chosen type and its circular
    // shape is checked. A checked circular radio under another pile type is disabled, so it does
    // not count.
    const bool precastCircular = optDrain_->isEnabled() && optDrain_->isChecked();
    openEndedPrecast_->setEnabled(precastCircular);
    closeEndedPrecast_->setEnabled(precastCircular);

    section_->SetEnabled(areaModes_[AreaMode::Constant]->isChecked());
    sectionButton_->setEnabled(areaModes_[AreaMode::Table]->isChecked());
    sectionNote_->setEnabled(areaModes_[AreaMode::Table]->isChecked());

    // Computed from the radios as shown rather than from the stored type, so the area follows each
    // click before anything is committed.
    autoSection_->SetNumber(ShapeSectionArea(Data(), CheckedPileType(), optDrain_->isChecked()));
    Modified();
}

void TfrmMaterial::SectionButton1Click()
{
    Project().Tables().Sectionaldata().ShowEditor();
    Modified();
}

void TfrmMaterial::Button4Click()
{
    // An entry that does not evaluate is refused by the close itself, with its message.
    if (!modulus_->EntryProblem().isEmpty() || modulus_->GetNumber() > 0) {
        CloseClick();
        return;
    }
    Messages().Warning(ModulusMessage);
    modulus_->setFocus();
}

void TfrmMaterial::CommitToProject()
{
    TProgramData& program = Data();
    // A 0 keeps the stored type. The switch and TaperApplies below read the type just stored, not
    // the radios.
    if (const int type = CheckedPileType())
        program.PileType = type;
    switch (program.PileType) {
    case PileType::SteelPipe:
        program.Circular = true;
        program.ClosedEnded = closeEnded_->isChecked();
        break;
    case PileType::PrecastConcrete:
        program.Circular = optDrain_->isChecked();
        program.ClosedEnded = closeEndedPrecast_->isChecked();
        break;
    // H-piles are noncircular; ClosedEnded keeps its stored value here and for the default types.
    case PileType::HPile:
        program.Circular = false;
        break;
    default:
        program.Circular = true;
        break;
    }
    // A taper field disabled for the chosen pile type or methods stores 0.
    program.TaperAngle = program.TaperApplies() ? angle_->GetNumber() : 0;
    program.Modulus = modulus_->GetNumber();
    // Scans every mode and keeps the last checked one; with none checked, the stored AreaMode
    // stays.
    for (int mode = AreaMode::FromSection; mode <= AreaMode::Table; ++mode) {
        if (areaModes_[static_cast<std::size_t>(mode)]->isChecked())
            program.AreaMode = mode;
    }
    // Stored whatever the mode; LoadFromProject shows it as 0 when the constant mode is not
    // chosen.
    program.ConstantArea = section_->GetNumber();
    // Runs last, so the host sees the type and Circular flag just committed.
    Host().UpdatePileShapeControls();
}

} // namespace veldo

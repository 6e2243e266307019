/*
 * This file builds a two-tab window. The first tab has one radio per method for the
 * load-settlement method. The second has one check box per method for the capacity methods, plus
 * option radios and two numeric fields. Methods are numbered from Method::First to Method::Last,
 * and each per-method array is indexed by method - 1, with Methods supplying each method's texts.
 * LoadFromProject sets the controls from Data() and ends with ShowWindows, which applies every
 * enabling rule; each click also routes back to ShowWindows. CommitToProject snapshots the old
 * data, stores the methods and options, passes old and new data to MethodsChanged, then refreshes
 * the table editors and the Pile Material window.
 */
#include "compmeth.h"

#include "DataEdit.h"
#include "Messages.h"
#include "Table.h"
#include "pilemat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace veldo {
namespace {

// Holds a method radio's object name and caption, and the caption of that method's capacity check
// box. The radio captions carry the (*) or (**) mark that the notes on the first tab explain.
struct TMethodTexts {
    const char* radioName;
    const char* radioCaption;
    const char* boxCaption;
};

// The entries are in method-number order: the entry at index method - 1 belongs to that method.
// The table must keep Method::Count rows in that order, or the radios and boxes get the wrong
// captions.
const std::array<TMethodTexts, Method::Count> Methods{{
    {"OptFHWA", "&FHWA (Federal Highway Administration) (*)", "&FHWA (Federal Highway Administration) "},
    {"OptUSCOE", "USACE (U.S. Army &Corps of Engineers) (*)", "USACE (U.S. Army &Corps of Engineers) "},
    {"OptLamda", "Revised &Lambda (*)", "Revised Lambda "},
    {"OptAPI", "&API RP 2A (American Petroleum Institute) (**)", "&API RP 2A (American Petroleum Institute) "},
    {"OptUserSpecified", "Load-transfer Units specified by &User (*)", "Load-transfer Units specified by &User"},
    {"OptNGI", "&NGI (Norwegian Geotechnical Institute) (**)", "&NGI (Norwegian Geotechnical Institute) "},
    {"OptMTD", "&ICP/MTD (Imperial College of London) (**)", "&ICP/MTD (Imperial College of London) "},
    {"OptFugro", "Fugro (Offshore Driven Piles in Sand) (**)", "Fugro (Offshore Driven Piles in Sand) "},
    {"OptUWA", "UWA (University of Western Australia) (**)", "UWA (University of Western Australia) "},
}};

// The label is created without a parent; adding it to a layout that is already installed on a
// widget reparents it there.
QLabel* AddLabel(QLayout* layout, const QString& text)
{
    auto* label = new QLabel(text);
    layout->addWidget(label);
    return label;
}

} // namespace

TfrmWaterDepth::TfrmWaterDepth(IInputHost& main) : TInputWindow(main, QStringLiteral("Computation Methods"))
{
    setObjectName(QStringLiteral("frmWaterDepth"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    tabs->addTab(BuildLoadSettlementTab(), QStringLiteral("Method for Load Settlement"));
    tabs->addTab(BuildCapacityTab(), QStringLiteral("Method for Pile Capacity"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);

    // Each method radio passes its own number through the lambda capture to MethodRadioClick. Each
    // check box reruns the enabling rules directly.
    for (int method = Method::First; method <= Method::Last; ++method) {
        ConnectReportingErrors(&Radio(method), &QRadioButton::clicked, this,
                               [this, method] { MethodRadioClick(method); });
        ConnectReportingErrors(&Box(method), &QCheckBox::clicked, this, &TfrmWaterDepth::ShowWindows);
    }
    // The option radios also rerun ShowWindows, partly because ShowWindows ends by calling
    // Modified.
    for (QRadioButton* radio : {optHigh_, optLow_, criticalRadios_[0], criticalRadios_[1], criticalRadios_[2],
                                optDrain_, optUndrain_, optCompression_, optTension_})
        ConnectReportingErrors(radio, &QRadioButton::clicked, this, &TfrmWaterDepth::ShowWindows);
    MarkModifiedOn(criticalDepth_);
    MarkModifiedOn(reduction_);
}

QWidget* TfrmWaterDepth::BuildLoadSettlementTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* methods = Named(new QGroupBox(QStringLiteral("Method for Unit Load Transfers")), "GroupBox1");
    auto* methodLayout = new QVBoxLayout(methods);
    AddLabel(methodLayout, QStringLiteral("(and shape of Load-Transfer Curves)"));
    // The group makes the method radios mutually exclusive, and each radio's id in the group is
    // its method number.
    auto* group = new QButtonGroup(this);
    for (int method = Method::First; method <= Method::Last; ++method) {
        const TMethodTexts& texts = Methods[static_cast<std::size_t>(method - 1)];
        QRadioButton* radio = AddRadio(methodLayout, texts.radioName, QString::fromLatin1(texts.radioCaption));
        group->addButton(radio, method);
        // Radio(method) reads radios_, which is filled only here. The constructor must therefore
        // build this tab before its connect loop runs.
        radios_[static_cast<std::size_t>(method - 1)] = radio;
    }
    layout->addWidget(methods);

    auto* factors = Named(new QGroupBox(QStringLiteral("Factors for t-z and Q-w Curves")), "GroupBox3");
    auto* factorLayout = new QVBoxLayout(factors);
    optHigh_ =
        AddRadio(factorLayout, "OptHigh", QStringLiteral("Use Unfactored Unit Side Friction and Unit Tip Resistance"));
    optLow_ =
        AddRadio(factorLayout, "OptLow", QStringLiteral("Use Reduced Unit Side Friction and Unit Tip Resistance"));
    Exclusive(this, {optHigh_, optLow_});
    layout->addWidget(factors);

    AddLabel(layout, QStringLiteral("Notes on shape of load-transfer curves:"));
    AddLabel(layout, QStringLiteral("(*) Uses Reese/Skepmton/Mosher curves"));
    AddLabel(layout, QStringLiteral("(**) Uses API RP 2A Curves"));
    auto* close = Named(new QPushButton(QStringLiteral("Close")), "Button2");
    ConnectReportingErrors(close, &QPushButton::clicked, this, &TInputWindow::CloseClick);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

QWidget* TfrmWaterDepth::BuildCapacityTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(BuildCapacityMethods());
    layout->addWidget(BuildCriticalDepth());

    auto* clay = new QWidget;
    auto* clayLayout = new QVBoxLayout(clay);
    optDrain_ = AddRadio(clayLayout, "OptDrain", QStringLiteral("Use Drained Condition for Clay"));
    optUndrain_ = AddRadio(clayLayout, "OptUndrain", QStringLiteral("Use Undrained Condition for Clay"));
    Exclusive(this, {optDrain_, optUndrain_});
    layout->addWidget(clay);

    layout->addWidget(BuildLoading());
    auto* close = Named(new QPushButton(QStringLiteral("Close")), "Button4");
    ConnectReportingErrors(close, &QPushButton::clicked, this, &TInputWindow::CloseClick);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

QWidget* TfrmWaterDepth::BuildCapacityMethods()
{
    auto* box = Named(new QGroupBox(QStringLiteral("Computation Methods for Pile Capacity")), "GroupBox2");
    auto* layout = new QVBoxLayout(box);
    AddLabel(layout, QStringLiteral("Select one or more method(s)"));
    for (int method = Method::First; method <= Method::Last; ++method) {
        auto* row = new QHBoxLayout;
        auto* check = new QCheckBox(QString::fromLatin1(Methods[static_cast<std::size_t>(method - 1)].boxCaption));
        // Object names such as CheckBox3 and LS3 carry the method number, which matches the index
        // used in boxes_ and lsLabels_.
        check->setObjectName(QStringLiteral("CheckBox%1").arg(method));
        row->addWidget(check);
        // The LS mark beside a box is shown only for the method whose radio is checked on the
        // load-settlement tab; ShowWindows sets this.
        auto* ls = new QLabel(QStringLiteral("LS"));
        ls->setObjectName(QStringLiteral("LS%1").arg(method));
        row->addWidget(ls);
        row->addStretch();
        layout->addLayout(row);
        boxes_[static_cast<std::size_t>(method - 1)] = check;
        lsLabels_[static_cast<std::size_t>(method - 1)] = ls;
    }
    auto* buttons = new QHBoxLayout;
    auto* selectAll = Named(new QPushButton(QStringLiteral("Select All")), "Button1");
    auto* clear = Named(new QPushButton(QStringLiteral("Clear Selections")), "Button3");
    ConnectReportingErrors(selectAll, &QPushButton::clicked, this, &TfrmWaterDepth::Button1Click);
    ConnectReportingErrors(clear, &QPushButton::clicked, this, &TfrmWaterDepth::Button3Click);
    buttons->addWidget(selectAll);
    buttons->addWidget(clear);
    layout->addLayout(buttons);
    return box;
}

QWidget* TfrmWaterDepth::BuildCriticalDepth()
{
    auto* box = Named(new QGroupBox(QStringLiteral("Critical Depth Method for Sand")), "GroupBox4");
    auto* layout = new QVBoxLayout(box);
    // LoadFromProject and StoreOptions index criticalRadios_ by CriticalDepthOption value, so the
    // three radios must stay in option order from ByDensity to UserDepth.
    criticalRadios_[0] = AddRadio(layout, "RadioButton1", QStringLiteral("Original Recommendations "));
    criticalNote_ = AddLabel(layout, QStringLiteral("(10 to 20 Pile Diameter based on the Density)"));
    criticalRadios_[1] =
        AddRadio(layout, "RadioButton2", QStringLiteral("At Effective Stress Reaching 3,500 psf (167.6 kPa)"));
    auto* user = new QHBoxLayout;
    criticalRadios_[2] = AddRadio(user, "RadioButton3", QStringLiteral("At User-Specified Critical Depth"));
    auto* depthLabel = new QLabel;
    TDataEditDesign design;
    design.UnitsString = QStringLiteral("L2");
    criticalDepth_ = Named(new TDataEdit(box, design, depthLabel), "DataEdit1");
    user->addWidget(criticalDepth_);
    user->addWidget(depthLabel);
    layout->addLayout(user);
    Exclusive(this, {criticalRadios_[0], criticalRadios_[1], criticalRadios_[2]});
    return box;
}

QWidget* TfrmWaterDepth::BuildLoading()
{
    auto* box = Named(new QGroupBox(QStringLiteral("Type of Loading")), "GroupBox5");
    auto* layout = new QVBoxLayout(box);
    optCompression_ = AddRadio(layout, "OptCompression", QStringLiteral("&Compression"));
    optTension_ = AddRadio(layout, "OptTension", QStringLiteral("&Tension"));
    Exclusive(this, {optCompression_, optTension_});
    auto* row = new QHBoxLayout;
    auto* label = new QLabel;
    TDataEditDesign design;
    design.Caption = QStringLiteral("&Reduction factor for tension loading");
    // The reduction field takes values from 0.001 to 10 and starts at 1. Its label goes before the
    // field in the row, unlike the critical-depth label, which follows its field.
    design.MinVal = 0.001L;
    design.MaxVal = 10.0L;
    design.Text = QStringLiteral("1");
    row->addWidget(label);
    reduction_ = Named(new TDataEdit(box, design, label), "deREDUCT");
    row->addWidget(reduction_);
    layout->addLayout(row);
    reductionNote_ = AddLabel(layout, QStringLiteral("(only applied to API RP 2A method)"));
    return box;
}

bool TfrmWaterDepth::Offshore() const { return Data().OffshoreMethodsOn(); }

// Scans the radios in method order and returns the first checked one; the button group allows at
// most one. The result is 0 when none is checked, for example after loading a SelectedMethod
// outside First..Last.
int TfrmWaterDepth::CheckedMethod() const
{
    for (int method = Method::First; method <= Method::Last; ++method) {
        if (Radio(method).isChecked())
            return method;
    }
    return 0;
}

void TfrmWaterDepth::LoadFromProject()
{
    // On each load the subwindow moves to the top edge and keeps its x position.
    if (QWidget* frame = SubWindow())
        frame->move(frame->x(), 0);
    const TProgramData& program = Data();
    // An out-of-range SelectedMethod leaves the radios as they are rather than indexing outside
    // radios_.
    if (program.SelectedMethod >= Method::First && program.SelectedMethod <= Method::Last)
        Radio(program.SelectedMethod).setChecked(true);
    for (int method = Method::First; method <= Method::Last; ++method) {
        Box(method).setChecked(program.MethodTicked(method));
        // Offshore methods are disabled, both radio and box, unless the project's offshore methods
        // are on. Their ticked state is still loaded, so a disabled box can show a tick.
        const bool available = !Method::IsOffshore(method) || Offshore();
        Radio(method).setEnabled(available);
        Box(method).setEnabled(available);
    }
    (program.Loading == Loading::Tension ? optTension_ : optCompression_)->setChecked(true);
    LoadField(*reduction_, program.TensionFactor);
    (program.ClayCondition == ClayCondition::Drained ? optDrain_ : optUndrain_)->setChecked(true);
    (program.TzFactors == TzFactorOption::Factored ? optLow_ : optHigh_)->setChecked(true);
    // A stored option outside the range is clamped so that the index stays within criticalRadios_.
    // A value above UserDepth selects UserDepth, and one below ByDensity selects ByDensity.
    const int option =
        std::clamp(program.CriticalDepthOption, CriticalDepthOption::ByDensity, CriticalDepthOption::UserDepth);
    criticalRadios_[static_cast<std::size_t>(option)]->setChecked(true);
    LoadField(*criticalDepth_, program.UserCriticalDepth);
    // ShowWindows must run last because its rules read every control set above.
    ShowWindows();
}

void TfrmWaterDepth::ShowWindows()
{
    const int checked = CheckedMethod();
    for (int method = Method::First; method <= Method::Last; ++method)
        lsLabels_[static_cast<std::size_t>(method - 1)]->setVisible(method == checked);
    // The load-settlement method is always also a capacity method: whenever a radio is checked,
    // its box is ticked.
    if (checked > 0)
        Box(checked).setChecked(true);

    // The critical-depth radios and note apply only while the USACE box is ticked. The depth field
    // needs both the USACE box and the user-depth radio.
    const bool usace = Box(Method::Usace).isChecked();
    for (QRadioButton* radio : criticalRadios_)
        radio->setEnabled(usace);
    criticalNote_->setEnabled(usace);
    criticalDepth_->SetEnabled(usace && criticalRadios_[CriticalDepthOption::UserDepth]->isChecked());

    // The clay condition also requires the ICP/MTD box to be enabled. A box that stays ticked
    // while offshore methods are off therefore does not enable the drained and undrained radios.
    const bool icp = Box(Method::IcpMtd).isChecked() && Box(Method::IcpMtd).isEnabled();
    optDrain_->setEnabled(icp);
    optUndrain_->setEnabled(icp);

    // The reduction factor applies only when tension loading is chosen and the API RP 2A box is
    // ticked.
    const bool tensionFactor = optTension_->isChecked() && Box(Method::ApiRp2a).isChecked();
    reduction_->SetEnabled(tensionFactor);
    reductionNote_->setEnabled(tensionFactor);
    Modified();
}

void TfrmWaterDepth::MethodRadioClick(int method)
{
    ShowWindows();
    if (Radio(method).isChecked())
        Box(method).setChecked(true);
}

void TfrmWaterDepth::SetAllBoxes(bool ticked)
{
    // When offshore methods are off, their boxes are skipped. Select All does not tick a disabled
    // box, and Clear Selections does not untick one.
    for (int method = Method::First; method <= Method::Last; ++method)
        if (!Method::IsOffshore(method) || Offshore())
            Box(method).setChecked(ticked);
}

void TfrmWaterDepth::Button1Click()
{
    SetAllBoxes(true);
    ShowWindows();
}

void TfrmWaterDepth::Button3Click()
{
    SetAllBoxes(false);
    // After clearing, the box of the checked load-settlement method is ticked again, so that
    // method stays a capacity method.
    if (const int checked = CheckedMethod())
        Box(checked).setChecked(true);
    ShowWindows();
}

void TfrmWaterDepth::CommitToProject()
{
    // This is a full copy of the data taken before anything is stored, so MethodsChanged can
    // compare the old state with the new. It must come before StoreMethods and StoreOptions.
    const TProgramData previous = Data();
    StoreMethods();
    StoreOptions();
    Data().MethodsChanged(previous, Project().Tables());
    UpdateUserColumns();
    // The Pile Material window's enabling rules follow the methods just stored.
    if (TfrmMaterial* material = FindInputWindow<TfrmMaterial>(Host()))
        material->FormActivate();
}

void TfrmWaterDepth::StoreMethods()
{
    TProgramData& program = Data();
    // When no radio is checked, the stored SelectedMethod is kept.
    if (const int checked = CheckedMethod())
        program.SelectedMethod = checked;
    for (int method = Method::First; method <= Method::Last; ++method)
        program.SetMethodTicked(method, Box(method).isChecked());
}

void TfrmWaterDepth::StoreOptions()
{
    TProgramData& program = Data();
    if (optTension_->isChecked()) {
        program.Loading = Loading::Tension;
        // With compression loading the stored factor is always 1, whatever the field holds.
        program.TensionFactor = reduction_->GetNumber();
    } else {
        program.Loading = Loading::Compression;
        program.TensionFactor = 1.0L;
    }
    program.ClayCondition = optUndrain_->isChecked() ? ClayCondition::Undrained : ClayCondition::Drained;
    program.TzFactors = optHigh_->isChecked() ? TzFactorOption::Unfactored : TzFactorOption::Factored;
    // If none of the three radios is checked, the stored option stays unchanged.
    for (int option = CriticalDepthOption::ByDensity; option <= CriticalDepthOption::UserDepth; ++option) {
        if (criticalRadios_[static_cast<std::size_t>(option)]->isChecked())
            program.CriticalDepthOption = option;
    }
    // The user critical depth is stored whichever option is chosen, even while its field is
    // disabled.
    program.UserCriticalDepth = criticalDepth_->GetNumber();
}

void TfrmWaterDepth::UpdateUserColumns()
{
    Host().VisibleOffshoreColumns();
    const TProjectTables& tables = Project().Tables();
    // An editor is opened for each row of table D that has a layer table; rows for which
    // LayerTable returns null are skipped. The sand and clay data editors follow.
    for (int row = 0; row < tables.D().RowCount(); ++row) {
        if (TGridTable* layer = tables.LayerTable(row))
            OpenTableEditor(*layer);
    }
    OpenTableEditor(tables.tblDataSand());
    OpenTableEditor(tables.tblDataClay());
}

} // namespace veldo

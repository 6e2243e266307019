// The main window's menus and toolbar: building them, and the enabling and check
// states set when a menu opens or the project or its results change.
#include "Main.h"

#include "About.h"
#include "Block.h"
#include "CPTOptions.h"
#include "ExportDlg.h"
#include "InputCodes.h"
#include "Messages.h"
#include "Options.h"
#include "PileSide.h"
#include "SoilLayers.h"
#include "TZPrint.h"
#include "Title.h"
#include "ToolIcons.h"
#include "compmeth.h"
#include "cpilepro.h"
#include "nPilePro.h"
#include "pilemat.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <type_traits>

namespace veldo {
namespace {

// Doubles each '&' so Qt shows it as a literal character instead of taking it as a mnemonic
// marker. For example, a title "A&B" becomes "A&&B" and is displayed as "A&B". Window titles and
// recent-file texts pass through here before they become item captions.
QString MenuSafe(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// A menu item that opens an input window (created on first use, then brought forward).
template <class TWindow>
QAction* AddWindowItem(TMainForm& main, QMenu* menu, const QString& name, const QString& caption)
{
    // The item is bound through ConnectCommand, so the active child commits first and a refusal
    // keeps the window from opening. `main` is captured by reference and must outlive the item.
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    main.ConnectCommand(item, [&main] { ShowInputWindow<TWindow>(main); });
    return item;
}

} // namespace

// ---- Enabling and check states ---------------------------------------------------

void TMainForm::UpdatePileShapeControls()
{
    // The menus and toolbar must already be built, because every lookup result is used without a
    // check. For example, with Circular true, DataCircular and SpeedButton14 are enabled,
    // DataNoncircular and SpeedButton15 are disabled, and OptionsCircular is checked.
    Action(QStringLiteral("OptionsCircular"))->setChecked(project_.Data().Circular);
    Action(QStringLiteral("OptionsNonCircular"))->setChecked(!project_.Data().Circular);
    for (const QString& name : {QStringLiteral("DataCircular"), QStringLiteral("SpeedButton14")})
        Action(name)->setEnabled(project_.Data().Circular);
    for (const QString& name : {QStringLiteral("DataNoncircular"), QStringLiteral("SpeedButton15")})
        Action(name)->setEnabled(!project_.Data().Circular);
    FreeOtherShapeWindow(*this);
}

// Fills the fixed pool of hidden items from BuildWindowMenu with the MDI children's titles, in
// subWindowList order. Items past the child count are hidden. For example, with 3 children, items
// 0–2 show titles and the rest stay hidden. Children beyond the pool size get no item.
void TMainForm::WindowMenuClick()
{
    // The active input window commits without a message before the list is read; a refusing window
    // stays as it is.
    CommitActiveChildQuietly();
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    for (int i = 0; i < static_cast<int>(windowItems_.size()); ++i) {
        QAction* item = windowItems_[static_cast<std::size_t>(i)];
        const bool shown = i < children.size();
        item->setVisible(shown);
        if (shown)
            item->setText(MenuSafe(children[i]->windowTitle()));
    }
    // The separator under Cascade/Arrange Icons shows only when at least one child exists.
    windowSeparator_->setVisible(!children.isEmpty());
}

// Uses the same pool scheme as the Window menu, for the recent-file items made in BuildFileMenu
// (TRecentFiles::Capacity of them). An item is shown only when its index is below the current list
// count.
void TMainForm::FileMenuClick()
{
    CommitActiveChildQuietly();
    // The current folder is read once and passed to every entry's menu text.
    const QString current = QDir::currentPath();
    for (int i = 0; i < static_cast<int>(recentItems_.size()); ++i) {
        QAction* item = recentItems_[static_cast<std::size_t>(i)];
        const bool shown = i < recent_.Count();
        item->setVisible(shown);
        if (shown)
            item->setText(MenuSafe(recent_.MenuText(i, current)));
    }
    recentSeparator_->setVisible(recent_.Count() > 0);
}

void TMainForm::DataMenuClick()
{
    // Opening the Data menu refreshes which of the two pile-section items is enabled, after the
    // quiet commit.
    CommitActiveChildQuietly();
    UpdatePileShapeControls();
}

void TMainForm::OptionsMenuClick()
{
    CommitActiveChildQuietly();
    // The check mark only mirrors the data; clicking the item opens its window rather than
    // toggling the flag. The next opening resets the check.
    Action(QStringLiteral("OptionsPrintTz"))->setChecked(project_.Data().PrintTzAtDepths == Flag::On);
}

// This submenu opens from the Options menu, whose handler has already done the quiet commit, so
// none is done here. A unit code matching neither constant leaves both items unchecked.
void TMainForm::UnitsMenuClick()
{
    Action(QStringLiteral("OptionsEnglish"))->setChecked(project_.Data().UnitSystem == UnitSystem::English);
    Action(QStringLiteral("OptionsSI"))->setChecked(project_.Data().UnitSystem == UnitSystem::SI);
}

void TMainForm::PileShapeMenuClick() { UpdatePileShapeControls(); }

// Each editor item is enabled only when the file it would open exists. An untitled project whose
// path is not an existing file therefore disables Edit Input Text. CompRun and the soil-view item
// are left untouched.
void TMainForm::ComputationMenuClick()
{
    CommitActiveChildQuietly();
    Action(QStringLiteral("CompEditInput"))->setEnabled(QFileInfo(project_.Data().ProjectPath).isFile());
    Action(QStringLiteral("CompEditNotes"))->setEnabled(CompanionExists(QStringLiteral(".vd7r")));
    Action(QStringLiteral("CompEditOutput"))->setEnabled(CompanionExists(QStringLiteral(".vd7o")));
    Action(QStringLiteral("CompEditGrlweap"))->setEnabled(CompanionExists(QStringLiteral(".gwi")));
}

// Recomputes the plot items each time the menu opens, since the plot-data file may have gone since
// results were read.
void TMainForm::GraphicsMenuClick() { EnableGraphicsItems(ResultsAvailable()); }

// Enables every plot item and Export to `available` first, then turns off the ones the data rules
// out. The overrides must come after the blanket enable, or they would be undone. For example,
// with results available and non-compression loading, the Tip and Qw plots stay disabled while the
// others are enabled.
void TMainForm::EnableGraphicsItems(bool available)
{
    for (QAction* item : graphItems_)
        item->setEnabled(available);
    Action(QStringLiteral("GraphExport"))->setEnabled(available);
    if (project_.Data().PrintTzAtDepths == Flag::Off)
        graphItems_[static_cast<std::size_t>(TResultPlot::ExtraTZ)]->setEnabled(false);
    if (project_.Data().Loading != Loading::Compression) {
        graphItems_[static_cast<std::size_t>(TResultPlot::Tip)]->setEnabled(false);
        graphItems_[static_cast<std::size_t>(TResultPlot::Qw)]->setEnabled(false);
    }
}

// Toolbar buttons 8, 9, 10 and 16 are the plot buttons (Combined, t-z, Q-s, Total) from
// BuildToolBar. They follow the same availability rule as the menu items but take none of the
// data-based exclusions.
void TMainForm::CheckSpeedButtons()
{
    const bool available = ResultsAvailable();
    for (int number : {8, 9, 10, 16})
        Action(QStringLiteral("SpeedButton%1").arg(number))->setEnabled(available);
    EnableGraphicsItems(available);
}

// ---- Building the menus and toolbar ------------------------------------------------

QAction* TMainForm::Action(const QString& name) const { return findChild<QAction*>(name); }

// findChild searches all descendants by object name and returns nullptr when none matches, so
// names must be unique across menus and toolbar.
QMenu* TMainForm::Menu(const QString& name) const { return findChild<QMenu*>(name); }

// A null `onShow` adds the menu with no opening handler. Otherwise the handler runs on aboutToShow
// through ConnectReportingErrors.
QMenu* TMainForm::AddMenu(const QString& name, const QString& caption, void (TMainForm::*onShow)())
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    if (onShow)
        ConnectReportingErrors(menu, &QMenu::aboutToShow, this, onShow);
    return menu;
}

// Menus bind the command itself (e.g. NewFile), not its ...Click wrapper, because ConnectCommand
// already commits the active child once. Binding the wrapper would commit twice.
QAction* TMainForm::AddItem(QMenu* menu, const QString& name, const QString& caption, void (TMainForm::*handler)())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    ConnectCommand(item, [this, handler] { (this->*handler)(); });
    return item;
}

// Not connected to any command and disabled at creation; nothing shown here enables it again.
QAction* TMainForm::AddAbsentItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setEnabled(false);
    return item;
}

// The call order fixes the menu-bar order from left to right.
void TMainForm::BuildMenus()
{
    BuildFileMenu();
    BuildDataMenu();
    BuildOptionsMenu();
    BuildComputationMenu();
    BuildGraphicsMenu();
    BuildWindowMenu();
    BuildHelpMenu();
}

// Save and Save As are bound through lambdas because SaveFile and SaveFileAs return bool, which
// AddItem's void member pointer cannot take.
void TMainForm::BuildFileMenu()
{
    QMenu* file = AddMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"), &TMainForm::FileMenuClick);
    AddItem(file, QStringLiteral("FileNew"), QStringLiteral("&New"), &TMainForm::NewFile);
    AddItem(file, QStringLiteral("FileOpen"), QStringLiteral("&Open..."), &TMainForm::OpenFile);
    QAction* save = file->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("FileSave"));
    ConnectCommand(save, [this] { SaveFile(); });
    QAction* saveAs = file->addAction(QStringLiteral("Save &As..."));
    saveAs->setObjectName(QStringLiteral("FileSaveAs"));
    ConnectCommand(saveAs, [this] { SaveFileAs(); });
    // The separator and the recent items start hidden; FileMenuClick shows as many as the list
    // holds.
    recentSeparator_ = file->addSeparator();
    recentSeparator_->setVisible(false);
    for (int i = 0; i < TRecentFiles::Capacity; ++i) {
        QAction* item = file->addAction(QString());
        item->setObjectName(QStringLiteral("FileRecent%1").arg(i + 1));
        item->setVisible(false);
        // The index is captured by value. OpenRecentFile checks it against the list count at click
        // time, so a list that shrank only makes the click do nothing.
        ConnectCommand(item, [this, i] { OpenRecentFile(i); });
        recentItems_.push_back(item);
    }
    file->addSeparator();
    AddItem(file, QStringLiteral("FileExit"), QStringLiteral("E&xit"), &TMainForm::FileExitClick);
}

void TMainForm::BuildDataMenu()
{
    // DataSoilTable runs ShowSoilLayerTable, while DataSoilLayers opens the TDlgSoilLayers window.
    // The two captions differ only in their mnemonic letter.
    QMenu* menu = AddMenu(QStringLiteral("DataMenu"), QStringLiteral("Da&ta"), &TMainForm::DataMenuClick);
    AddWindowItem<TdlgTitle>(*this, menu, QStringLiteral("DataTitle"), QStringLiteral("&Title"));
    AddWindowItem<TfrmWaterDepth>(*this, menu, QStringLiteral("DataMethods"), QStringLiteral("Computational &Method"));
    AddWindowItem<TfrmMaterial>(*this, menu, QStringLiteral("DataMaterial"), QStringLiteral("&Pile Material"));
    AddWindowItem<TfrmShaftpeneta>(*this, menu, QStringLiteral("DataCircular"),
                                   QStringLiteral("&Circular-Section Pile"));
    AddWindowItem<TfrmNCsection>(*this, menu, QStringLiteral("DataNoncircular"),
                                 QStringLiteral("&Noncircular-Section Pile"));
    AddItem(menu, QStringLiteral("DataSoilTable"), QStringLiteral("Soil &Layers"), &TMainForm::ShowSoilLayerTable);
    AddWindowItem<TDlgSoilLayers>(*this, menu, QStringLiteral("DataSoilLayers"), QStringLiteral("Soi&l Layers"));
    AddWindowItem<TDlgInputMotion>(*this, menu, QStringLiteral("DataCpt"),
                                   QStringLiteral("CPT Data File (optional for cone-based method)"));
}

void TMainForm::BuildOptionsMenu()
{
    QMenu* options = AddMenu(QStringLiteral("OptionsMenu"), QStringLiteral("Options"), &TMainForm::OptionsMenuClick);
    QMenu* units = options->addMenu(QStringLiteral("&Units"));
    units->setObjectName(QStringLiteral("UnitsMenu"));
    ConnectReportingErrors(units, &QMenu::aboutToShow, this, &TMainForm::UnitsMenuClick);
    // The group is parented to this window and is exclusive by default, so checking one unit item
    // unchecks the other.
    auto* unitGroup = new QActionGroup(this);
    // A local record keeps each unit's code, object name and caption together. The narrow strings
    // are converted with fromLatin1.
    struct TUnitItem {
        int code;
        const char* name;
        const char* caption;
    };
    for (const TUnitItem& unit : {TUnitItem{UnitSystem::English, "OptionsEnglish", "&English Units (kips, ft, in)"},
                                  TUnitItem{UnitSystem::SI, "OptionsSI", "&S.I. Units (kN, m, mm)"}}) {
        QAction* item = units->addAction(QString::fromLatin1(unit.caption));
        item->setObjectName(QString::fromLatin1(unit.name));
        item->setCheckable(true);
        unitGroup->addAction(item);
        // The code is copied into the lambda. ChangeUnits returns early when it equals the
        // project's current system, so choosing the checked item changes nothing.
        ConnectCommand(item, [this, code = unit.code] { ChangeUnits(code); });
    }

    QMenu* shape = options->addMenu(QStringLiteral("Pile &Shape"));
    shape->setObjectName(QStringLiteral("PileShapeMenu"));
    ConnectReportingErrors(shape, &QMenu::aboutToShow, this, &TMainForm::PileShapeMenuClick);
    auto* shapeGroup = new QActionGroup(this);
    // Uses the same pattern for the pile shape. ChangePileShape marks the project modified only
    // when the value actually changes, but refreshes the controls either way.
    for (const bool circular : {true, false}) {
        QAction* item = shape->addAction(circular ? QStringLiteral("Circular") : QStringLiteral("Non-Circular"));
        item->setObjectName(circular ? QStringLiteral("OptionsCircular") : QStringLiteral("OptionsNonCircular"));
        item->setCheckable(true);
        shapeGroup->addAction(item);
        ConnectCommand(item, [this, circular] { ChangePileShape(circular); });
    }

    AddWindowItem<TDlgBlock>(*this, options, QStringLiteral("OptionsCriticalDepth"),
                             QStringLiteral("Critical Depth Used by US ARMY Method"));
    // Checkable only so OptionsMenuClick can show the project's flag; triggering it opens
    // TDlgTZPrint.
    AddWindowItem<TDlgTZPrint>(*this, options, QStringLiteral("OptionsPrintTz"),
                               QStringLiteral("Print t-z Curves at Additional Depths "))
        ->setCheckable(true);
    AddWindowItem<TDlgOptions>(*this, options, QStringLiteral("OptionsControl"), QStringLiteral("Control &Options"));
}

void TMainForm::BuildComputationMenu()
{
    QMenu* comp =
        AddMenu(QStringLiteral("ComputationMenu"), QStringLiteral("&Computation"), &TMainForm::ComputationMenuClick);
    AddItem(comp, QStringLiteral("CompRun"), QStringLiteral("&Run Analysis"), &TMainForm::RunAnalysis);
    AddItem(comp, QStringLiteral("CompEditInput"), QStringLiteral("Edit &Input Text"), &TMainForm::EditInputText);
    AddItem(comp, QStringLiteral("CompEditNotes"), QStringLiteral("Edit &Processor-Run Notes"),
            &TMainForm::EditRunNotes);
    AddItem(comp, QStringLiteral("CompEditOutput"), QStringLiteral("Edit &Output Text"), &TMainForm::EditOutputText);
    AddWindowItem<TDlgSideView>(*this, comp, QStringLiteral("CompViewSoil"),
                                QStringLiteral("&View Soil Layer Coordinates"));
    AddItem(comp, QStringLiteral("CompEditGrlweap"), QStringLiteral("Edit GRLWeap Data File"),
            &TMainForm::EditWaveEquationFile);
}

void TMainForm::BuildGraphicsMenu()
{
    QMenu* graphics =
        AddMenu(QStringLiteral("GraphicsMenu"), QStringLiteral("&Graphics"), &TMainForm::GraphicsMenuClick);
    // In the order of TResultPlot.
    const std::array<std::pair<const char*, const char*>, ResultPlotCount> items{{
        {"GraphUSkin", "Unit Skin Friction vs Depth"},
        {"GraphSkin", "Accumulated &Skin Friction vs Depth"},
        {"GraphTip", "&Tip Resistance vs Depth"},
        {"GraphTotal", "Total &Capacity vs Depth"},
        {"GraphLoad", "Load &Distribution"},
        {"GraphCombine", "Combined &Plot"},
        {"GraphAxial", "&Axial Load vs Settlement"},
        {"GraphTZ", "Internally-Generated t-z Curves"},
        {"GraphExtraTZ", "Extra t-z curves at User Specified Depths"},
        {"GraphQw", "Internally-Generated Q-w Curve"},
    }};
    for (int i = 0; i < ResultPlotCount; ++i) {
        const auto& [name, caption] = items[static_cast<std::size_t>(i)];
        QAction* item = graphics->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        // Plot items start disabled until results are read and the menu or CheckSpeedButtons
        // enables them.
        item->setEnabled(false);
        const auto which = static_cast<TResultPlot>(i);
        ConnectCommand(item, [this, which] { ShowPlot(which); });
        graphItems_[static_cast<std::size_t>(i)] = item;
    }
    graphics->addSeparator();
    QAction* exportItem = graphics->addAction(QStringLiteral("Export Plots to Excel"));
    exportItem->setObjectName(QStringLiteral("GraphExport"));
    exportItem->setEnabled(false);
    // Calls GraphicsMenuClick first so the enabled states match the current results and options.
    // It then passes that snapshot, with the .xlsx companion path, to the export dialog.
    ConnectCommand(exportItem, [this] {
        GraphicsMenuClick();
        std::array<bool, ResultPlotCount> available{};
        for (std::size_t i = 0; i < graphItems_.size(); ++i)
            available[i] = graphItems_[i]->isEnabled();
        ExecExportDialog(*this, *plots_, shell_, available, Companion(QStringLiteral(".xlsx")));
    });
}

void TMainForm::BuildWindowMenu()
{
    QMenu* window = AddMenu(QStringLiteral("WindowMenu"), QStringLiteral("&Window"), &TMainForm::WindowMenuClick);
    AddItem(window, QStringLiteral("WindowCascade"), QStringLiteral("&Cascade"), &TMainForm::CascadeClick);
    AddItem(window, QStringLiteral("WindowArrange"), QStringLiteral("&Arrange Icons"), &TMainForm::ArrangeIconsClick);
    windowSeparator_ = window->addSeparator();
    windowSeparator_->setVisible(false);
    // A fixed pool of items built once; WindowMenuClick fills or hides them each time the menu
    // opens.
    constexpr int WindowItems = 50;
    for (int i = 0; i < WindowItems; ++i) {
        QAction* item = window->addAction(QString());
        item->setObjectName(QStringLiteral("WindowChild%1").arg(i));
        item->setVisible(false);
        // The child is looked up by index when clicked, since children may have closed since the
        // menu was filled. The range check skips a stale index. showNormal restores a minimized or
        // maximized child before it is activated.
        ConnectCommand(item, [this, i] {
            const QList<QMdiSubWindow*> children = mdi_->subWindowList();
            if (i < children.size()) {
                children[i]->showNormal();
                mdi_->setActiveSubWindow(children[i]);
            }
        });
        windowItems_.push_back(item);
    }
}

// The Help menu only commits the active child quietly; its items need no enabling.
void TMainForm::HelpMenuClick() { CommitActiveChildQuietly(); }

void TMainForm::BuildHelpMenu()
{
    QMenu* help = AddMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"), &TMainForm::HelpMenuClick);
    AddItem(help, QStringLiteral("HelpContents"), QStringLiteral("&Contents"), &TMainForm::HelpContentsClick);
    AddItem(help, QStringLiteral("HelpUsersManual"), QStringLiteral("User's Manual"), &TMainForm::UsersManualClick);
    AddItem(help, QStringLiteral("HelpTechnicalManual"), QStringLiteral("Technical Manual"),
            &TMainForm::TechnicalManualClick);
    QAction* about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("HelpAbout"));
    // The About box is modal and lives on the stack, so it is destroyed when exec returns.
    ConnectCommand(about, [this] {
        TAboutBox box(shell_, AboutLinks(settings_), this);
        box.exec();
    });
    AddItem(help, QStringLiteral("HelpUpdates"), QStringLiteral("Check for Updates"), &TMainForm::CheckUpdatesClick);
}

// Finds the toolbar by object name, so BuildToolBar must name it before the first button. The
// handler type is chosen at compile time: nullptr gives a disabled button with no command, a
// member pointer is wrapped to run on this, and any other callable goes to ConnectCommand as is.
template <class Handler>
QAction* TMainForm::AddButton(int number, const QString& text, const QString& hint, Handler handler)
{
    QToolBar* bar = findChild<QToolBar*>(QStringLiteral("ToolBar"));
    QAction* button = bar->addAction(text);
    // The SpeedButtonN name is what UpdatePileShapeControls and CheckSpeedButtons look up, and the
    // number also picks the icon.
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(ToolIcon(number));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    if constexpr (std::is_same_v<Handler, std::nullptr_t>)
        button->setEnabled(false); // its window does not exist in the program
    else if constexpr (std::is_member_function_pointer_v<Handler>)
        ConnectCommand(button, [this, handler] { (this->*handler)(); });
    else
        ConnectCommand(button, handler);
    return button;
}

void TMainForm::BuildToolBar()
{
    // The bar is created and named here, before any AddButton call, and is fixed in place.
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    // As with the menus, buttons bind the commands, not the ...Click wrappers, since
    // ConnectCommand already commits the active child once.
    AddButton(1, QStringLiteral("Open"), QStringLiteral("Open File"), &TMainForm::OpenFile);
    AddButton(2, QStringLiteral("New"), QStringLiteral("New File"), &TMainForm::NewFile);
    AddButton(3, QStringLiteral("Save"), QStringLiteral("Save File"), [this] { SaveFile(); });
    AddButton(4, QStringLiteral("Run"), QStringLiteral("Run Data File"), &TMainForm::RunAnalysis);
    AddButton(5, QStringLiteral("Output"), QStringLiteral("View Output"), &TMainForm::EditOutputText);
    AddButton(6, QStringLiteral("Profile"), QStringLiteral("View Soil Profile"),
              [this] { ShowInputWindow<TDlgSideView>(*this); });
    AddButton(7, QStringLiteral("Soil"), QStringLiteral("Soil layer Data"),
              [this] { ShowInputWindow<TDlgSoilLayers>(*this); });
    AddButton(8, QStringLiteral("Combined"), QStringLiteral("Combined Plot"),
              [this] { ShowPlot(TResultPlot::Combine); });
    AddButton(9, QStringLiteral("t-z"), QStringLiteral("t-z Curves"), [this] { ShowPlot(TResultPlot::TZcurves); });
    AddButton(10, QStringLiteral("Q-s"), QStringLiteral("Load vs. Settlement"),
              [this] { ShowPlot(TResultPlot::Axial); });
    AddButton(11, QStringLiteral("Title"), QStringLiteral("Title"), [this] { ShowInputWindow<TdlgTitle>(*this); });
    AddButton(12, QStringLiteral("Method"), QStringLiteral("Computational Method"),
              [this] { ShowInputWindow<TfrmWaterDepth>(*this); });
    AddButton(13, QStringLiteral("Material"), QStringLiteral("Pile Material"),
              [this] { ShowInputWindow<TfrmMaterial>(*this); });
    AddButton(14, QStringLiteral("Circular"), QStringLiteral("Circular Section"),
              [this] { ShowInputWindow<TfrmShaftpeneta>(*this); });
    AddButton(15, QStringLiteral("Non-Circ."), QStringLiteral("Non-Circular"),
              [this] { ShowInputWindow<TfrmNCsection>(*this); });
    AddButton(16, QStringLiteral("Total"), QStringLiteral("Total Capacity"), [this] { ShowPlot(TResultPlot::Total); });
}

} // namespace veldo

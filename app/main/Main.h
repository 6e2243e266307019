// The program's MDI frame window: the open project with its tables and result
// plots, the file commands, the recent-file list, dropped files, the settings,
// the menus and toolbar, the analysis run and the launchers.
// Defined by role in Main.cpp (construction, settings, the project, saving),
// MainMenus.cpp, MainCommands.cpp and MainWindows.cpp (the children and their commit).
#pragma once

#include "AnalysisRun.h"
#include "DataUnit.h"
#include "InputHost.h"
#include "MainSettings.h"
#include "PlotResults.h"
#include "Project.h"
#include "ProjectLock.h"
#include "RecentFiles.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;

namespace veldo {

class IFileDialogs;
class IShell;

// What the main window takes from its surroundings; tests replace each part.
struct TMainFormOptions {
    QString settingsFile;                // empty: the user's settings
    QString programDir;                  // empty: the folder of the running program
    QStringList arguments;               // command-line arguments after the program name
    IFileDialogs* fileDialogs = nullptr; // nullptr: the standard dialogs
    IShell* shell = nullptr;             // nullptr: the desktop
};

class TMainForm : public QMainWindow, public IAnalysisHost, public IInputHost {
    Q_OBJECT
public:
    explicit TMainForm(TMainFormOptions options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    static const QString DefaultExtension; // "vd7d"
    static const QString OpenFilter;
    static const QString SaveFilter;
    static const QString SaveChangesText; // "Do you want to save any changes?"

    // ---- The project -----------------------------------------------------------
    TProject& Project() override { return project_; }
    TProgramData& Data() { return project_.Data(); }
    const TProgramData& Data() const { return project_.Data(); }
    TProjectTables& Tables() const { return project_.Tables(); }
    TResultPlots& Plots() const { return *plots_; }
    QMdiArea* MdiArea() const override { return mdi_; }

    // The modified flag, or true when any grid table reports a change.
    bool IsModified() const;
    // Setting false also clears the change state of every grid table.
    void SetModified(bool value);
    bool ResultsFlag() const { return results_; }
    const QString& EditorPath() const override { return editorPath_; }
    // Kept for the program run; written to the settings with the others.
    void SetEditorPath(const QString& path) override { editorPath_ = path; }
    // What starts the editor and opens documents (tests record it).
    IShell& Shell() const override { return shell_; }
    const TRecentFiles& RecentFiles() const { return recent_; }

    // The project file's name for the caption: a ".vd7d" name loses everything
    // from its first "."; a name longer than one character starts in upper case.
    static QString CaptionFileName(const QString& projectPath);
    QString CaptionFileName() const { return CaptionFileName(project_.Data().ProjectPath); }

    // Asks "Do you want to save any changes?" when modified. False on Cancel, on
    // Yes when the save is cancelled or fails; true otherwise. The command that asks
    // has committed the active child.
    bool QuerySaveChanges();
    // Reads a project into a new object; on success it replaces the open one.
    // A file that cannot be opened at all leaves the open project as it was.
    bool OpenFileName(const QString& path, int generation);
    void UpdatePrevFile(const QString& path);
    // Commits what the active child window (an input window or a table editor) shows,
    // before a command acts; false when it refuses an entry (after its one message,
    // with the focus on the entry), and then the command must not act.
    bool DeactivateActiveChild();
    // Runs a command of a menu item or toolbar button: the active child commits first
    // and a refusal stops the command. Every menu item and toolbar button goes
    // through here.
    void RunCommand(const std::function<void()>& command);
    // Binds a menu item or toolbar button to a command run through RunCommand.
    void ConnectCommand(QAction* action, std::function<void()> command);
    // Before a menu opens: the active input window commits when it can do so without
    // a message; otherwise it is left as it is, and the command chosen says why.
    void CommitActiveChildQuietly();
    void HelpMenuClick();
    void CloseAllChildren();
    void UpdatePileShapeControls() override;
    void VisibleOffshoreColumns() override;
    void CheckSpeedButtons() override;

    // ---- Commands (menus and toolbar) -----------------------------------------
    // Each commits the active child first and does nothing when it refuses; a menu
    // item or toolbar button runs the same command after RunCommand's one commit.
    void FileNewClick();
    void FileOpenClick();
    bool FileSaveClick();
    bool FileSaveAsClick();
    void FileExitClick();
    void RecentFileClick(int index);
    // A file dropped on the window.
    void FileDropped(const QString& path);
    void UnitsClick(int code);
    void PileShapeClick(bool circular);
    void SoilLayerTableClick();
    void CompRunClick();
    void EditInputTextClick();
    void EditRunNotesClick();
    void EditOutputTextClick();
    void EditWaveEquationFileClick();
    void ShowResultPlot(TResultPlot which);
    void HelpContentsClick();
    void UsersManualClick();
    void TechnicalManualClick();
    void CheckUpdatesClick();
    void CascadeClick();
    void ArrangeIconsClick();

    // ---- Menu opening (enabling and check states) -----------------------------
    void FileMenuClick();
    void DataMenuClick();
    void OptionsMenuClick();
    void UnitsMenuClick();
    void PileShapeMenuClick();
    void ComputationMenuClick();
    void GraphicsMenuClick();
    void WindowMenuClick();

    // A menu item or toolbar button by object name (e.g. "FileNew", "SpeedButton4").
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;

    // ---- IAnalysisHost ----------------------------------------------------------
    TSaveResult SaveForRun() override;
    std::filesystem::path ProjectPath() const override;
    TValidationData ValidationData() const override;
    bool ReadPlotFile(const std::filesystem::path& plotFile, bool showMessages) override;
    void SetResultsFlag(bool results) override;
    void CloseInputWindows() override;
    void CloseResultPlots() override;
    QString SaveErrorDetail() const override { return saveError_; }
    // Writes the GRLWeap input file beside the project.
    void WriteWaveEquationFile() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Becoming active recomputes the result controls (a plot-data file may be gone).
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // First show: settings, command-line project, caption.
    void FormShow();
    void ReadSettings();
    void WriteSettings() const;
    void OpenCommandLineProject();
    void InstallProject(TProgramData data, std::unique_ptr<TProjectTables> tables);
    void NewDefaultProject();
    // Opens by extension: ".vd7d" generation 1, ".vd6d" 2, others nothing.
    void OpenByExtension(const QString& path);
    void AfterProjectChange();
    void UpdateCaption();
    // Where file dialogs start before any folder was used (DialogFolders.h).
    void UpdateProjectFolder() const;
    bool NeedsSaveAs() const;
    TSaveResult SaveAs();
    // Writes the project; a project that was modified loses its results (flag off,
    // result plots closed).
    TSaveResult SaveToProjectPath();
    void DiscardResults();
    // False when the project file was changed by another program since it was read or
    // written and the user answers No to overwriting it.
    bool OverwriteAccepted(const std::filesystem::path& project) const;
    // Takes the lock of `project` into `lock` unless this window holds it; false,
    // with the message, when another program holds it.
    bool TakeLockOf(const std::filesystem::path& project, TProjectLock& lock) const;
    bool PlotFileExists() const;
    // The one rule of the Graphics items and the toolbar's plot buttons: results
    // read and their plot-data file still there.
    bool ResultsAvailable() const;
    void EnableGraphicsItems(bool available);
    bool CompanionExists(const QString& extension) const;
    QString Companion(const QString& extension) const;
    void EditCompanion(const QString& extension);

    // The commands of the menus and toolbar, run once the active child has committed.
    bool SaveFile();
    bool SaveFileAs();
    void NewFile();
    void OpenFile();
    void OpenRecentFile(int index);
    void ChangeUnits(int code);
    void ChangePileShape(bool circular);
    void ShowSoilLayerTable();
    void RunAnalysis();
    void EditInputText();
    void EditRunNotes();
    void EditOutputText();
    void EditWaveEquationFile();
    void ShowPlot(TResultPlot which);

    void BuildMenus();
    void BuildFileMenu();
    void BuildDataMenu();
    void BuildOptionsMenu();
    void BuildComputationMenu();
    void BuildGraphicsMenu();
    void BuildWindowMenu();
    void BuildHelpMenu();
    void BuildToolBar();
    QMenu* AddMenu(const QString& name, const QString& caption, void (TMainForm::*onShow)());
    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, void (TMainForm::*handler)());
    // An item whose window does not exist in the program: shown, never enabled.
    QAction* AddAbsentItem(QMenu* menu, const QString& name, const QString& caption);
    template <class Handler> QAction* AddButton(int number, const QString& text, const QString& hint, Handler handler);

    TMainFormOptions options_;
    TMainSettings settings_;
    IFileDialogs& dialogs_;
    IShell& shell_;
    QString programDir_;
    QString editorPath_;
    TRecentFiles recent_;

    TProject project_;
    TResultPlots* plots_ = nullptr; // child of this window
    QMdiArea* mdi_ = nullptr;       // central widget

    TProjectLock projectLock_;               // kept while the project is open under its name
    std::optional<TFileStamp> projectStamp_; // the project file as last read or written

    QString saveError_;      // file and reason of the last failed save
    QString partlyReadFrom_; // the file an untitled, partly read project came from

    bool results_ = false;
    bool shown_ = false;

    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recentItems_;
    QAction* windowSeparator_ = nullptr;
    std::vector<QAction*> windowItems_;
    std::array<QAction*, ResultPlotCount> graphItems_{};
};

} // namespace veldo

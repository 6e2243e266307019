#include "AnalysisRun.h"

#include "FilePaths.h"
#include "InputCodes.h"
#include "Messages.h"
#include "SafeWrite.h"
#include "dynlib.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace veldo {

namespace {

const QString CR = QStringLiteral("\r");
// Wait cursor for the life of the object (only where a GUI application runs).
class TWaitCursor {
public:
    TWaitCursor() : active_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (active_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TWaitCursor()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool active_;
};

// The engine library of the run in progress; one analysis at a time.
std::optional<TDynamicLibrary>& engineLibrary()
{
    static std::optional<TDynamicLibrary> library;
    return library;
}

// Releases the engine library when the run leaves, however it leaves.
class TEngineBinding {
public:
    TEngineBinding() { engineLibrary().emplace(); }
    ~TEngineBinding() { engineLibrary().reset(); }
    TEngineBinding(const TEngineBinding&) = delete;
    TEngineBinding& operator=(const TEngineBinding&) = delete;

    TDynamicLibrary& Library() { return *engineLibrary(); }
};

using TEngineEntry = int (*)(int);

void removeFile(const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

QString cannotStart(const std::filesystem::path& path, const QString& reason)
{
    return CannotStartText + CR + PathText(path) + CR + reason;
}

QString systemReason(int error) { return QString::fromStdString(SystemErrorText(error)); }

std::vector<std::string> reportLines(const std::filesystem::path& report)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(report, ec)) // a pipe would block the program
        return {};
    std::ifstream in(report, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// True when the tables reach the pile tip or the user runs all the same.
bool tablesReachTipOrAccepted(const TValidationData& input)
{
    const QString question = TipNotInTablesQuestion(input);
    return question.isEmpty() || Messages().Question(question, TQuestionButtons::YesNo) == TMessageAnswer::Yes;
}

// True when no sand layer lacks Nq or the user runs all the same.
bool nqGivenOrAccepted(const TValidationData& input)
{
    const QString question = NqMissingQuestion(input);
    return question.isEmpty() || Messages().Question(question, TQuestionButtons::YesNo) == TMessageAnswer::Yes;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

} // namespace

bool ValidateInput(const TValidationData& data)
{
    const QStringList problems = InputProblems(data);
    for (const QString& problem : problems)
        Messages().Warning(problem);
    return problems.isEmpty();
}

// ---- Files of a run -----------------------------------------------------------

TRunPaths TRunPaths::ForProject(const std::filesystem::path& projectPath)
{
    auto with = [&projectPath](const char* extension) {
        std::filesystem::path p = projectPath;
        return p.replace_extension(extension);
    };
    return {projectPath, with(".vd7o"), with(".vd7p"), with(".cpt")};
}

bool WriteHandOverFile(const std::filesystem::path& file, const TRunPaths& paths)
{
    // The version, two reserved lines and a reserved integer, then the four paths.
    std::string text = std::string(VersionText) + "\n\n\n0\n";
    for (const std::filesystem::path* p : {&paths.project, &paths.report, &paths.plotData, &paths.cpt})
        text += p->string() + '\n';
    return !WriteFilesTogether({{file, text}});
}

QString RunPathProblem(const TRunPaths& paths)
{
    // The hand-over file holds one path a line: a line break would make its lines name other files.
    const auto hasControl = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    };
    for (const std::filesystem::path* p : {&paths.project, &paths.report, &paths.plotData, &paths.cpt}) {
        if (p->string().size() > MaxEnginePathBytes)
            return cannotStart(*p, PathTooLongText);
        if (hasControl(p->string()))
            return cannotStart(*p, MessageText(TMsg::PathControlCharacter));
    }
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path* p : {&paths.report, &paths.plotData}) {
        const std::filesystem::path folder = p->parent_path();
        if (std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        folders.push_back(folder);
        if (const QString reason = FolderWriteProblem(folder); !reason.isEmpty())
            return cannotStart(folder, reason);
    }
    return {};
}

QString FolderWriteProblem(const std::filesystem::path& folder)
{
    const std::filesystem::path probe = TemporaryPathBeside(folder / ".veldo-run");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemReason(errno);
    // A full disk may still make an empty file, but refuses its contents.
    constexpr std::size_t ProbeBytes = 512;
    const std::array<char, ProbeBytes> bytes{};
    int error = 0;
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        error = errno != 0 ? errno : ENOSPC;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    ::unlink(probe.c_str());
    return error != 0 ? systemReason(error) : QString();
}

QString RemoveStaleOutputs(const TRunPaths& paths)
{
    std::filesystem::path gwi = paths.project;
    const std::filesystem::path& waveEquation = gwi.replace_extension(".gwi");
    QString problem; // the first file that stays; the others go all the same
    for (const std::filesystem::path* p : {&paths.report, &paths.plotData, &waveEquation})
        if (::unlink(p->c_str()) != 0 && errno != ENOENT && problem.isEmpty())
            problem = cannotStart(*p, systemReason(errno));
    return problem;
}

std::vector<QString> ReportFinalBlock(const std::filesystem::path& report)
{
    const std::vector<std::string> lines = reportLines(report);
    std::size_t end = lines.size();
    while (end > 0 && blank(lines[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && !blank(lines[begin - 1]))
        --begin;
    if (begin == end || begin < 2 || !blank(lines[begin - 2]))
        return {};
    std::vector<QString> block;
    for (std::size_t i = begin; i < end; ++i)
        block.push_back(QString::fromUtf8(lines[i]).trimmed());
    return block;
}

namespace {

// EngineStopMessage() from the report's final block, already read.
QString engineStopMessage(int status, const std::filesystem::path& report, const std::vector<QString>& block)
{
    if (block.empty())
        return Msg(TMsg::NoReport, PathText(report));
    QString message = status == RunStatus::Stopped ? StoppedOnCheckText : FilesFailedText;
    for (const QString& line : block)
        message += CR + line;
    return message;
}

} // namespace

QString EngineStopMessage(int status, const std::filesystem::path& report)
{
    return engineStopMessage(status, report, ReportFinalBlock(report));
}

QString InitializeFailedMessage(const std::filesystem::path& library, const std::string& loaderText)
{
    // The loader names the file before its reason: the path is given once.
    const std::string prefix = library.string() + ": ";
    const std::string reason = loaderText.starts_with(prefix) ? loaderText.substr(prefix.size()) : loaderText;
    return InitializeFailedText + CR + PathText(library) + QStringLiteral(": ") + QString::fromLocal8Bit(reason);
}

QString SavingErrorMessage(const QString& detail)
{
    return detail.isEmpty() ? SavingErrorText : SavingErrorText + CR + detail;
}

// ---- Scoped guards ------------------------------------------------------------

TNumericLocaleGuard::TNumericLocaleGuard()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = current ? current : "C";
    std::setlocale(LC_NUMERIC, "C");
}

TNumericLocaleGuard::~TNumericLocaleGuard() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

TCurrentDirGuard::TCurrentDirGuard(const std::filesystem::path& folder)
{
    std::error_code ec;
    previous_ = std::filesystem::current_path(ec);
    std::filesystem::current_path(folder); // throws when the folder cannot be entered
}

TCurrentDirGuard::~TCurrentDirGuard()
{
    std::error_code ec;
    if (!previous_.empty())
        std::filesystem::current_path(previous_, ec);
}

// ---- The run ------------------------------------------------------------------

TAnalysisRun::TAnalysisRun(IAnalysisHost& host) : host_(host) {}

std::filesystem::path TAnalysisRun::ProgramFolder() const
{
    if (programFolder_)
        return *programFolder_;
    return FileSystemPath(QCoreApplication::applicationDirPath());
}

bool TAnalysisRun::EngineLoaded() { return engineLibrary().has_value(); }

void TAnalysisRun::Run()
{
    try {
        if (!saved())
            return;
        const TValidationData input = host_.ValidationData();
        // Absolute paths: the engine runs with the hand-over folder as current directory.
        const TRunPaths paths = TRunPaths::ForProject(std::filesystem::absolute(host_.ProjectPath()));
        if (!ValidateInput(input)) {
            stopAfterSave(paths);
            return;
        }
        if (const QString problem = RunPathProblem(paths); !problem.isEmpty()) {
            Messages().Information(problem);
            stopAfterSave(paths);
            return;
        }
        if (EngineLoaded()) {
            Messages().Information(ReinitializeText); // the results are the run's in progress
            return;
        }
        if (!tablesReachTipOrAccepted(input) || !nqGivenOrAccepted(input)) {
            stopAfterSave(paths);
            return;
        }
        const TNumericLocaleGuard locale;
        runEngine(paths);
    } catch (const std::exception& e) {
        Messages().Information(QString::fromStdString(e.what()));
    }
}

bool TAnalysisRun::saved()
{
    switch (host_.SaveForRun()) {
    case TSaveResult::Cancelled:
        return false;
    case TSaveResult::Failed:
        Messages().Information(SavingErrorMessage(host_.SaveErrorDetail()));
        return false;
    case TSaveResult::Saved:
        break;
    }
    return host_.ProjectPath() != std::filesystem::path(DefaultProjectPath);
}

QString TAnalysisRun::discardResults(const TRunPaths& paths)
{
    // Old results must never pass for results of the input just saved.
    host_.SetResultsFlag(false);
    host_.CloseResultPlots();
    return RemoveStaleOutputs(paths);
}

void TAnalysisRun::stopAfterSave(const TRunPaths& paths)
{
    // The stop has said why; an output that stays is named by the next run.
    discardResults(paths);
    host_.CheckSpeedButtons();
}

void TAnalysisRun::runEngine(const TRunPaths& paths)
{
    if (const QString stale = discardResults(paths); !stale.isEmpty()) {
        Messages().Information(stale);
        host_.CheckSpeedButtons();
        return;
    }

    QTemporaryDir handOverFolder;
    if (!handOverFolder.isValid()) {
        Messages().Information(HandOverErrorText);
        host_.CheckSpeedButtons();
        return;
    }
    const std::filesystem::path folder = FileSystemPath(handOverFolder.path());
    const TCurrentDirGuard currentDir(folder);
    if (!WriteHandOverFile(folder / HandOverFileName, paths)) {
        // The engine would ask for the names on the console: do not call it.
        Messages().Information(HandOverErrorText);
        host_.CheckSpeedButtons();
        return;
    }

    TEngineBinding binding;
    TEngineEntry entry = nullptr;
    const std::filesystem::path library = std::filesystem::absolute(ProgramFolder() / EngineLibraryName);
    std::string reason = MsgStd(TMsg::EntryNotExported, QString::fromLatin1(EngineEntryName));
    try {
        binding.Library().SetLibraryName(library.string());
        binding.Library().Open();
        entry = reinterpret_cast<TEngineEntry>(binding.Library().GetProc(EngineEntryName));
    } catch (const EDLLError& e) {
        entry = nullptr;
        reason = e.detail().empty() ? e.what() : e.detail();
    }
    if (!entry) {
        Messages().Information(InitializeFailedMessage(library, reason));
        host_.CheckSpeedButtons();
        return;
    }
    int status = 0;
    {
        const TWaitCursor wait;
        status = entry(RunRequest::Analysis);
    }
    readResults(paths, status);
    host_.CheckSpeedButtons();
    host_.CloseInputWindows();
    removeFile(folder / HandOverFileName);
}

QString TAnalysisRun::stopMessage(int status, const TRunPaths& paths) const
{
    // A write that failed (a full disk) leaves no report or a cut one: the folder's
    // own error says why.
    const std::vector<QString> block = ReportFinalBlock(paths.report); // read once for both uses
    if (status == RunStatus::Failed || block.empty())
        if (const QString reason = folderProbe_(paths.report.parent_path()); !reason.isEmpty())
            return FilesFailedText + CR + PathText(paths.report) + CR + reason;
    // Else the engine's reason is the last block of its report, not its console.
    return engineStopMessage(status, paths.report, block);
}

void TAnalysisRun::readResults(const TRunPaths& paths, int status)
{
    if (status != RunStatus::Completed) {
        Messages().Information(stopMessage(status, paths));
        return;
    }
    const bool results = host_.ReadPlotFile(paths.plotData, true); // a failure says so
    host_.SetResultsFlag(results);
    if (!results)
        return;
    Messages().Information(CompletedText);
    try {
        host_.WriteWaveEquationFile();
    } catch (const std::exception& e) {
        Messages().Information(QString::fromStdString(e.what()));
    }
}

} // namespace veldo

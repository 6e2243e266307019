#include "AnalysisRun.h"

#include "DiameterUnits.h"
#include "FilePaths.h"
#include "InputCodes.h"
#include "Messages.h"
#include "NumText.h"
#include "PiApproximations.h"
#include "SafeWrite.h"
#include "Tolerances.h"
#include "UnitWords.h"
#include "dynlib.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace veldo {

namespace {

const QString CR = QStringLiteral("\r");
constexpr long double DegreesToRadians = kRadiansPerDegree0_01745L; // the factor the checks use

// Fixed with `decimals` decimals, "." as separator.
QString fixed(long double value, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::fixed, decimals);
    return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

// The tolerance of the engine's count of table rows, int(TL / increment + 1e-6).
constexpr long double RowCountTolerance = 1e-6L;

// The significant digits that the length fields (total length, increment) show.
constexpr int FieldDigits = 10;

bool taperAngleOk(const TValidationData& d)
{
    // Without a length there is no taper to judge; the length check says why.
    if (!(d.totalLength > 0) || !d.ticked[Method::Fhwa] || !PileType::IsTapered(d.pileType) || !(d.taperAngle > 0))
        return true;
    // The engine tapers from the pile head: over the stick-up and the total length.
    const long double length = (d.stickup + d.totalLength) * DiameterUnitsPerDepthUnit(d.units == UnitSystem::English);
    const long double tip = d.outsideDiameter - std::tan(d.taperAngle * DegreesToRadians) * 2 * length;
    if (!(tip < 0))
        return true;
    const long double largest = std::atan(d.outsideDiameter / 2 / length) / DegreesToRadians;
    Messages().Warning(TaperAngleMessage(largest));
    return false;
}

bool modulusOk(const TValidationData& d)
{
    if (d.modulus > 0)
        return true;
    Messages().Warning(ModulusMessage());
    return false;
}

bool totalLengthOk(const TValidationData& d)
{
    if (d.totalLength > 0)
        return true;
    Messages().Warning(TotalLengthMessage(d.circular));
    return false;
}

// The first of ICP/MTD, Fugro and UWA that is ticked, 0 when none is.
int remoldedStrengthMethod(const TValidationData& d)
{
    for (int method : {Method::IcpMtd, Method::Fugro, Method::Uwa})
        if (d.ticked[static_cast<std::size_t>(method)])
            return method;
    return 0;
}

bool layersOk(const TValidationData& d)
{
    const int method = remoldedStrengthMethod(d);
    for (std::size_t i = 0; i < d.layers.size(); ++i) {
        const TValidationLayer& layer = d.layers[i];
        const int n = static_cast<int>(i) + 1;
        // A layer of no thickness (its bottom at the one before, within the engine's
        // depth tolerance) is allowed.
        const long double previousBottom = i == 0 ? 0 : d.layers[i - 1].bottom;
        if (i == 0 ? !(layer.bottom > 0) : layer.bottom < previousBottom - kDepthTol) {
            Messages().Warning(LayerOrderMessage(n, layer.bottom, previousBottom, d.units));
            return false;
        }
        if (!(layer.unitWeightTop > 0) || !(layer.unitWeightBottom > 0)) {
            Messages().Warning(UnitWeightMessage(n));
            return false;
        }
        if (layer.soilType == SoilType::Clay && layer.remoldedTop == 0 && layer.remoldedBottom == 0 && method != 0) {
            Messages().Warning(RemoldedStrengthMessage(n, method));
            return false;
        }
        if (!(layer.endBearingFactor > 0)) {
            Messages().Warning(EndBearingFactorMessage(n));
            return false;
        }
    }
    return true;
}

bool runs(const TValidationData& d, int method)
{
    return d.ticked[static_cast<std::size_t>(method)] && (!Method::IsOffshore(method) || d.offshore);
}

// The first method that runs and reads the value, 0 when none does.
template <typename Reads> int firstRunningReader(const TValidationData& d, Reads reads)
{
    for (int method = Method::First; method <= Method::Last; ++method)
        if (runs(d, method) && reads(method))
            return method;
    return 0;
}

// The layers the methods read: those whose top lies above the bottom of the end-bearing
// window below the tip (the engine reads no deeper).
std::size_t layersRead(const TValidationData& d)
{
    const long double deepest = DeepestDepthRead(d.totalLength, d.outsideDiameter, d.units == UnitSystem::English);
    std::size_t count = 0;
    while (count < d.layers.size() && (count == 0 || d.layers[count - 1].bottom < deepest))
        ++count;
    return count;
}

bool bothZero(long double a, long double b) { return !(a > 0) && !(b > 0); }

// A sand or silt layer with neither a friction angle nor a blow count at an end, and
// no estimate from a blow count above it.
bool frictionAngleOk(const TValidationData& d)
{
    bool blowCountAbove = false;
    for (std::size_t i = 0; i < layersRead(d); ++i) {
        const TValidationLayer& layer = d.layers[i];
        if (layer.soilType == SoilType::Clay)
            continue;
        const bool read =
            firstRunningReader(d, [&](int m) { return Method::ReadsFrictionAngle(m, layer.soilType); }) != 0;
        const bool missing = bothZero(layer.frictionAngle[0], layer.blowCount[0]) ||
                             bothZero(layer.frictionAngle[1], layer.blowCount[1]);
        if (read && missing && !blowCountAbove) {
            Messages().Warning(FrictionAngleMessage(static_cast<int>(i) + 1, layer.soilType));
            return false;
        }
        // Only a layer without a friction angle takes an estimate from its blow count,
        // and the last estimate carries down.
        blowCountAbove = blowCountAbove || (bothZero(layer.frictionAngle[0], layer.frictionAngle[1]) &&
                                            !bothZero(layer.blowCount[0], layer.blowCount[1]));
    }
    return true;
}

// A CPT-based method and a sand layer whose cone resistance would be 0: no CPT points,
// no Qc and no blow count.
bool coneResistanceOk(const TValidationData& d)
{
    const int method = firstRunningReader(d, Method::ReadsConeResistance);
    if (method == 0 || d.cptPoints > 0)
        return true;
    for (std::size_t i = 0; i < layersRead(d); ++i) {
        const TValidationLayer& layer = d.layers[i];
        if (layer.soilType == SoilType::Sand && bothZero(layer.qc[0], layer.qc[1]) &&
            bothZero(layer.blowCount[0], layer.blowCount[1])) {
            Messages().Warning(ConeResistanceMessage(static_cast<int>(i) + 1, method));
            return false;
        }
    }
    return true;
}

// The engine divides the soil, to the bottom of the last layer, into segments of
// the increment: int(bottom / increment + 1e-6) of them, at most 500.
constexpr long double MaxSegments = 500;

long double segmentCount(long double lastBottom, long double increment)
{
    return std::floor(lastBottom / increment + RowCountTolerance);
}

bool incrementOk(const TValidationData& d)
{
    // Without layers or a positive increment the other checks or the engine say why.
    if (d.layers.empty() || !(d.increment > 0))
        return true;
    const long double lastBottom = d.layers.back().bottom;
    if (!(segmentCount(lastBottom, d.increment) > MaxSegments))
        return true;
    Messages().Warning(IncrementMessage(d.increment, SmallestIncrement(lastBottom), lastBottom, d.units));
    return false;
}

// The area table gives the pile's stiffness down its length.
bool areaTableOk(const TValidationData& d)
{
    if (d.areaMode != AreaMode::Table)
        return true;
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (!(d.sections[i].area > 0)) {
            Messages().Warning(SectionAreaMessage(row));
            return false;
        }
        if (i > 0 && d.sections[i].distance < d.sections[i - 1].distance) {
            Messages().Warning(
                SectionDistanceMessage(row, d.sections[i].distance, d.sections[i - 1].distance, d.units));
            return false;
        }
    }
    return true;
}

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

// ---- Input checks -------------------------------------------------------------

QString TaperAngleMessage(long double largestAngle) { return Msg(TMsg::RunTaperAngle, fixed(largestAngle, 3)); }

QString ModulusMessage() { return Msg(TMsg::RunModulus); }

QString RemoldedStrengthMessage(int layer, int method)
{
    const QString methodText = Msg(method == Method::IcpMtd  ? TMsg::MethodIcpMtd
                                   : method == Method::Fugro ? TMsg::MethodFugro
                                                             : TMsg::MethodUwa);
    return Msg(TMsg::RunRemoldedStrength, QString::number(layer), methodText);
}

QString EndBearingFactorMessage(int layer) { return Msg(TMsg::RunEndBearingFactor, QString::number(layer)); }

QString TotalLengthMessage(bool circular)
{
    return Msg(TMsg::RunTotalLength, circular ? QStringLiteral("Circular") : QStringLiteral("Noncircular"));
}

namespace {

// A length with `digits` significant digits, a blank and its unit.
QString LengthText(long double value, int units, int digits)
{
    return QString::fromStdString(formatGeneral(value, digits)) + QLatin1Char(' ') + UnitWord("L2", units);
}

} // namespace

QString LayerOrderMessage(int layer, long double bottom, long double previousBottom, int units)
{
    // The depths as the Soil Layers table shows them.
    constexpr int TableDigits = 8;
    const QString shown = LengthText(bottom, units, TableDigits);
    if (layer == 1)
        return Msg(TMsg::RunLayerAboveGround, shown);
    return Msg(TMsg::RunLayerOrder, QString::number(layer), shown, QString::number(layer - 1),
               LengthText(previousBottom, units, TableDigits));
}

QString UnitWeightMessage(int layer) { return Msg(TMsg::RunUnitWeight, QString::number(layer)); }

QString FrictionAngleMessage(int layer, int soilType)
{
    return Msg(TMsg::RunFrictionAngle, QString::number(layer),
               soilType == SoilType::Silt ? QStringLiteral("Silt") : QStringLiteral("Sand"));
}

QString ConeResistanceMessage(int layer, int method)
{
    const QString name = method == Method::Ngi      ? QStringLiteral("NGI")
                         : method == Method::IcpMtd ? QStringLiteral("ICP/MTD")
                         : method == Method::Fugro  ? QStringLiteral("Fugro")
                                                    : QStringLiteral("UWA");
    return Msg(TMsg::RunConeResistance, name, QString::number(layer));
}

QString NqMissingQuestion(const TValidationData& data)
{
    // API first, as the method names its Nq field.
    QStringList methods;
    for (int method : {Method::ApiRp2a, Method::RevisedLambda})
        if (runs(data, method) && Method::ReadsNq(method))
            methods << (method == Method::ApiRp2a ? QStringLiteral("API RP-2A") : QStringLiteral("Revised Lambda"));
    if (methods.isEmpty())
        return {};
    for (std::size_t i = 0; i < layersRead(data); ++i) {
        const TValidationLayer& layer = data.layers[i];
        if (layer.soilType == SoilType::Sand && (!(layer.nq[0] > 0) || !(layer.nq[1] > 0)))
            return Msg(TMsg::RunNqMissing, QString::number(i + 1), methods.join(QStringLiteral(" and ")));
    }
    return {};
}

QString SectionAreaMessage(int row) { return Msg(TMsg::RunSectionArea, QString::number(row)); }

QString SectionDistanceMessage(int row, long double distance, long double previous, int units)
{
    constexpr int TableDigits = 8; // as the area table shows them
    return Msg(TMsg::RunSectionDistance, QString::number(row), LengthText(distance, units, TableDigits),
               QString::number(row - 1), LengthText(previous, units, TableDigits));
}

QString IncrementMessage(long double increment, long double smallest, long double lastBottom, int units)
{
    return Msg(TMsg::RunIncrement, LengthText(increment, units, FieldDigits), LengthText(smallest, units, FieldDigits),
               LengthText(lastBottom, units, FieldDigits));
}

long double SmallestIncrement(long double lastBottom)
{
    const long double exact = lastBottom / MaxSegments;
    if (!(exact > 0))
        return exact;
    // Rounded up at the field's last digit; a step more while the rounding still
    // gives more than 500 segments.
    const long double unit = std::pow(10.0L, std::floor(std::log10(exact)) - (FieldDigits - 1));
    long double smallest = std::ceil(exact / unit - RowCountTolerance) * unit;
    while (segmentCount(lastBottom, smallest) > MaxSegments)
        smallest += unit;
    return smallest;
}

QString TipNotInTablesQuestion(const TValidationData& data)
{
    if (!(data.increment > 0) || !(data.totalLength > 0))
        return {};
    // The tables end at the last whole step: above the tip when the total length is
    // no whole multiple of the increment.
    const long double steps = data.totalLength / data.increment;
    const long double wholeSteps = std::floor(steps + RowCountTolerance);
    if (!(steps - wholeSteps > RowCountTolerance))
        return {};
    const long double lastDepth = wholeSteps * data.increment;
    return Msg(TMsg::RunTipNotInTables, LengthText(data.totalLength, data.units, FieldDigits),
               LengthText(data.increment, data.units, FieldDigits),
               fixed(lastDepth, 2) + QLatin1Char(' ') + UnitWord("L2", data.units));
}

bool ValidateInput(const TValidationData& data)
{
    // Every check runs, so each failing one shows its message.
    const bool taper = taperAngleOk(data);
    const bool modulus = modulusOk(data);
    const bool length = totalLengthOk(data);
    const bool layers = layersOk(data);
    const bool friction = frictionAngleOk(data);
    const bool cone = coneResistanceOk(data);
    const bool increment = incrementOk(data);
    const bool areaTable = areaTableOk(data);
    return taper && modulus && length && layers && friction && cone && increment && areaTable;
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

QString EngineStopMessage(int status, const std::filesystem::path& report)
{
    const std::vector<QString> block = ReportFinalBlock(report);
    if (block.empty())
        return Msg(TMsg::NoReport, PathText(report));
    QString message = status == RunStatus::Stopped ? StoppedOnCheckText : FilesFailedText;
    for (const QString& line : block)
        message += CR + line;
    return message;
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
    if (status == RunStatus::Failed || ReportFinalBlock(paths.report).empty())
        if (const QString reason = folderProbe_(paths.report.parent_path()); !reason.isEmpty())
            return FilesFailedText + CR + PathText(paths.report) + CR + reason;
    // Else the engine's reason is the last block of its report, not its console.
    return EngineStopMessage(status, paths.report);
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

#include "SafeWrite.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReadOnly = "The file is read-only.";

TSafeWriteFaults& faults()
{
    static TSafeWriteFaults simulated;
    return simulated;
}

bool present(const fs::path& p)
{
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

constexpr const char* kTemporaryTag = "new";
constexpr const char* kBackupTag = "old";
constexpr std::size_t kReadablePart = 32; // bytes of the file name a left-over name repeats

// The start every temporary and backup name of a file shares:
// ".~" + up to 32 bytes of the file name (whole characters) + "." + a 64-bit FNV-1a
// hash of the whole name in hex + ".". Short whatever the name's length.
std::string leftOverStem(const std::string& name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ull;
    std::size_t cut = std::min(name.size(), kReadablePart);
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut; // not inside a UTF-8 character
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return ".~" + name.substr(0, cut) + "." + hex + ".";
}

int ownProcessId() { return faults().processId != 0 ? faults().processId : static_cast<int>(::getpid()); }

// stem + "<pid>-<n>." + tag
fs::path uniqueBeside(const fs::path& target, const char* tag)
{
    static std::atomic<unsigned> counter{0};
    const std::string stem = leftOverStem(target.filename().string());
    while (true) {
        fs::path candidate = target.parent_path() /
                             (stem + std::to_string(ownProcessId()) + "-" + std::to_string(counter++) + "." + tag);
        if (!present(candidate))
            return candidate;
    }
}

// A temporary or backup a writer left beside a file.
struct TLeftOver {
    fs::path path;
    int processId = 0;
    bool backup = false;
};

// Parses "<pid>-<n>" + ending; nullopt when the text is not of that form.
std::optional<int> processIdOf(std::string_view rest, std::string_view ending)
{
    if (rest.size() <= ending.size() || rest.substr(rest.size() - ending.size()) != ending)
        return std::nullopt;
    rest.remove_suffix(ending.size());
    const std::size_t dash = rest.find('-');
    int pid = 0;
    unsigned n = 0;
    const std::string_view pidText = rest.substr(0, dash);
    if (dash == std::string_view::npos ||
        std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid).ptr != pidText.data() + pidText.size() ||
        std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), n).ptr != rest.data() + rest.size() ||
        pid <= 0)
        return std::nullopt;
    return pid;
}

// What an entry name is to the file `name`, whose leftOverStem() is `stem`: its
// temporary or backup (also under the longer names of earlier versions,
// name + ".~new<pid>-<n>" / ".~old<pid>-<n>").
std::optional<TLeftOver> leftOverOf(const std::string& entry, const std::string& name, const std::string& stem)
{
    for (const bool backup : {false, true}) {
        const std::string tag = backup ? kBackupTag : kTemporaryTag;
        std::optional<int> pid;
        if (entry.starts_with(stem))
            pid = processIdOf(std::string_view(entry).substr(stem.size()), "." + tag);
        else if (entry.starts_with(std::string(name).append(".~").append(tag)))
            pid = processIdOf(std::string_view(entry).substr(name.size() + 2 + tag.size()), "");
        if (pid)
            return TLeftOver{{}, *pid, backup};
    }
    return std::nullopt;
}

bool processRuns(int pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The temporaries and backups of dead processes beside the file.
std::vector<TLeftOver> leftOvers(const fs::path& file)
{
    std::vector<TLeftOver> found;
    const std::string name = file.filename().string();
    const std::string stem = leftOverStem(name); // the same for every entry
    std::error_code ec;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (auto leftOver = leftOverOf(it->path().filename().string(), name, stem);
            leftOver && !processRuns(leftOver->processId)) {
            leftOver->path = file.parent_path() / it->path().filename();
            found.push_back(std::move(*leftOver));
        }
    return found;
}

// Removes what killed writers left beside the file; a backup only while the file exists.
void removeLeftOvers(const fs::path& file)
{
    const bool fileExists = present(file);
    for (const TLeftOver& leftOver : leftOvers(file))
        if (!leftOver.backup || fileExists)
            ::unlink(leftOver.path.c_str());
}

// Thrown when the simulated kill stops a call.
struct TStopped {};

// The changes one call makes on the disk, counted for the simulated faults.
class TSteps {
public:
    // A backup link or a rename: 0 or the system's error.
    template <typename Operation> int Name(Operation operation)
    {
        const int error = ++names_ == faults().failingStep ? EIO : operation();
        Done();
        return error;
    }
    // Any change: the simulated kill may stop the call after it.
    void Done()
    {
        if (++done_ == faults().stopAfterStep)
            throw TStopped{};
    }

private:
    int names_ = 0;
    int done_ = 0;
};

int writeAll(int fd, const std::string& bytes)
{
    if (faults().deviceFull)
        return ENOSPC;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    // On the disk before the old file is given up.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes a new file; 0 or the system's error (the file is then gone).
int writeNewFile(const fs::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

// The whole file; nullopt with `error` set when it cannot be read.
std::optional<std::string> readFile(const fs::path& path, int& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// A replaced file keeps its permissions.
void copyMode(const fs::path& from, const fs::path& to)
{
    struct stat st {};
    if (::stat(from.c_str(), &st) == 0)
        ::chmod(to.c_str(), st.st_mode & 07777);
}

// Whether a failed link means the file system keeps no second link to a file.
bool linksUnsupported(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV; }

// Keeps the file under the backup name too: a second link to it, or a copy where
// the file system has none. 0 or the system's error.
int keepBackup(const fs::path& file, const fs::path& backup)
{
    if (::link(file.c_str(), backup.c_str()) == 0)
        return 0;
    if (!linksUnsupported(errno))
        return errno;
    int error = 0;
    const auto bytes = readFile(file, error);
    if (!bytes)
        return error;
    error = writeNewFile(backup, *bytes);
    if (error == 0)
        copyMode(file, backup);
    return error;
}

struct TSlot {
    fs::path temporary;
    fs::path target;
    fs::path backup;
    bool hadOld = false;
    bool backedUp = false;
    bool placed = false;
};

// Whether the permission bits let the effective user write the file, as the system
// decides for a user without privileges.
bool modeAllowsWrite(const struct stat& st)
{
    if (st.st_uid == ::geteuid())
        return (st.st_mode & S_IWUSR) != 0;
    if (st.st_gid == ::getegid())
        return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// Why an existing target cannot be replaced; none when it can (or does not exist).
std::optional<TWriteFailure> refusal(const fs::path& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return TWriteFailure{target, SystemErrorText(EISDIR)};
    if (!S_ISREG(st.st_mode))
        return TWriteFailure{target, SystemErrorText(EINVAL)};
    if (!MayWrite(target))
        return TWriteFailure{target, kReadOnly};
    return std::nullopt;
}

// Puts every target back as it was: a placed file is replaced by its backup (or
// removed when it is new); a backup whose file was not replaced is dropped.
void restore(std::vector<TSlot>& slots, std::string& note)
{
    for (auto s = slots.rbegin(); s != slots.rend(); ++s) {
        if (s->placed && s->backedUp) {
            if (::rename(s->backup.c_str(), s->target.c_str()) != 0)
                note += " (the earlier file is kept as " + s->backup.string() + ")";
        } else if (s->placed) {
            ::unlink(s->target.c_str());
        } else if (s->backedUp) {
            ::unlink(s->backup.c_str());
        }
    }
}

// Replaces targets that refusal() accepted: backups of every old file first, then
// each temporary straight onto its target, then the backups go.
std::optional<TWriteFailure> replaceAccepted(const std::vector<std::pair<fs::path, fs::path>>& replacements,
                                             TSteps& steps)
{
    std::vector<TSlot> slots;
    for (const auto& [temporary, target] : replacements) {
        const fs::path file = LinkTarget(target);
        slots.push_back({temporary, file, {}, present(file)});
    }

    std::optional<TWriteFailure> failure;
    for (TSlot& s : slots) {
        if (!s.hadOld)
            continue;
        copyMode(s.target, s.temporary);
        s.backup = uniqueBeside(s.target, kBackupTag);
        if (const int error = steps.Name([&] { return keepBackup(s.target, s.backup); })) {
            failure = TWriteFailure{s.target, SystemErrorText(error)};
            break;
        }
        s.backedUp = true;
    }
    for (TSlot& s : slots) {
        if (failure)
            break;
        if (const int error =
                steps.Name([&] { return ::rename(s.temporary.c_str(), s.target.c_str()) == 0 ? 0 : errno; })) {
            failure = TWriteFailure{s.target, SystemErrorText(error)};
            break;
        }
        s.placed = true;
    }
    if (failure) {
        restore(slots, failure->reason);
    } else {
        for (const TSlot& s : slots)
            if (s.backedUp) {
                ::unlink(s.backup.c_str());
                steps.Done();
            }
    }
    for (const TSlot& s : slots)
        if (!s.placed)
            ::unlink(s.temporary.c_str());
    return failure;
}

// Runs a call; the simulated kill ends it where it stands.
template <typename Call> std::optional<TWriteFailure> untilStopped(Call call)
{
    try {
        return call();
    } catch (const TStopped&) {
        return TWriteFailure{{}, kStoppedSave};
    }
}

} // namespace

std::string SystemErrorText(int error)
{
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return english ? ::strerror_l(error, english) : std::generic_category().message(error);
}

fs::path TemporaryPathBeside(const fs::path& target) { return uniqueBeside(LinkTarget(target), kTemporaryTag); }

std::optional<fs::path> RestoreInterruptedSave(const fs::path& path)
{
    const fs::path file = LinkTarget(path);
    if (present(file))
        return std::nullopt;
    std::optional<fs::path> newest;
    fs::file_time_type newestTime{};
    for (const TLeftOver& leftOver : leftOvers(file)) {
        std::error_code ec;
        const fs::file_time_type time = fs::last_write_time(leftOver.path, ec);
        if (leftOver.backup && !ec && (!newest || time > newestTime)) {
            newest = leftOver.path;
            newestTime = time;
        }
    }
    if (!newest || ::rename(newest->c_str(), file.c_str()) != 0)
        return std::nullopt;
    return newest;
}

fs::path LinkTarget(const fs::path& path)
{
    constexpr int kMaxLinks = 40; // the system's own limit on a chain of links
    fs::path p = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

bool MayWrite(const fs::path& path)
{
    if (faults().unprivileged) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && modeAllowsWrite(st);
    }
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<TWriteFailure> ReplaceFilesTogether(const std::vector<std::pair<fs::path, fs::path>>& replacements)
{
    for (const auto& replacement : replacements)
        if (auto failure = refusal(replacement.second)) {
            for (const auto& [temporary, target] : replacements)
                ::unlink(temporary.c_str());
            return failure;
        }
    for (const auto& replacement : replacements)
        removeLeftOvers(LinkTarget(replacement.second));
    return untilStopped([&] {
        TSteps steps;
        return replaceAccepted(replacements, steps);
    });
}

std::optional<TWriteFailure> WriteFilesTogether(const std::vector<TFileContents>& files)
{
    for (const TFileContents& file : files)
        if (auto failure = refusal(file.path))
            return failure;
    for (const TFileContents& file : files)
        removeLeftOvers(LinkTarget(file.path));
    return untilStopped([&]() -> std::optional<TWriteFailure> {
        TSteps steps;
        std::vector<std::pair<fs::path, fs::path>> replacements;
        for (const TFileContents& file : files) {
            const fs::path temporary = TemporaryPathBeside(file.path);
            if (const int error = writeNewFile(temporary, file.bytes)) {
                for (const auto& written : replacements)
                    ::unlink(written.first.c_str());
                return TWriteFailure{file.path, SystemErrorText(error)};
            }
            replacements.emplace_back(temporary, file.path);
            steps.Done();
        }
        return replaceAccepted(replacements, steps);
    });
}

TScopedSafeWriteFaults::TScopedSafeWriteFaults(TSafeWriteFaults simulated) : previous_(faults())
{
    faults() = simulated;
}

TScopedSafeWriteFaults::~TScopedSafeWriteFaults() { faults() = previous_; }

} // namespace veldo

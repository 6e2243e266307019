// What keeps two programs off one project file: an advisory lock that the program
// holding a project open keeps on a lock file beside it, and the stamp of the file
// as last read or written, which tells a change made by another program.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace veldo {

// The lock file of a project: ".~lock.<file name>#" beside the file the path leads
// to (after following links), the desktop's common name for it.
std::filesystem::path LockFilePath(const std::filesystem::path& project);

// The lock a program holds on the project it has open: the lock file locked with
// flock, holding the host name and the process id. A lock file that no live process
// holds (left by a program that was killed) does not count and is taken over.
class TProjectLock {
public:
    TProjectLock() = default;
    ~TProjectLock() { Release(); }
    TProjectLock(TProjectLock&& other) noexcept;
    TProjectLock& operator=(TProjectLock&& other) noexcept;
    TProjectLock(const TProjectLock&) = delete;
    TProjectLock& operator=(const TProjectLock&) = delete;

    // Takes the lock of the project. False when another program (or another lock
    // object) holds it. Where no lock file can be made (a read-only folder, a name too
    // long, a file system without locks) it holds nothing and answers true.
    bool Take(const std::filesystem::path& project);
    // Removes the lock file and lets the lock go.
    void Release();
    // True when this object holds the lock of the project.
    bool Holds(const std::filesystem::path& project) const;

private:
    int fd_ = -1;
    std::filesystem::path lockFile_;
};

// What tells that a file was changed or replaced: its device, inode, size and change
// time.
struct TFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t changeSeconds = 0;
    long changeNanoseconds = 0;

    // The stamp of the file the path leads to; none when there is no such file.
    static std::optional<TFileStamp> Of(const std::filesystem::path& file);
    bool operator==(const TFileStamp&) const = default;
};

} // namespace veldo

#include "ProjectLock.h"

#include "SafeWrite.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldo {

namespace fs = std::filesystem;

namespace {

// A lock file that was unlinked between our open and our lock (its holder let it go)
// is taken again; a few rounds settle any such race.
constexpr int kLockRounds = 3;

// The descriptor of the lock file opened for locking, -1 when it cannot be opened.
// `created` tells whether this call made the file.
int openLockFile(const fs::path& lockFile, bool& created)
{
    created = false;
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        created = true;
        return fd;
    }
    fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    return fd >= 0 ? fd : ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// True when the descriptor still names the file at the path (not one unlinked since).
bool stillNamed(int fd, const fs::path& lockFile)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(lockFile.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The lock file's contents: who holds it.
void writeHolder(int fd)
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string text = std::string(host) + '\n' + std::to_string(::getpid()) + '\n';
    // Who holds the lock is for people reading the file; the lock stands without it.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    }
}

fs::path absolutePath(const fs::path& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute;
}

} // namespace

fs::path LockFilePath(const fs::path& project)
{
    const fs::path file = LinkTarget(absolutePath(project)).lexically_normal();
    return file.parent_path() / (".~lock." + file.filename().string() + "#");
}

TProjectLock::TProjectLock(TProjectLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), lockFile_(std::move(other.lockFile_))
{
}

TProjectLock& TProjectLock::operator=(TProjectLock&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        lockFile_ = std::move(other.lockFile_);
    }
    return *this;
}

bool TProjectLock::Holds(const fs::path& project) const { return fd_ >= 0 && lockFile_ == LockFilePath(project); }

bool TProjectLock::Take(const fs::path& project)
{
    if (Holds(project))
        return true;
    const fs::path lockFile = LockFilePath(project);
    for (int round = 0; round < kLockRounds; ++round) {
        bool created = false;
        const int fd = openLockFile(lockFile, created);
        if (fd < 0)
            break; // no lock file can be made here: the project opens without one
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            if (created && !held)
                ::unlink(lockFile.c_str());
            ::close(fd);
            if (held)
                return false;
            break; // a file system without locks
        }
        if (!stillNamed(fd, lockFile)) {
            ::close(fd);
            continue;
        }
        writeHolder(fd);
        Release();
        fd_ = fd;
        lockFile_ = lockFile;
        return true;
    }
    Release();
    return true;
}

void TProjectLock::Release()
{
    if (fd_ < 0)
        return;
    // Unlinked while still locked: whoever opens the name next makes a new file.
    ::unlink(lockFile_.c_str());
    ::close(fd_);
    fd_ = -1;
    lockFile_.clear();
}

std::optional<TFileStamp> TFileStamp::Of(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return TFileStamp{st.st_dev, st.st_ino, st.st_size, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

} // namespace veldo

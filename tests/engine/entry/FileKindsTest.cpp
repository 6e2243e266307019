// The engine refuses files that are no regular files, files over 64 MB and
// hand-over paths that name one file twice; a full disk ends the run with status 2
// and leaves no cut report or plot-data file behind.
#include <cerrno>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EngineTestSupport.h"
#include "RunDriver.h"
#include "TextOut.h"

namespace veldo::test {
namespace {

class FileKindsTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        ProjectBuilder p;
        p.layers[0].bottom = 60; // deep enough for the 50 ft pile
        writeFile("job.vd7d", p.text());
        writeFile("job.cpt", " 1 0\r\n");
    }
    void makeFifo(const std::string& name) const
    {
        std::filesystem::remove(dir_ / name);
        ASSERT_EQ(::mkfifo(path(name).c_str(), 0600), 0);
    }
    // The engine's status and console. A reader blocked on a pipe is released after
    // a wait far above the answer's (well under a second) and the test fails.
    std::pair<int, std::string> runWithin(const std::string& fifo = {})
    {
        testing::internal::CaptureStdout();
        auto result = std::async(std::launch::async, [] {
            auto S = std::make_unique<EngineState>();
            S->STATUS = 0;
            std::istringstream noConsole;
            AXIAL_CAPACITY_MAIN(*S, noConsole);
            return S->STATUS;
        });
        if (!fifo.empty() && result.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            ADD_FAILURE() << "the engine blocked on " << fifo;
            const int fd = ::open(path(fifo).c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        const int status = result.get();
        return {status, testing::internal::GetCapturedStdout()};
    }
    // The engine's status, run in a child process whose memory and time are bounded: a
    // reader without bounds would take the whole machine's memory within seconds.
    static int runBounded()
    {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
            const rlimit memory{rlim_t{2} << 30, rlim_t{2} << 30};
            ::setrlimit(RLIMIT_AS, &memory);
#endif
            ::alarm(20);
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, STDOUT_FILENO);
            ::_exit(RunEngine(7));
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "the engine did not end by itself";
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string block(const std::string& first, const std::string& second)
    {
        return "          " + first + "\n          " + second + "\n          COMPUTATION DOES NOT PROCEED.\n";
    }
};

TEST_F(FileKindsTest, PipesAndDevicesAreRefusedBeforeTheyAreOpened)
{
    const std::string notRegular = "THE FILE IS NOT A REGULAR FILE.";
    for (const char* name : {"job.vd7d", "job.cpt"}) {
        SCOPED_TRACE(name);
        makeFifo(name);
        writeNames();
        const auto [status, console] = runWithin(name);
        EXPECT_EQ(status, 2);
        EXPECT_NE(readFile("job.vd7o").find(block("ERROR OPENING FILE " + path(name), notRegular)), std::string::npos)
            << readFile("job.vd7o");
        std::filesystem::remove(dir_ / name);
        SetUp();
    }

    // The hand-over file itself: nothing is written.
    writeNames();
    std::filesystem::remove(dir_ / "job.vd7o");
    makeFifo("names.dat");
    const auto [status, console] = runWithin("names.dat");
    EXPECT_EQ(status, 2);
    EXPECT_NE(console.find(block("ERROR OPENING FILE names.dat", notRegular)), std::string::npos) << console;
    EXPECT_FALSE(exists("job.vd7o"));

    // A device that never ends, reached through a link as the program may hand it over.
    std::filesystem::remove(dir_ / "names.dat");
    std::filesystem::remove(dir_ / "job.vd7d");
    std::filesystem::create_symlink("/dev/zero", dir_ / "job.vd7d");
    writeNames();
    EXPECT_EQ(runBounded(), 2);
    EXPECT_NE(readFile("job.vd7o").find(block("ERROR OPENING FILE " + path("job.vd7d"), notRegular)),
              std::string::npos);
}

TEST_F(FileKindsTest, FilesOverSixtyFourMegabytesAreRefusedAndAProjectBehindALinkIsRead)
{
    // The CPT file " 1 0" (no points) made sparse to 64 MB and one byte: refused; to
    // exactly 64 MB: read (the zero bytes after its first line are never reached).
    writeNames();
    std::filesystem::resize_file(dir_ / "job.cpt", (std::uintmax_t{64} << 20) + 1);
    EXPECT_EQ(runWithin().first, 2);
    EXPECT_NE(readFile("job.vd7o").find(block("ERROR READING FILE " + path("job.cpt"), "THE FILE IS LARGER THAN 64 MB.")),
              std::string::npos);
    std::filesystem::resize_file(dir_ / "job.cpt", std::uintmax_t{64} << 20);
    EXPECT_EQ(runWithin().first, 0);

    // A link to a regular project file is read as the file.
    writeFile("job.cpt", " 1 0\r\n");
    std::filesystem::rename(dir_ / "job.vd7d", dir_ / "real.vd7d");
    std::filesystem::create_symlink(dir_ / "real.vd7d", dir_ / "job.vd7d");
    EXPECT_EQ(runWithin().first, 0);
}

TEST_F(FileKindsTest, HandOverPathsNamingOneFileTwiceAreRefusedAndNothingIsWritten)
{
    const std::string project = readFile("job.vd7d");
    std::filesystem::create_hard_link(dir_ / "job.vd7d", dir_ / "hard.vd7o");
    std::filesystem::create_symlink(dir_ / "job.cpt", dir_ / "link.vd7p");
    struct Case {
        std::string report, plot, cpt, reason;
    };
    const Case cases[] = {
        {"job.vd7d", "job.vd7p", "job.cpt", "THE REPORT IS THE SAME FILE AS THE PROJECT FILE."},
        {"hard.vd7o", "job.vd7p", "job.cpt", "THE REPORT IS THE SAME FILE AS THE PROJECT FILE."},
        {"job.vd7o", "job.vd7o", "job.cpt", "THE PLOT-DATA FILE IS THE SAME FILE AS THE REPORT."},
        {"job.vd7o", "sub/../job.vd7o", "job.cpt", "THE PLOT-DATA FILE IS THE SAME FILE AS THE REPORT."},
        {"job.vd7o", "link.vd7p", "job.cpt", "THE CPT FILE IS THE SAME FILE AS THE PLOT-DATA FILE."},
    };
    std::filesystem::create_directory(dir_ / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report + " " + c.plot);
        std::filesystem::remove(dir_ / "job.vd7o");
        writeFile("names.dat", "2015.7.7\n\n\n0\n" + path("job.vd7d") + "\n" + path(c.report) + "\n" + path(c.plot) +
                                   "\n" + path(c.cpt) + "\n");
        const auto [status, console] = runWithin();
        EXPECT_EQ(status, 2);
        EXPECT_NE(console.find(block("ERROR IN THE FILE NAMES OF names.dat", c.reason)), std::string::npos) << console;
        EXPECT_EQ(readFile("job.vd7d"), project);
        EXPECT_EQ(readFile("job.cpt"), " 1 0\r\n");
        EXPECT_FALSE(exists("job.vd7o"));
    }
}

// Writes the first 4096 bytes handed to each file, then fails as a full disk does.
std::size_t fullDiskAfterFourKilobytes(const void* data, std::size_t size, std::FILE* file)
{
    const long at = std::ftell(file);
    const std::size_t room = at < 4096 ? static_cast<std::size_t>(4096 - at) : 0;
    const std::size_t written = std::fwrite(data, 1, std::min(size, room), file);
    if (written < size)
        errno = ENOSPC;
    return written;
}

TEST_F(FileKindsTest, AFullDiskEndsTheRunWithStatusTwoAndRemovesTheCutFiles)
{
    writeNames();
    SetFileWriter(fullDiskAfterFourKilobytes);
    const int status = runWithin().first;
    SetFileWriter(nullptr);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(exists("job.vd7o"));
    EXPECT_FALSE(exists("job.vd7p"));

    // The same run on a disk with room.
    EXPECT_EQ(runWithin().first, 0);
    EXPECT_TRUE(exists("job.vd7o"));
    EXPECT_TRUE(exists("job.vd7p"));
}

} // namespace
} // namespace veldo::test

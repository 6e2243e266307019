// The engine refuses files that are no regular files, files over 64 MB and
// hand-over paths that name one file twice; a full disk ends the run with status 2
// and leaves no cut report or plot-data file behind.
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
        writeJob();
    }
    // The project, its CPT file and names.dat written afresh (whatever stood there).
    void writeJob() const
    {
        for (const char* name : {"job.vd7d", "job.cpt", "names.dat"})
            std::filesystem::remove(dir_ / name);
        ProjectBuilder p;
        p.layers[0].bottom = 60; // deep enough for the 50 ft pile
        writeFile("job.vd7d", p.text());
        writeFile("job.cpt", " 1 0\r\n");
        writeNames();
    }
    void replaceByPipe(const std::string& name) const
    {
        std::filesystem::remove(dir_ / name);
        ASSERT_EQ(::mkfifo(path(name).c_str(), 0600), 0);
    }
    // The engine's status, run in a child process bounded in time and memory, as a
    // reader that waits on a pipe or reads a device without end would never return;
    // the console goes to "console.txt".
    int runBounded() const
    {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
            const rlimit memory{rlim_t{2} << 30, rlim_t{2} << 30};
            ::setrlimit(RLIMIT_AS, &memory);
#endif
            ::alarm(20); // far above the answer, which comes at once
            if (!std::freopen(path("console.txt").c_str(), "w", stdout))
                ::_exit(99);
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
    bool has(const std::string& file, const std::string& text) const
    {
        return readFile(file).find(text) != std::string::npos;
    }
};

TEST_F(FileKindsTest, PipesDevicesAndFilesOverSixtyFourMegabytesAreRefusedUnread)
{
    const std::string notRegular = "THE FILE IS NOT A REGULAR FILE.";
    for (const char* name : {"job.vd7d", "job.cpt"}) {
        writeJob();
        replaceByPipe(name);
        EXPECT_EQ(runBounded(), 2) << name;
        EXPECT_TRUE(has("job.vd7o", block("ERROR OPENING FILE " + path(name), notRegular))) << name;
    }
    // The hand-over file itself: nothing is written.
    writeJob();
    std::filesystem::remove(dir_ / "job.vd7o");
    replaceByPipe("names.dat");
    EXPECT_EQ(runBounded(), 2);
    EXPECT_TRUE(has("console.txt", block("ERROR OPENING FILE names.dat", notRegular)));
    EXPECT_FALSE(exists("job.vd7o"));

    // A device that never ends, reached through a link.
    writeJob();
    std::filesystem::remove(dir_ / "job.vd7d");
    std::filesystem::create_symlink("/dev/zero", dir_ / "job.vd7d");
    EXPECT_EQ(runBounded(), 2);
    EXPECT_TRUE(has("job.vd7o", block("ERROR OPENING FILE " + path("job.vd7d"), notRegular)));

    // The CPT file " 1 0" made sparse to 64 MB and one byte: refused; to exactly
    // 64 MB: read (the zero bytes after its first line are never reached).
    writeJob();
    std::filesystem::resize_file(dir_ / "job.cpt", (std::uintmax_t{64} << 20) + 1);
    EXPECT_EQ(runBounded(), 2);
    EXPECT_TRUE(has("job.vd7o", block("ERROR READING FILE " + path("job.cpt"), "THE FILE IS LARGER THAN 64 MB.")));
    std::filesystem::resize_file(dir_ / "job.cpt", std::uintmax_t{64} << 20);
    EXPECT_EQ(runBounded(), 0);
}

TEST_F(FileKindsTest, HandOverPathsNamingOneFileTwiceAreRefusedAndNothingIsWritten)
{
    const std::string project = readFile("job.vd7d");
    std::filesystem::create_hard_link(dir_ / "job.vd7d", dir_ / "hard.vd7o");
    std::filesystem::create_symlink(dir_ / "job.cpt", dir_ / "link.vd7p");
    std::filesystem::create_directory(dir_ / "sub");
    struct Case {
        std::string report, plot, reason;
    };
    const Case cases[] = {
        {"hard.vd7o", "job.vd7p", "THE REPORT IS THE SAME FILE AS THE PROJECT FILE."},
        {"job.vd7o", "sub/../job.vd7o", "THE PLOT-DATA FILE IS THE SAME FILE AS THE REPORT."},
        {"job.vd7o", "link.vd7p", "THE CPT FILE IS THE SAME FILE AS THE PLOT-DATA FILE."},
    };
    for (const Case& c : cases) {
        writeFile("names.dat", "2015.7.7\n\n\n0\n" + path("job.vd7d") + "\n" + path(c.report) + "\n" + path(c.plot) +
                                   "\n" + path("job.cpt") + "\n");
        EXPECT_EQ(runBounded(), 2) << c.reason;
        EXPECT_TRUE(has("console.txt", block("ERROR IN THE FILE NAMES OF names.dat", c.reason))) << c.reason;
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
    return std::fwrite(data, 1, std::min(size, room), file);
}

TEST_F(FileKindsTest, AFullDiskEndsTheRunWithStatusTwoAndRemovesTheCutFiles)
{
    SetFileWriter(fullDiskAfterFourKilobytes);
    const int status = runBounded();
    SetFileWriter(nullptr);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(exists("job.vd7o"));
    EXPECT_FALSE(exists("job.vd7p"));
    EXPECT_EQ(runBounded(), 0); // with room on the disk
    EXPECT_TRUE(exists("job.vd7o") && exists("job.vd7p"));
}

} // namespace
} // namespace veldo::test

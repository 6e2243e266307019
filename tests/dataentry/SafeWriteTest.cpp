// Replacing a set of files when the program is killed part-way, the left-overs a
// killed program keeps beside the files, and file names of the longest length.
#include "SafeWrite.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace veldo {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return file ? bytes.str() : std::string("<missing>");
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The id of a process that has ended (a child that exits at once).
int EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<int>(child);
}

class SafeWriteTest : public ::testing::Test {
protected:
    fs::path Folder(const std::string& name) const
    {
        fs::path folder = fs::path(dir_.path().toStdString()) / name;
        fs::create_directories(folder);
        return folder;
    }

    QTemporaryDir dir_;
};

// A program killed after any change of a save leaves under each name the old or the
// new contents, never none; the next save removes what the killed program left.
TEST_F(SafeWriteTest, AKillAtAnyStepLeavesEachNameOldOrNewAndTheNextSaveCleansUp)
{
    const int killed = EndedProcessId();
    int stops = 0;
    for (int step = 1;; ++step) {
        const fs::path folder = Folder("kill" + std::to_string(step));
        const fs::path project = folder / "job.vd7d";
        const fs::path cpt = folder / "job.cpt";
        Write(project, "old project\n");
        Write(cpt, "old cpt\n");
        const std::vector<TFileContents> files{{project, "new project\n"}, {cpt, "new cpt\n"}};
        std::optional<TWriteFailure> failure;
        {
            TSafeWriteFaults faults;
            faults.stopAfterStep = step;
            faults.processId = killed;
            const TScopedSafeWriteFaults simulated(faults);
            failure = WriteFilesTogether(files);
        }
        if (!failure)
            break;
        ++stops;
        ASSERT_EQ(failure->reason, kStoppedSave);
        EXPECT_TRUE(Read(project) == "old project\n" || Read(project) == "new project\n") << "step " << step;
        EXPECT_TRUE(Read(cpt) == "old cpt\n" || Read(cpt) == "new cpt\n") << "step " << step;

        EXPECT_FALSE(WriteFilesTogether(files));
        EXPECT_EQ(Names(folder), (std::vector<std::string>{"job.cpt", "job.vd7d"})) << "step " << step;
        EXPECT_EQ(Read(project), "new project\n");
    }
    // Two temporaries written, two backups linked, two renames, two backups removed.
    EXPECT_EQ(stops, 8);
}

// A backup whose file is gone (an earlier version renamed the file away before placing
// the new one) survives the next save and is put back by the next Open; a backup
// of a program that still runs is left alone.
TEST_F(SafeWriteTest, ABackupWhoseFileIsMissingIsPutBackNeverRemoved)
{
    const int killed = EndedProcessId();
    const fs::path folder = Folder("restore");
    const fs::path project = folder / "job.vd7d";
    const fs::path other = folder / "other.vd7d";
    Write(project, "old project\n");
    {
        TSafeWriteFaults faults;
        faults.stopAfterStep = 2; // the temporary written, the backup linked
        faults.processId = killed;
        const TScopedSafeWriteFaults simulated(faults);
        ASSERT_TRUE(WriteFilesTogether({{project, "new project\n"}}));
    }
    fs::remove(project);
    EXPECT_FALSE(WriteFilesTogether({{other, "other\n"}})); // a save of another file keeps it
    EXPECT_EQ(Names(folder).size(), 3u);                    // backup, temporary, other.vd7d

    const auto restored = RestoreInterruptedSave(project);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->parent_path(), folder);
    EXPECT_FALSE(fs::exists(*restored));
    EXPECT_EQ(Read(project), "old project\n");
    EXPECT_FALSE(RestoreInterruptedSave(project)); // the file is there: nothing to do

    // The longer names of earlier versions, of an ended and of a running program.
    const fs::path legacy = folder / "legacy.vd7d";
    Write(folder / ("legacy.vd7d.~old" + std::to_string(killed) + "-3"), "kept\n");
    EXPECT_TRUE(RestoreInterruptedSave(legacy));
    EXPECT_EQ(Read(legacy), "kept\n");
    const fs::path running = folder / "running.vd7d";
    Write(folder / ("running.vd7d.~old" + std::to_string(::getpid()) + "-0"), "in use\n");
    EXPECT_FALSE(RestoreInterruptedSave(running));
    EXPECT_FALSE(fs::exists(running));
}

// File names of 255 bytes, the longest the system allows, are written and replaced.
TEST_F(SafeWriteTest, AFileNameOf255BytesIsSaved)
{
    const fs::path folder = Folder("long");
    const fs::path file = folder / (std::string(250, 'p') + ".vd7d");
    ASSERT_EQ(file.filename().string().size(), 255u);
    EXPECT_FALSE(WriteFilesTogether({{file, "first\n"}}));
    const auto failure = WriteFilesTogether({{file, "second\n"}});
    EXPECT_FALSE(failure) << failure->reason;
    EXPECT_EQ(Read(file), "second\n");
    EXPECT_EQ(Names(folder), std::vector<std::string>{file.filename().string()});
}

} // namespace
} // namespace veldo

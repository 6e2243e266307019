// Messages that tell the user what went wrong and where to act: a file opened that is
// no project names itself and says so; the desktop's opener's exit codes in words and
// where the text editor is chosen; the package recommends the opener.
#include "Launchers.h"
#include "MainTestSupport.h"
#include "Messages.h"
#include "ProjectTestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veldo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

using GuidingMessagesTest = test::TMainWindowTest;

// Field notes saved as a project: the titles take lines 1-3, line 4 holds words
// where the unit system is expected.
TEST_F(GuidingMessagesTest, AFileThatIsNoProjectSaysSo)
{
    const QString notes = dir_.filePath(QStringLiteral("notes.vd7d"));
    WriteBytes(notes, "Pile driving notes\nday 1\nhammer check\nrefusal at 42 ft\n");
    dialogs_.openAnswers.push_back(TOpenChoice{notes, 1});
    ASSERT_TRUE(Choose(QStringLiteral("FileMenu"), QStringLiteral("FileOpen")));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{notes + "\rError on Line 4 Item 1\rAn integer was expected "
                                                               "but not found.\rThe file is not a VELDO 2015 project "
                                                               "file."});
    EXPECT_TRUE(Form().windowTitle().endsWith("Untitled (partly read from notes.vd7d)"));
}

// A desktop opener that ends with code 3 at once (as xdg-open does when no
// application takes the file's type), found first on the search path.
TEST_F(GuidingMessagesTest, TheOpenersExitCodeInWordsAndWhereTheEditorIsChosen)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    WriteBytes(bin.filePath(QStringLiteral("xdg-open")), "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(bin.filePath(QStringLiteral("xdg-open")), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    const QString report = dir_.filePath(QStringLiteral("job.vd7o"));
    WriteBytes(report, "report\n");
    TMainFormOptions options = test::TestFormOptions(dir_, dialogs_, shell_);
    options.shell = nullptr; // the desktop
    options.arguments = {project};
    form_.reset();
    form_ = test::ShowMainForm(std::move(options));
    Choose(QStringLiteral("ComputationMenu"), QStringLiteral("CompEditOutput"));
    const QDeadlineTimer deadline(10000);
    while (messages_->Texts().empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    qputenv("PATH", path);
    EXPECT_EQ(messages_->Texts(),
              std::vector<QString>{"An error occurred in running the Word Processor\r" + report +
                                   ": xdg-open ended with exit code 3: no application is set up to open this kind of "
                                   "file\rThe text editor is chosen in Options > Control Options."});
}

TEST(LaunchExitReasonTest, TheOpenersCodesInWordsOthersAsTheyAre)
{
    const QString opener = QStringLiteral("xdg-open");
    EXPECT_EQ(LaunchExitReason(opener, 1), "xdg-open ended with exit code 1: wrong arguments");
    EXPECT_EQ(LaunchExitReason(opener, 2), "xdg-open ended with exit code 2: the file was not found");
    EXPECT_EQ(LaunchExitReason(opener, 3),
              "xdg-open ended with exit code 3: no application is set up to open this kind of file");
    EXPECT_EQ(LaunchExitReason(opener, 4), "xdg-open ended with exit code 4: the application failed");
    EXPECT_EQ(LaunchExitReason(opener, 5), "xdg-open ended with exit code 5");
    EXPECT_EQ(LaunchExitReason(QStringLiteral("/usr/bin/kate"), 3), "/usr/bin/kate ended with exit code 3");
}

TEST(PackageTest, TheDebianPackageRecommendsTheDesktopOpener)
{
    const std::string config = ReadBytes(QStringLiteral(VELDO_BUILD_DIR "/CPackConfig.cmake"));
    ASSERT_FALSE(config.empty());
    EXPECT_NE(config.find("set(CPACK_DEBIAN_PACKAGE_RECOMMENDS \"xdg-utils\")"), std::string::npos);
}

} // namespace
} // namespace veldo

// One project, two programs: a project open in one window is refused by every other
// way in, its lock file goes with it, and a file changed behind the window's back is
// overwritten only when the user says so. Files that are no regular files are
// refused by every way of opening, without waiting on them.
#include "FilePaths.h"
#include "Main.h"
#include "MainTestSupport.h"
#include "MessageCatalogue.h"
#include "Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace veldo {
namespace {

std::string Joined(const std::vector<QString>& texts)
{
    std::string all;
    for (const QString& t : texts)
        all += t.toStdString() + "\n";
    return all;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class SharedProjectTest : public test::TMainWindowTest {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString LockFile(const QString& fileName) const { return Path(QStringLiteral(".~lock.") + fileName + "#"); }

    // A main window on `arguments`, with dialogs and shell of its own.
    std::unique_ptr<TMainForm> StartOther(test::TScriptedFileDialogs& dialogs, QStringList arguments = {})
    {
        TMainFormOptions options = test::TestFormOptions(dir_, dialogs, shell_);
        options.programDir = QStringLiteral(VELDO_BIN_DIR);
        options.arguments = std::move(arguments);
        return test::ShowMainForm(std::move(options));
    }
    static QString NotRegular(const QString& path) { return Msg(TMsg::FileNotRegular, path); }
};

TEST_F(SharedProjectTest, AProjectOpenInOneWindowIsRefusedByEveryWayInto)
{
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    form_ = StartOther(dialogs_, {project});
    ASSERT_EQ(Data().ProjectPath, project);
    // The lock file holds the host name and the process id.
    EXPECT_EQ(Bytes(LockFile("job.vd7d")).split('\n').value(1).toLongLong(), static_cast<long long>(::getpid()));

    // A second program: started on the project, File > Open, a drop, Save As onto it.
    test::TScriptedFileDialogs secondDialogs;
    auto second = StartOther(secondDialogs, {project});
    secondDialogs.openAnswers.push_back(TOpenChoice{project, 1});
    ASSERT_TRUE(test::ChooseMenuItem(*second, "FileMenu", "FileOpen"));
    EXPECT_TRUE(test::DropFile(*second, project));
    const QByteArray before = Bytes(project);
    ASSERT_TRUE(test::ChooseMenuItem(*second, "UnitsMenu", "OptionsSI"));
    secondDialogs.saveAnswers.push_back(project);
    ASSERT_TRUE(test::ChooseMenuItem(*second, "FileMenu", "FileSaveAs"));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>(4, Msg(TMsg::ProjectOpenElsewhere, project)))
        << Joined(messages_->Texts());
    EXPECT_EQ(second->Data().ProjectPath, QLatin1String(DefaultProjectPath));
    EXPECT_TRUE(second->IsModified());
    EXPECT_EQ(Bytes(project), before);

    // Once the first window is closed, its lock file is gone and the project opens;
    // File > New closes it again.
    form_.reset();
    EXPECT_FALSE(QFile::exists(LockFile("job.vd7d")));
    messages_->Clear();
    messages_->QueueAnswer(TMessageAnswer::No); // the SI change is not kept
    secondDialogs.openAnswers.push_back(TOpenChoice{project, 1});
    ASSERT_TRUE(test::ChooseMenuItem(*second, "FileMenu", "FileOpen"));
    EXPECT_EQ(second->Data().ProjectPath, project);
    EXPECT_TRUE(QFile::exists(LockFile("job.vd7d")));
    ASSERT_TRUE(test::ChooseMenuItem(*second, "FileMenu", "FileNew"));
    EXPECT_FALSE(QFile::exists(LockFile("job.vd7d")));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{MessageText(TMsg::SaveChanges)});
}

TEST_F(SharedProjectTest, ALockFileOfAKilledProgramDoesNotCountAndALongNameOpensWithoutOne)
{
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    WriteText(LockFile("job.vd7d"), "elsewhere\n4000000\n");
    form_ = StartOther(dialogs_, {project});
    EXPECT_EQ(Data().ProjectPath, project);
    EXPECT_EQ(Bytes(LockFile("job.vd7d")).split('\n').value(1).toLongLong(), static_cast<long long>(::getpid()));

    // No lock file fits beside a name of 255 bytes: the project opens without a word.
    const QString longName = Path(QString(250, QLatin1Char('p')) + QStringLiteral(".vd7d"));
    ASSERT_TRUE(QFile::copy(project, longName));
    dialogs_.openAnswers.push_back(TOpenChoice{longName, 1});
    ASSERT_TRUE(Choose("FileMenu", "FileOpen"));
    EXPECT_EQ(Data().ProjectPath, longName);
    EXPECT_TRUE(messages_->Texts().empty()) << Joined(messages_->Texts());
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral(".~lock.*")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(SharedProjectTest, AFileChangedBehindTheWindowIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    form_ = StartOther(dialogs_, {project});
    ASSERT_TRUE(Choose("UnitsMenu", "OptionsSI"));
    // Another program (an editor) writes the file.
    const QByteArray edited = Bytes(project) + "edited elsewhere\n";
    WriteText(project, edited);
    const QString question = Msg(TMsg::ProjectChangedOutside, project);

    messages_->QueueAnswer(TMessageAnswer::No);
    ASSERT_TRUE(Choose("FileMenu", "FileSave"));
    EXPECT_EQ(Bytes(project), edited);
    EXPECT_TRUE(Form().IsModified());
    // The Run saves first: No ends it before the engine.
    messages_->QueueAnswer(TMessageAnswer::No);
    ASSERT_TRUE(Choose("ComputationMenu", "CompRun"));
    EXPECT_EQ(Bytes(project), edited);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("job.vd7o"))));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>(2, question));

    // Yes writes the project as shown; the next save asks nothing.
    messages_->Clear();
    messages_->QueueAnswer(TMessageAnswer::Yes);
    ASSERT_TRUE(Choose("FileMenu", "FileSave"));
    EXPECT_FALSE(Bytes(project).contains("edited elsewhere"));
    EXPECT_FALSE(Form().IsModified());
    ASSERT_TRUE(Choose("FileMenu", "FileSave"));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{question});
}

TEST_F(SharedProjectTest, PipesAreRefusedByEveryWayOfOpeningWithoutWaiting)
{
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    const QString pipe = Path(QStringLiteral("pipe.vd7d"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    {
        const test::TPipeWatchdog watchdog(pipe);
        form_ = StartOther(dialogs_, {pipe}); // the command line
        dialogs_.openAnswers.push_back(TOpenChoice{pipe, 1});
        ASSERT_TRUE(Choose("FileMenu", "FileOpen"));
        EXPECT_TRUE(test::DropFile(Form(), pipe));
    }
    EXPECT_EQ(Data().ProjectPath, QLatin1String(DefaultProjectPath));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>(3, NotRegular(pipe))) << Joined(messages_->Texts());

    // A pipe as the CPT file beside a project opened from the recent files.
    messages_->Clear();
    dialogs_.openAnswers.push_back(TOpenChoice{project, 1});
    ASSERT_TRUE(Choose("FileMenu", "FileOpen"));
    ASSERT_TRUE(Choose("FileMenu", "FileNew"));
    const QString cpt = Path(QStringLiteral("job.cpt"));
    QFile::remove(cpt);
    ASSERT_EQ(::mkfifo(QFile::encodeName(cpt).constData(), 0600), 0);
    {
        const test::TPipeWatchdog watchdog(cpt);
        ASSERT_TRUE(Choose("FileMenu", "FileRecent1"));
    }
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{NotRegular(cpt)});
}

} // namespace
} // namespace veldo

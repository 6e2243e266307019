// The active child commits once per command, whether the command comes from a menu
// item or a toolbar button, and its refusal stops the command.
#include "InputCodes.h"
#include "Main.h"
#include "MainTestSupport.h"
#include "Messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace veldo {
namespace {

// An input window that counts its commits and refuses them when told to.
class TCountingChild final : public QWidget, public IInputWindow {
public:
    TCountingChild(int& commits, const bool& refuse) : commits_(commits), refuse_(refuse) {}
    bool FormDeactivate() override
    {
        ++commits_;
        return !refuse_;
    }
    bool EntriesAcceptable() const override { return !refuse_; }

private:
    int& commits_;
    const bool& refuse_;
};

// Opening a project makes its folder the current one: the test puts it back.
class CommandCommit : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(startDir_); }

private:
    QString startDir_ = QDir::currentPath();
};

TEST_F(CommandCommit, EachCommandCommitsTheActiveChildOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("pipe.vd7d"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELDO_EXAMPLES_DIR "/PipeSandClay_English.vd7d"), project));
    test::TScriptedFileDialogs dialogs;
    test::TRecordingShell shell;
    TScopedMessageRecorder messages;
    TMainFormOptions options = test::TestFormOptions(dir, dialogs, shell);
    options.arguments = QStringList{project};
    TMainForm form(std::move(options));
    form.show();

    int commits = 0;
    bool refuse = false;
    QMdiSubWindow* child = form.MdiArea()->addSubWindow(new TCountingChild(commits, refuse));
    child->show();
    form.MdiArea()->setActiveSubWindow(child);

    // The Units and Pile Shape menus commit nothing as they open: each count below is
    // the command's own commit.
    test::ChooseUnits(form, UnitSystem::SI);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(form.Data().UnitSystem, UnitSystem::SI);
    test::ChooseMenuItem(form, QStringLiteral("PileShapeMenu"), QStringLiteral("OptionsNonCircular"));
    EXPECT_EQ(commits, 2);
    test::ClickToolButton(form, 3); // Save
    EXPECT_EQ(commits, 3);
    EXPECT_FALSE(form.IsModified());
    test::ChooseUnits(form, UnitSystem::English);
    EXPECT_EQ(commits, 4);
    EXPECT_EQ(form.Data().UnitSystem, UnitSystem::English);

    // A refusal stops the command, from a menu item and from a toolbar button.
    refuse = true;
    test::ChooseUnits(form, UnitSystem::SI);
    EXPECT_EQ(commits, 5);
    EXPECT_EQ(form.Data().UnitSystem, UnitSystem::English);
    QFile::remove(project);
    test::ClickToolButton(form, 3); // Save
    EXPECT_EQ(commits, 6);
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_TRUE(form.IsModified());

    // New asks to save first and saves: still one commit.
    refuse = false;
    messages->QueueAnswer(TMessageAnswer::Yes);
    test::ClickToolButton(form, 2); // New
    EXPECT_EQ(commits, 7);
    EXPECT_FALSE(form.IsModified());
    EXPECT_TRUE(form.MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(messages->Texts(), std::vector<QString>{TMainForm::SaveChangesText});
}

} // namespace
} // namespace veldo

// The open project as an object of its own: the main window's accessors reach the
// one project, a change is announced once until the project counts as unchanged
// again, and opening another file replaces the contents, not the object.
#include "Main.h"
#include "MainTestSupport.h"
#include "Messages.h"
#include "Project.h"
#include "Title.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace veldo {
namespace {

class ProjectObjectTest : public test::TMainWindowTest {
protected:
    TdlgTitle& OpenTitle()
    {
        return test::OpenByMenu<TdlgTitle>(Form(), QStringLiteral("DataMenu"), QStringLiteral("DataTitle"));
    }
    // Another window chosen: the title window commits as it is left.
    void LeaveTitle() { test::ChooseMenuItem(Form(), QStringLiteral("DataMenu"), QStringLiteral("DataMethods")); }
};

TEST_F(ProjectObjectTest, TheMainWindowForwardsToTheOneProject)
{
    TProject& project = Form().Project();
    EXPECT_EQ(&Form().Data(), &project.Data());
    EXPECT_EQ(&Form().Tables(), &project.Tables());
    Form().SetModified(true);
    EXPECT_TRUE(project.IsModified());
    project.SetModified(false);
    EXPECT_FALSE(Form().IsModified());
}

TEST_F(ProjectObjectTest, EditsAnnounceOneChangeUntilSaved)
{
    QSignalSpy changed(&Form().Project(), &TProject::Changed);
    QSignalSpy unmodified(&Form().Project(), &TProject::MarkedUnmodified);
    // Two edits, each committed as the window is left: one change.
    for (const QString& job : {QStringLiteral("J-1"), QStringLiteral("J-2")}) {
        test::Enter(OpenTitle().DataEdit2(), job);
        LeaveTitle();
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Form().Data().JobNumber, "J-2");
    EXPECT_TRUE(Form().IsModified());

    ASSERT_TRUE(test::SaveByMenu(Form(), dialogs_, dir_.filePath(QStringLiteral("first.vd7d"))));
    EXPECT_FALSE(Form().IsModified());
    EXPECT_GE(unmodified.count(), 1);

    // After the save the next edit is a new change.
    test::Enter(OpenTitle().DataEdit2(), QStringLiteral("J-3"));
    LeaveTitle();
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ProjectObjectTest, OpeningAnotherFileReplacesTheContentsNotTheObject)
{
    const TProject& held = Form().Project();
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    ASSERT_TRUE(test::DropFile(Form(), project));
    EXPECT_EQ(&held, &Form().Project());
    EXPECT_EQ(QFileInfo(held.Data().ProjectPath).fileName(), "job.vd7d");
    EXPECT_FALSE(held.IsModified());
}

// The reader returns what it has to say; the window opening the project shows it,
// the notice of a converted CPT file before the project's own error.
TEST_F(ProjectObjectTest, TheWindowShowsWhatTheReaderReturns)
{
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("OffshoreCpt_SI"));
    const QString cpt = dir_.filePath(QStringLiteral("job.cpt"));
    QFile file(cpt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(" 1 2\r\n  0.00E+00  2.00E+03\r\n  1.00E+01  4.00E+04\r\n");
    file.close();
    ASSERT_TRUE(test::DropFile(Form(), project));
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{"The CPT file is in English (ft, psf) units:\r" + cpt +
                                                       "\rIts points were converted to the project's SI (m, kPa) "
                                                       "units."});
}

} // namespace
} // namespace veldo

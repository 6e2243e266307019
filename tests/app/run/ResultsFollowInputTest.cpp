// Results are offered only for the input they were computed from: a run that stops
// after its save, a save of changed input and a plot-data file older than the
// project all leave the Graphics items disabled, through the menus as a user works.
#include "MainTestSupport.h"
#include "Messages.h"
#include "PltData.h"
#include "SoilLayers.h"
#include "cpilepro.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace veldo {
namespace {

const QString Completed =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");

class ResultsFollowInputTest : public test::TMainWindowTest {
protected:
    QString Job(const char* extension) const { return dir_.filePath(QStringLiteral("job") + extension); }

    void Run() { Choose(QStringLiteral("ComputationMenu"), QStringLiteral("CompRun")); }

    // A completed run with its Total Capacity plot shown.
    void RunAndShowTotal()
    {
        Run();
        ASSERT_EQ(messages_->Texts(), std::vector<QString>{Completed});
        messages_->Clear();
        ASSERT_TRUE(GraphicsOffered());
        ASSERT_TRUE(Choose(QStringLiteral("GraphicsMenu"), QStringLiteral("GraphTotal")));
        ASSERT_NE(Form().Plots().pltTotal().PlotWindow(), nullptr);
    }

    // The Graphics menu opened: its result items enabled, every one alike.
    bool GraphicsOffered()
    {
        emit Form().Menu(QStringLiteral("GraphicsMenu"))->aboutToShow();
        const bool total = Form().Action(QStringLiteral("GraphTotal"))->isEnabled();
        EXPECT_EQ(Form().Action(QStringLiteral("GraphAxial"))->isEnabled(), total);
        return total;
    }

    bool PlotShown() { return Form().Plots().pltTotal().PlotWindow() != nullptr; }

    void Reopen()
    {
        dialogs_.openAnswers.push_back(TOpenChoice{Job(".vd7d"), 1});
        ASSERT_TRUE(Choose(QStringLiteral("FileMenu"), QStringLiteral("FileOpen")));
        EXPECT_EQ(Data().ProjectPath, Job(".vd7d"));
    }
};

// A run refused by its checks has saved the refused input: the old report, plot-data
// and wave-equation files go, the plot closes, and Graphics offers nothing.
TEST_F(ResultsFollowInputTest, ARefusedRunLeavesNoResults)
{
    TMainForm& form = StartOnExample(QStringLiteral("PipeSandClay_English"));
    RunAndShowTotal();
    ASSERT_TRUE(QFile::exists(Job(".gwi")));

    auto& pile = test::OpenByMenu<TfrmShaftpeneta>(form, QStringLiteral("DataMenu"), QStringLiteral("DataCircular"));
    test::Enter(test::Field(pile, QStringLiteral("DataEdit10")), QStringLiteral("-5"));
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{"Total length of the pile should be greater than zero.\r"
                                                       "Please check input data (Circular Pile Properties Window)"});
    EXPECT_FALSE(GraphicsOffered());
    EXPECT_FALSE(PlotShown());
    for (const char* output : {".vd7p", ".vd7o", ".gwi"})
        EXPECT_FALSE(QFile::exists(Job(output))) << output;
    EXPECT_TRUE(QFile::exists(Job(".vd7d")));

    // Reopened, the refused project still has none.
    Reopen();
    EXPECT_FALSE(GraphicsOffered());
}

// A changed layer saved: the results no longer belong to the project, in the window
// and when it is opened again; the files stay on disk.
TEST_F(ResultsFollowInputTest, SavingAChangedProjectEndsItsResults)
{
    StartOnExample(QStringLiteral("PipeSandClay_English"));
    RunAndShowTotal();
    auto& layers =
        test::OpenByMenu<TDlgSoilLayers>(Form(), QStringLiteral("DataMenu"), QStringLiteral("DataSoilLayers"));
    test::Enter(*layers.LayerEdit(3, 0), QStringLiteral("125"));
    ASSERT_TRUE(GraphicsOffered()); // unsaved: the file still holds the input of the run
    ASSERT_TRUE(test::SaveByMenu(Form(), dialogs_, Job(".vd7d")));
    EXPECT_FALSE(GraphicsOffered());
    EXPECT_FALSE(PlotShown());
    EXPECT_TRUE(QFile::exists(Job(".vd7p")));
    EXPECT_TRUE(QFile::exists(Job(".vd7o")));

    Reopen();
    EXPECT_FALSE(GraphicsOffered());
    EXPECT_TRUE(messages_->Texts().empty());
}

// After a run the project reopens with its results, also after a save that changed
// nothing; a Save As to a name whose plot-data file is older offers none.
TEST_F(ResultsFollowInputTest, AnUnchangedProjectKeepsItsResults)
{
    StartOnExample(QStringLiteral("PipeSandClay_English"));
    RunAndShowTotal();
    Reopen();
    EXPECT_TRUE(GraphicsOffered());

    ASSERT_TRUE(test::SaveByMenu(Form(), dialogs_, Job(".vd7d")));
    EXPECT_TRUE(GraphicsOffered());
    Reopen();
    EXPECT_TRUE(GraphicsOffered());
    EXPECT_TRUE(messages_->Texts().empty());

    // "other.vd7p" is a day older than any save today.
    const QString other = dir_.filePath(QStringLiteral("other.vd7d"));
    const std::filesystem::path otherPlot = dir_.filePath(QStringLiteral("other.vd7p")).toStdString();
    ASSERT_TRUE(QFile::copy(Job(".vd7p"), QString::fromStdString(otherPlot.string())));
    std::filesystem::last_write_time(otherPlot, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    dialogs_.saveAnswers.push_back(other);
    ASSERT_TRUE(Choose(QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
    EXPECT_EQ(Data().ProjectPath, other);
    EXPECT_FALSE(GraphicsOffered());
}

} // namespace
} // namespace veldo

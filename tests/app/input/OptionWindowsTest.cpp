// The Control Options, critical-depth and t-z print windows: loading, the bounds of
// the print interval, the rounding of stored integers, the editor path with its
// browse dialog, the depth field that follows the user option, and the enabling of
// the t-z depth editor.
#include "Block.h"
#include "CPTOptions.h"
#include "DataEdit.h"
#include "FileDialogs.h"
#include "Main.h"
#include "MainTestSupport.h"
#include "Messages.h"
#include "Options.h"
#include "TZPrint.h"
#include "Table.h"
#include "compmeth.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veldo {
namespace {

// Fixture for the Control Options, critical-depth and t-z print windows. Each test sets values
// through Data(), opens a window through the Options menu, and then checks the window against
// Data() and Form().
class OptionWindowsTest : public test::TMainWindowTest {
protected:
    // Chooses the named Options menu item and returns the window of type TWindow that the form now
    // holds. If the lookup fails, the item name is attached to the failure.
    template <class TWindow> TWindow& Open(const char* item)
    {
        Choose(QStringLiteral("OptionsMenu"), QLatin1String(item));
        auto* window = FindInputWindow<TWindow>(Form());
        EXPECT_NE(window, nullptr) << item;
        return *window;
    }
    // File > Save of the project, named in the test folder: the window commits and stays open.
    void Save() { EXPECT_TRUE(test::SaveNamedByMenu(Form(), dir_.filePath(QStringLiteral("pile.vd7d")))); }
    // Each Options item opens one window type. The last Control Options test shows that choosing
    // an item again returns the window already open.
    TDlgOptions& OpenOptions() { return Open<TDlgOptions>("OptionsControl"); }
    TDlgBlock& OpenBlock() { return Open<TDlgBlock>("OptionsCriticalDepth"); }
    TDlgTZPrint& OpenTZPrint() { return Open<TDlgTZPrint>("OptionsPrintTz"); }

    // Types into a field as the user does before leaving it.
    static void Type(TDataEdit& field, const QString& text) { test::TypeOver(field, text); }
};

// Collects the text of every label under the window, then every group-box title, so tests can
// check fixed captions without knowing which widget holds each one. Tests only use contains(), so
// the order does not matter.
QStringList Titles(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.push_back(label->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        texts.push_back(group->title());
    return texts;
}

// ---- Control Options ----------------------------------------------------------------

TEST_F(OptionWindowsTest, ControlOptionsLoadTheProjectWithEnglishAndSIUnitWords)
{
    // The values are set before the window opens because the window loads them when it is created.
    // The 5 and 0.5 come back as the texts "5" and "0.5".
    Data().PrintInterval = 5;
    Data().IncrementLength = 0.5L;
    TDlgOptions& w = OpenOptions();
    EXPECT_EQ(w.windowTitle(), "Control Options");
    EXPECT_EQ(w.DataEdit2().text(), "5");
    EXPECT_EQ(w.DataEdit3().text(), "0.5");
    // The unit word in parentheses follows the project's unit system, which is English in a fresh
    // project.
    EXPECT_EQ(w.IncrementLabel().text(), "Length of each computation &increment  (ft)");
    // The editor field shows the form's EditorPath. This value belongs to the program, not to
    // Data().
    EXPECT_EQ(w.EdtWord().text(), Form().EditorPath());
    EXPECT_EQ(w.BtnBrowse().text(), "&Browse...");
    EXPECT_EQ(w.Button4().text(), "Close");
    const QStringList titles = Titles(w);
    for (const char* text : {"Print Controls", "Text Editor", "&Print only every ", "computation increment(s)"})
        EXPECT_TRUE(titles.contains(QLatin1String(text))) << text;
    // Opening a window and loading it does not count as an edit.
    EXPECT_FALSE(Form().IsModified());
    // The window is closed before the unit change, so the SI check below reads a window that was
    // newly opened and loaded in SI.
    test::ClickClose(w);

    // SI: 0.5 ft x 0.3048000000012192 m/ft = 0.1524000000006096 m.
    test::ChooseUnits(Form(), UnitSystem::SI);
    TDlgOptions& si = OpenOptions();
    EXPECT_EQ(si.IncrementLabel().text(), "Length of each computation &increment  (m)");
    // Number() gives the field's evaluated value. The 1e-15 tolerance covers the long double to
    // double cast of the product in the comment above.
    EXPECT_NEAR(static_cast<double>(si.DataEdit3().Number()), 0.1524000000006096, 1e-15);
}

// Both windows stay open across the unit changes, so the test checks that each window follows the
// change without being reopened.
TEST_F(OptionWindowsTest, OpenWindowsFollowAUnitChange)
{
    TDlgOptions& options = OpenOptions();
    TDlgBlock& block = OpenBlock();
    struct Case {
        int unitSystem;
        const char* word;
        double increment;
        double tolerance;
    };
    // An increment of 1 ft: 1 ft x 0.3048000000012192 m/ft, and back.
    for (const Case c :
         {Case{UnitSystem::SI, "m", 0.3048000000012192, 1e-15}, Case{UnitSystem::English, "ft", 1.0, 1e-12}}) {
        // The second case returns to English, so 0.3048000000012192 m must convert back to 1 ft.
        // The looser 1e-12 tolerance allows for the round trip.
        test::ChooseUnits(Form(), c.unitSystem);
        const QString word = QLatin1String(c.word);
        EXPECT_EQ(options.IncrementLabel().text(), "Length of each computation &increment  (" + word + ")");
        EXPECT_NEAR(static_cast<double>(options.DataEdit3().Number()), c.increment, c.tolerance) << c.word;
        // The critical-depth window's depth label holds only the unit word, in parentheses after a
        // leading blank.
        EXPECT_EQ(block.DepthLabel().text(), " (" + word + ")");
    }
}

// A stored increment of zero is shown as 1, and saving stores that 1.
TEST_F(OptionWindowsTest, AnIncrementOfZeroShowsAsOne)
{
    Data().IncrementLength = 0;
    TDlgOptions& w = OpenOptions();
    EXPECT_EQ(w.DataEdit3().text(), "1");
    Save();
    // Save commits the "1" the field shows, so the stored 0 becomes 1.0.
    EXPECT_EQ(Data().IncrementLength, 1.0L);
}

TEST_F(OptionWindowsTest, ThePrintIntervalIsRoundedAndKeptWithinOneTo500)
{
    TDlgOptions& w = OpenOptions();
    // "2.6" is stored as 3 on commit, because the interval is an integer.
    Type(w.DataEdit2(), QStringLiteral("2.6"));
    // The increment field evaluates expressions: 0.25*2 gives 0.5, which is stored as shown below.
    Type(w.DataEdit3(), QStringLiteral("0.25*2"));
    // The first typed entry marks the project modified even before any save.
    EXPECT_TRUE(Form().IsModified()); // typing is an edit
    Save();
    EXPECT_EQ(Data().PrintInterval, 3);
    EXPECT_EQ(Data().IncrementLength, 0.5L);

    struct Case {
        const char* typed;
        const char* message;
    };
    // Each case types one out-of-range value. 0 is below the lower bound of 1, 501 is above the
    // upper bound of 500, and each is refused with one bound message.
    for (const Case c : {Case{"0", "Entry must be greater than or equal to 1"},
                         Case{"501", "Entry must be less than or equal to 500"}}) {
        // Clearing first means Texts() holds only this case's message.
        messages_->Clear();
        Type(w.DataEdit2(), QLatin1String(c.typed));
        test::ChooseMenuItem(Form(), QStringLiteral("FileMenu"), QStringLiteral("FileSave")); // refused
        EXPECT_EQ(messages_->Texts(), std::vector<QString>{QLatin1String(c.message)});
        EXPECT_EQ(w.DataEdit2().text(), QLatin1String(c.typed));          // kept as typed
        EXPECT_EQ(Data().PrintInterval, 3);                               // nothing stored
        // Ctrl+F4 is refused in the same way as the save, so the check below finds the same window
        // still open.
        QTest::keyClick(&w.DataEdit2(), Qt::Key_F4, Qt::ControlModifier); // the window's Close
        EXPECT_EQ(FindInputWindow<TDlgOptions>(Form()), &w);
    }
    // 500 is the upper bound itself and is accepted. Ctrl+F4 then commits the value and closes the
    // window.
    Type(w.DataEdit2(), QStringLiteral("500"));
    QTest::keyClick(&w.DataEdit2(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(FindInputWindow<TDlgOptions>(Form()), nullptr);
    EXPECT_EQ(Data().PrintInterval, 500);
}

TEST_F(OptionWindowsTest, BrowseStartsAtTheEditorPathAndStoresTheChoice)
{
    TDlgOptions& w = OpenOptions();
    // Records the file name the browse hook is started with on each click.
    std::vector<QString> startedAt;
    std::optional<QString> answer = QStringLiteral("/usr/bin/kate");
    // SetBrowser puts this lambda in place of the file dialog. Because answer is captured by
    // reference, the test can switch between a chosen file and an empty optional, which stands for
    // Cancel.
    w.SetBrowser([&](QWidget*, const QString& fileName) {
        startedAt.push_back(fileName);
        return answer;
    });
    // The path is typed but not yet committed. The browse hook still starts from the text
    // currently in the field.
    test::TypeOver(w.EdtWord(), QStringLiteral("/usr/bin/gedit"));
    test::Click(w.BtnBrowse());
    EXPECT_EQ(startedAt, std::vector<QString>{"/usr/bin/gedit"});
    EXPECT_EQ(w.EdtWord().text(), "/usr/bin/kate");

    answer.reset(); // Cancel keeps the text
    test::Click(w.BtnBrowse());
    EXPECT_EQ(w.EdtWord().text(), "/usr/bin/kate");

    // The editor path is the program's, not the project's.
    EXPECT_FALSE(Form().IsModified());
    // Save commits the path to Form().EditorPath(), and the project still counts as unmodified
    // afterwards.
    Save();
    EXPECT_EQ(Form().EditorPath(), "/usr/bin/kate");
    EXPECT_FALSE(Form().IsModified());
    // The filter string alternates descriptions and patterns separated by '|'. The last test
    // checks how Qt receives it.
    EXPECT_EQ(TDlgOptions::BrowserFilter, "Programs|*|All Files (*)|*");
}

TEST_F(OptionWindowsTest, AnIntervalAbove500KeepsControlOptionsActiveWhenAnotherWindowIsChosen)
{
    // The t-z window is opened first so that there is another window to click away to.
    TDlgTZPrint& tz = OpenTZPrint();
    TDlgOptions& options = OpenOptions();
    Type(options.DataEdit2(), QStringLiteral("501"));
    // Clicking the other window tries to leave the invalid entry. Activation stays on Control
    // Options, the text stays as typed, and Data() keeps its earlier interval of 1.
    test::ActivateByClick(tz);
    EXPECT_EQ(Form().MdiArea()->activeSubWindow(), options.SubWindow());
    EXPECT_EQ(options.DataEdit2().text(), "501");
    EXPECT_EQ(Data().PrintInterval, 1);
    // ASSERT stops the test before front() can be called on an empty list.
    ASSERT_FALSE(messages_->Texts().empty());
    EXPECT_EQ(messages_->Texts().front(), "Entry must be less than or equal to 500");

    // Corrected, the choice of the other window commits it.
    messages_->Clear();
    // With a valid value, the same click commits 4, moves activation to the t-z window and shows
    // no message.
    Type(options.DataEdit2(), QStringLiteral("4"));
    test::ActivateByClick(tz);
    EXPECT_EQ(Form().MdiArea()->activeSubWindow(), tz.SubWindow());
    EXPECT_EQ(Data().PrintInterval, 4);
    EXPECT_TRUE(messages_->Texts().empty());
}

// ---- Critical depths ----------------------------------------------------------------

TEST_F(OptionWindowsTest, TheUserDepthIsShownOnlyForTheUserOption)
{
    // The depth is set before opening, but the field only shows it once the user option is chosen.
    Data().UserCriticalDepth = 12.5L;
    TDlgBlock& w = OpenBlock();
    EXPECT_EQ(w.windowTitle(), "Critical Depths Used by US Army Method");
    EXPECT_TRUE(Titles(w).contains("User Options"));
    // Radio indexes 0, 1 and 2 are stored as CriticalDepthOption 0, 1 and 2, as the saves below
    // show for 2 and 1.
    EXPECT_EQ(w.Radio(0).text(), "Original Recommendations (10 to 20 Pile Diameter based on the Density).");
    EXPECT_EQ(w.Radio(1).text(), "Critical Depth at the  Effective Stress Reaching 3500 psf or 167.6 kPa.");
    EXPECT_EQ(w.Radio(2).text(), "User-Specified Critical Depth");
    // A fresh project has option 0, so the depth field and its label start hidden.
    EXPECT_TRUE(w.Radio(0).isChecked());
    EXPECT_TRUE(w.DataEdit1().isHidden());
    EXPECT_TRUE(w.DepthLabel().isHidden());
    EXPECT_EQ(w.DepthLabel().text(), " (ft)");
    EXPECT_FALSE(Form().IsModified());

    // Choosing the user option shows the field and its label, and counts as an edit.
    test::Click(w.Radio(2));
    EXPECT_FALSE(w.DataEdit1().isHidden());
    EXPECT_FALSE(w.DepthLabel().isHidden());
    EXPECT_TRUE(Form().IsModified());
    EXPECT_EQ(w.DataEdit1().text(), "12.5");
    // The typed 30 is not committed before Radio(1) hides the field, yet the text is still there
    // when the field is shown again.
    Type(w.DataEdit1(), QStringLiteral("30"));
    test::Click(w.Radio(1));
    EXPECT_TRUE(w.DataEdit1().isHidden());
    test::Click(w.Radio(2));
    EXPECT_EQ(w.DataEdit1().text(), "30"); // the typed depth survives
    // Save stores option 2 together with the typed depth of 30.
    Save();
    EXPECT_EQ(Data().CriticalDepthOption, 2);
    EXPECT_EQ(Data().UserCriticalDepth, 30.0L);

    // Closing with option 1 commits only the option. The user depth keeps 30 and is not cleared.
    test::Click(w.Radio(1));
    test::ClickClose(w);
    EXPECT_EQ(FindInputWindow<TDlgBlock>(Form()), nullptr);
    EXPECT_EQ(Data().CriticalDepthOption, 1);
    EXPECT_EQ(Data().UserCriticalDepth, 30.0L);
}

TEST_F(OptionWindowsTest, CriticalDepthWindowLoadsTheUserOptionInSIUnits)
{
    test::ChooseUnits(Form(), UnitSystem::SI);
    Data().CriticalDepthOption = 2;
    // The depth is stored as 9 and is loaded as "9", with "(m)" as the unit.
    Data().UserCriticalDepth = 9; // kept as it stands on a unit change
    TDlgBlock& w = OpenBlock();
    EXPECT_TRUE(w.Radio(2).isChecked());
    EXPECT_FALSE(w.DataEdit1().isHidden());
    EXPECT_EQ(w.DepthLabel().text(), " (m)");
    EXPECT_EQ(w.DataEdit1().text(), "9");
}

TEST_F(OptionWindowsTest, AnUnknownCriticalDepthOptionChecksNoRadioAndIsKept)
{
    // The value 7 matches none of the three radios.
    Data().CriticalDepthOption = 7;
    TDlgBlock& w = OpenBlock();
    // CheckedOption() returns -1 when no radio is checked, and the depth field then stays hidden.
    EXPECT_EQ(w.CheckedOption(), -1);
    EXPECT_TRUE(w.DataEdit1().isHidden());
    // Committing with no radio checked keeps the stored 7 instead of replacing it.
    Save();
    EXPECT_EQ(Data().CriticalDepthOption, 7);
}

TEST_F(OptionWindowsTest, AnInvalidUserDepthKeepsTheCriticalDepthWindowOpen)
{
    TDlgBlock& w = OpenBlock();
    test::Click(w.Radio(2));
    // "3+" cannot be evaluated, so leaving the field is refused.
    Type(w.DataEdit1(), QStringLiteral("3+"));
    test::CloseByKeys(w); // the focus stays in the entry
    ASSERT_EQ(messages_->Texts().size(), 1u);
    // The message starts with a fixed text and a carriage return, followed by the evaluator's
    // detail, so only the prefix is compared.
    EXPECT_TRUE(messages_->Texts().front().startsWith("Entry could not be evaluated:\r"))
        << messages_->Texts().front().toStdString();
    EXPECT_EQ(FindInputWindow<TDlgBlock>(Form()), &w);
    // Because the depth is refused, the user option is not stored either, and the option stays 0.
    EXPECT_EQ(Data().CriticalDepthOption, 0);
    // "3+4" evaluates to 7. Close then commits both the option and the depth.
    Type(w.DataEdit1(), QStringLiteral("3+4"));
    test::ClickClose(w);
    EXPECT_EQ(FindInputWindow<TDlgBlock>(Form()), nullptr);
    EXPECT_EQ(Data().CriticalDepthOption, 2);
    EXPECT_EQ(Data().UserCriticalDepth, 7.0L);
}

// ---- t-z print --------------------------------------------------------------------

TEST_F(OptionWindowsTest, TheCheckBoxEnablesTheDepthEditorAndIsStored)
{
    TDlgTZPrint& w = OpenTZPrint();
    EXPECT_EQ(w.windowTitle(), "Option of Printing t-z Curves");
    EXPECT_EQ(w.ChkPrint().text(), "&Print Internally-Generated");
    EXPECT_TRUE(Titles(w).contains("t-z Curves for Verification"));
    EXPECT_EQ(w.EditDepths().text(), "Edit Depths");
    EXPECT_EQ(w.Button1().text(), "Close");
    // A fresh project has the box unchecked, and the depth editor button is disabled.
    EXPECT_FALSE(w.ChkPrint().isChecked());
    EXPECT_FALSE(w.EditDepths().isEnabled());
    EXPECT_FALSE(Form().IsModified());

    // Checking the box enables Edit Depths at once and counts as an edit.
    test::Click(w.ChkPrint());
    EXPECT_TRUE(w.EditDepths().isEnabled());
    EXPECT_TRUE(Form().IsModified());
    Save();
    // A checked box is stored as 1 and an unchecked box as 0.
    EXPECT_EQ(Data().PrintTzAtDepths, 1);

    test::Click(w.ChkPrint()); // unchecking disables at once
    EXPECT_FALSE(w.EditDepths().isEnabled());
    test::ClickClose(w);
    EXPECT_EQ(FindInputWindow<TDlgTZPrint>(Form()), nullptr);
    EXPECT_EQ(Data().PrintTzAtDepths, 0);

    // Setting 1 and reopening shows that loading restores both the check mark and the enabled
    // button.
    Data().PrintTzAtDepths = 1;
    TDlgTZPrint& again = OpenTZPrint();
    EXPECT_TRUE(again.ChkPrint().isChecked());
    EXPECT_TRUE(again.EditDepths().isEnabled());
}

TEST_F(OptionWindowsTest, EditDepthsOpensTheTzDepthTable)
{
    Data().PrintTzAtDepths = 1;
    TDlgTZPrint& w = OpenTZPrint();
    // The t-z depth table's editor opens only through the Edit Depths button, not when the window
    // opens.
    EXPECT_FALSE(Form().Tables().TblTZDepth().EditorOpen());
    test::Click(w.EditDepths());
    EXPECT_TRUE(Form().Tables().TblTZDepth().EditorOpen());
}

TEST_F(OptionWindowsTest, ControlOptionsAndTzPrintWindowsKeepFlagsOfTheirOwn)
{
    // In a fresh project all three Options items are enabled.
    for (const char* item : {"OptionsControl", "OptionsPrintTz", "OptionsCriticalDepth"})
        EXPECT_TRUE(Form().Action(QLatin1String(item))->isEnabled()) << item;
    TDlgOptions& options = OpenOptions();
    TDlgTZPrint& tz = OpenTZPrint();
    // Both windows can be open at once, and each is found by its own type.
    EXPECT_EQ(FindInputWindow<TDlgOptions>(Form()), &options);
    EXPECT_EQ(FindInputWindow<TDlgTZPrint>(Form()), &tz);
    // Closing the t-z window leaves Control Options open.
    test::ClickClose(tz);
    EXPECT_EQ(FindInputWindow<TDlgTZPrint>(Form()), nullptr);
    EXPECT_EQ(FindInputWindow<TDlgOptions>(Form()), &options);
    // The menu brings the open window forward instead of making a second one.
    EXPECT_EQ(&OpenOptions(), &options);
}

// The Computation Methods window edits the same two settings: a depth chosen there
// reaches the critical-depth window opened before it and is not overwritten by it.
TEST_F(OptionWindowsTest, CriticalDepthChosenInTheMethodsWindowReachesTheOpenCriticalDepthWindow)
{
    TDlgBlock& block = OpenBlock();
    // The methods window is found by its type, and its controls by object name.
    Choose(QStringLiteral("DataMenu"), QStringLiteral("DataMethods"));
    auto* methods = FindInputWindow<TfrmWaterDepth>(Form());
    ASSERT_NE(methods, nullptr);
    test::Click(*methods->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))); // USACE
    // With this radio chosen, the critical-depth window later shows Radio(2) checked with the
    // typed depth.
    test::Click(*methods->findChild<QRadioButton*>(QStringLiteral("RadioButton3")));
    test::TypeOver(test::Field(*methods, QStringLiteral("DataEdit1")), QStringLiteral("14"));
    // Activating the critical-depth window makes it show the depth typed in the methods window.
    test::ActivateByClick(block);
    EXPECT_TRUE(block.Radio(2).isChecked());
    EXPECT_EQ(block.DataEdit1().text(), "14");
    // Going back to the methods window leaves option 2 and 14 in Data(), so the critical-depth
    // window did not write its older values over them.
    test::ActivateByClick(*methods);
    EXPECT_EQ(Data().CriticalDepthOption, 2);
    EXPECT_EQ(Data().UserCriticalDepth, 14.0L);
}

// A depth refused as it was left and then hidden by another option is neither
// stored nor raised out of the main window's command; the option is not stored
// either until the depth is corrected.
TEST_F(OptionWindowsTest, AnInvalidDepthHiddenByAnotherOptionIsNotStored)
{
    TDlgBlock& w = OpenBlock();
    test::Click(w.Radio(2));
    Type(w.DataEdit1(), QStringLiteral("3+"));
    // The focus moves to the radio before the click, so the refused depth field is left and then
    // hidden by the other option.
    w.Radio(1).setFocus();
    test::Click(w.Radio(1));
    ASSERT_TRUE(w.DataEdit1().isHidden());
    messages_->Clear();
    // The save is refused inside the command, and no exception leaves it.
    EXPECT_NO_THROW(test::ChooseItem(Form(), QStringLiteral("FileSave"))); // refused, nothing saved
    // No dialog title was recorded, so the save stopped before any file dialog.
    EXPECT_TRUE(dialogs_.titles.empty());
    ASSERT_EQ(messages_->Texts().size(), 1u);
    EXPECT_TRUE(messages_->Texts().front().startsWith("Entry could not be evaluated:\r"));
    EXPECT_EQ(Data().CriticalDepthOption, 0);
    // The hidden field keeps the refused text as typed.
    EXPECT_EQ(w.DataEdit1().text(), "3+");
    // Showing the field again and fixing it to 7 lets Close commit both the option and the depth.
    test::Click(w.Radio(2));
    Type(w.DataEdit1(), QStringLiteral("3+4"));
    test::ClickClose(w);
    EXPECT_EQ(FindInputWindow<TDlgBlock>(Form()), nullptr);
    EXPECT_EQ(Data().CriticalDepthOption, 2);
    EXPECT_EQ(Data().UserCriticalDepth, 7.0L);
}

// The filters of the program's file dialogs as Qt shows them: the patterns stand in
// the description's last parentheses, separated by blanks.
TEST(FileDialogFiltersTest, EveryFilterOfTheProgramNamesItsPatterns)
{
    // QtFilters turns each description|pattern pair into one Qt entry. Several patterns, as in
    // "*.txt *.acc", share one set of parentheses.
    EXPECT_EQ(QtFilters(TMainForm::OpenFilter),
              QStringList({"VELDO 2015(*.vd7d)", "VELDO 2014(*.vd6d)", "VELDO Plus 5(*.vdd)", "All Files(*.*)"}));
    EXPECT_EQ(QtFilters(TMainForm::SaveFilter), QStringList({"VELDO 2015(*.vd7d)", "All files (*.*)"}));
    EXPECT_EQ(QtFilters(TDlgOptions::BrowserFilter), QStringList({"Programs (*)", "All Files (*)"}));
    EXPECT_EQ(QtFilters(TDlgInputMotion::BrowseFilter), QStringList({"CPT records (*.txt *.acc)", "All Files (*.*)"}));
}

} // namespace
} // namespace veldo

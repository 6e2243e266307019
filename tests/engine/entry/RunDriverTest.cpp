// The run driver: hand-over file, banner, file header, date block, the two input
// checks, the capacity refusals and the failures of input and output.
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

#include "EngineTestSupport.h"
#include "InputRead.h"
#include "RunDriver.h"
#include "UnitLabels.h"

namespace veldo::test {
namespace {

// Drives the whole engine from a temporary folder and checks its report, plot-data file, console
// text and status. Each case writes a project, a CPT file and the names.dat hand-over file, then
// calls RunEngine(7) or AXIAL_CAPACITY_MAIN with a stream of console answers. The status separates
// the outcomes: 0 for a finished run, 1 when the input checks refuse the project, and 2 when a
// file cannot be read, opened or written. Every file lives in dir_ and is rewritten before each
// run, so one case can run several projects in turn. kRule5 is five blanks and 73 '=' signs, the
// rule above and below the banner.
const std::string kRule5 = std::string(5, ' ') + std::string(73, '=');

// The fixture adds two helpers to the temporary-folder fixture: a full run from a ProjectBuilder,
// and a direct call that also returns the console text.
class RunDriverTest : public TempDirTest {
protected:
    // Runs the engine on the project with names.dat pointing at job.* files.
    int run(const ProjectBuilder& p, const std::string& version = "2015.7.7")
    {
        // All three input files are rewritten on each call, so a later run in the same case never
        // sees an earlier project; the outputs stay in dir_ until a run overwrites them.
        writeFile("job.vd7d", p.text());
        writeFile("job.cpt", " 1 0\r\n");
        writeNames(version);
        return RunEngine(7);
    }
    // Reads the whole report again on every call, so it always sees the latest run's output.
    bool reportHas(const std::string& text) { return readFile("job.vd7o").find(text) != std::string::npos; }
    // Runs the engine on names.dat (no console answers); its status and console text.
    static std::pair<int, std::string> runCapturingConsole(const std::string& answers = "")
    {
        // A fresh state for each call, so no status or count from an earlier run carries over.
        auto SPtr = std::make_unique<EngineState>();
        std::istringstream in(answers);
        // Every CaptureStdout needs a matching GetCapturedStdout; here the pair brackets only the
        // engine call.
        testing::internal::CaptureStdout();
        AXIAL_CAPACITY_MAIN(*SPtr, in);
        // The elements of a braced list are evaluated left to right, so STATUS is read and the
        // capture is ended only after the main call has returned.
        return {SPtr->STATUS, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(RunDriverTest, BannerAndFileHeaderAreExact)
{
    // The version text is cut to its first 12 characters.
    ASSERT_EQ(run(ProjectBuilder{}, "2015.7.7-LONG-VERSION"), 1); // soil only to TL: stops at the check
    // The report is compared one line at a time, so a changed blank line or a change in padding
    // fails at the first differing index.
    const auto l = lines("job.vd7o");
    const std::vector<std::string> expected = {
        kRule5,
        "",
        std::string(20, ' ') + "  VELDO for Windows, Version 2015.7.7-LON",
        "",
        std::string(20, ' ') + "   A Program for Analyzing the Axial Capacity ",
        std::string(20, ' ') + "   and Short-term Settlement of Driven Piles ",
        std::string(20, ' ') + "             under Axial Loading. ",
        "",
        kRule5,
        "",
        "     Path to file locations      : " + dir_.string() + "/",
        "     Name of input data file     : job.vd7d",
        "     Name of output file         : job.vd7o",
        "     Name of plot output file    : job.vd7p",
        "",
        "     " + std::string(73, '-'),
        std::string(26, ' ') + "Time and Date of Analysis",
        "     " + std::string(73, '-'),
        "",
    };
    // At least one line must follow the expected block: the date line, whose time varies.
    ASSERT_GE(l.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(l[i], expected[i]) << "line " << i + 1;
    // Only the fixed start of the date line is compared: 15 blanks and "Date:  " make 22
    // characters; the rest depends on the clock.
    EXPECT_EQ(l[expected.size()].substr(0, 22), std::string(15, ' ') + "Date:  ");
}

TEST_F(RunDriverTest, ShortVersionIsPaddedToTwelve)
{
    // The status is not checked here; only the banner line matters.
    run(ProjectBuilder{}, "1.0");
    // "1.0" is padded with nine blanks to the same 12 characters the long version is cut to.
    EXPECT_EQ(lines("job.vd7o")[2], std::string(20, ' ') + "  VELDO for Windows, Version 1.0         ");
}

TEST(DateBlock, DateAndTimeLineWithLeadingZeros)
{
    // Uses the system temporary folder, not the fixture's, because PRINT_DATE_TIME is called
    // directly on a state with no run around it.
    const std::string file = (std::filesystem::temp_directory_path() / "veldo_date_block.txt").string();
    {
        auto SPtr = std::make_unique<EngineState>();
        EngineState& S = *SPtr;
        // The state's report stream is pointed at the scratch file, so the date blocks land there.
        ASSERT_TRUE(S.report.open(file));
        // Single-digit month, day, hour, minute and second are printed with a leading zero: 3 and
        // 5 give "March 05", and 9:7:3 gives "09:07:03".
        PRINT_DATE_TIME(S, DateTime{2017, 3, 5, 9, 7, 3});
        PRINT_DATE_TIME(S, DateTime{2026, 12, 31, 23, 59, 58});
        // Month 13 has no name, so this call writes its heading but no date line.
        PRINT_DATE_TIME(S, DateTime{2026, 13, 1, 0, 0, 0}); // no date line for a bad month
    }
    // The inner scope has already ended and destroyed the state, so the report file is no longer
    // held by it when it is read back.
    std::ifstream in(file);
    std::vector<std::string> l;
    for (std::string s; std::getline(in, s);)
        l.push_back(s);
    std::filesystem::remove(file);
    // The date lines sit at indexes 4 and 9, so each good block takes five lines. The bad month's
    // block stops one line short and ends on the blank line at index 13, making 5 + 5 + 4 = 14
    // lines.
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[4], std::string(15, ' ') + "Date:  March 05, 2017     Time:  09:07:03");
    EXPECT_EQ(l[9], std::string(15, ' ') + "Date:  December 31, 2026     Time:  23:59:58");
    EXPECT_EQ(l[13], "");
}

TEST(UnitLabels, EnglishAndEveryOtherFlagSi)
{
    auto SPtr = std::make_unique<EngineState>();
    EngineState& S = *SPtr;
    S.UNIT_SYSTEM = 1;
    // Flag 1 gives the English labels. The six labels are joined, so the padding of any one label
    // changes the compared string.
    SET_UNIT_LABELS(S);
    EXPECT_EQ(S.LEN_LABEL + S.DIAM_LABEL + S.FORCE_LABEL + S.STRESS_LABEL + S.UNIT_WEIGHT_LABEL + S.AREA_LABEL,
              "FT.IN.KIPKSFLB/CFIN2");
    // 0 and 3 lie outside 1 and 2 and still give the SI labels: any flag other than 1 counts as
    // SI.
    for (int flag : {2, 0, 3}) {
        S.UNIT_SYSTEM = flag;
        SET_UNIT_LABELS(S);
        EXPECT_EQ(S.LEN_LABEL + S.DIAM_LABEL + S.FORCE_LABEL + S.STRESS_LABEL + S.UNIT_WEIGHT_LABEL + S.AREA_LABEL,
                  "M. MM.KN.KPAKN/CMM2 ");
    }
}

// Whether the text is well-formed UTF-8 (no lone lead or continuation bytes).
bool validUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The number of high one-bits in the lead byte gives the sequence length: 0xxxxxxx is 1
        // byte, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4. Any other byte, a stray
        // continuation byte 10xxxxxx included, cannot start a character. For example, the letter
        // in the title below is 0xC3 0xA4: 0xC3 >> 5 is 6, so its length is 2.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // A lead byte whose sequence runs past the end of the text means a character cut in the
        // middle, for example a title cut after 0xC3.
        if (length == 0 || i + length > text.size())
            return false;
        // Each following byte must be a continuation byte 10xxxxxx: masked with 0xC0 it must give
        // 0x80, as 0xA4 does.
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// The header keeps the first 70 characters of the title and 60 of the designer
// and the job number, and the reader the first 72 of each line: a two-byte
// letter at the cut is kept whole, never cut to its first byte.
TEST_F(RunDriverTest, TitleLinesAreCutByCharactersNotBytes)
{
    ProjectBuilder p;
    // Soil to 60 ft clears the required depth of 52 ft for the default 50 ft pile, so the run
    // reaches the header.
    p.layers[0].bottom = 60;
    std::string text = p.text();
    // 69 letters and one two-byte letter make 70 characters in 71 bytes. A cut by bytes at 70
    // would leave a lone lead byte, and validUtf8 would fail.
    const std::string title = std::string(69, 'A') + "\u00e4";
    const std::string designer = std::string(59, 'D') + "\u00e9";
    const std::string job = std::string(59, 'J') + "\u00fc";
    // Everything from the start of the project text through the default job number "JOB 1" is
    // replaced by three new lines. Each line has extra characters past its limit: "BCDEF", "XYZ"
    // and "123".
    text.replace(0, text.find("JOB 1") + 5, title + "BCDEF\r\n" + designer + "XYZ\r\n" + job + "123");
    writeFile("job.vd7d", text);
    writeFile("job.cpt", " 1 0\r\n");
    writeNames();
    // Status 0 here shows that the wider lines do not disturb the records that follow.
    ASSERT_EQ(RunEngine(7), 0);
    const std::string report = readFile("job.vd7o");
    EXPECT_TRUE(validUtf8(report));
    // The title must stand alone on its line after ten blanks: the excess "BCDEF" is dropped.
    EXPECT_NE(report.find("\n          " + title + "\n"), std::string::npos) << report;
    // The designer is 59 letters and one two-byte letter, 60 characters in all, so "XYZ" is
    // dropped.
    EXPECT_NE(report.find("\n          DESIGNER   : " + designer + "\n"), std::string::npos);
    EXPECT_NE(report.find("\n          JOB NUMBER : " + job + "\n"), std::string::npos);

    // The reader: 71 letters and a two-byte letter make the 72 characters kept;
    // a shorter line is padded to 72 characters.
    text.replace(0, text.find("\r\n"), std::string(71, 'T') + "\u00e4" + "ZZ");
    auto S = std::make_unique<EngineState>();
    // READ_PROJECT_TEXT takes the text directly, so the reader's own cut can be seen without a
    // run. The second argument is the name used for the file.
    READ_PROJECT_TEXT(*S, text, "utf8.vd7d");
    // 71 letters and one two-byte letter make the 72 characters kept, and "ZZ" is dropped.
    EXPECT_EQ(S->TITLE, std::string(71, 'T') + "\u00e4");
    // The designer line as read is 60 + 3 = 63 characters, so 9 blanks bring it to 72.
    EXPECT_EQ(S->DESIGNER, designer + "XYZ" + std::string(9, ' '));
}

TEST_F(RunDriverTest, SoilDepthCheckRequiresTotalLengthPlusTwoDiameters)
{
    // English closed pipe OD 12 in, TL 50 ft, stick-up 5 ft, soil to 50 ft:
    // required depth 50 + 2 x 12 / 12 = 52.00 FT (the stick-up does not reduce it).
    ProjectBuilder p;
    // A stick-up of 5 ft leaves the required depth at 50 + 2 x 1 = 52 ft.
    p.psl = 5;
    // An old plot-data file is placed first to show that a refused run empties it.
    writeFile("job.vd7p", "old results\n");
    testing::internal::CaptureStdout();
    // The default project's soil ends at 50 ft, below 52, so the run stops with status 1.
    EXPECT_EQ(run(p), 1);
    const std::string console = testing::internal::GetCapturedStdout();
    // The refusal is the last thing in the report: two blank lines and its two lines of text.
    EXPECT_EQ(lastLines(4),
              "\n\n"
              "          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   50.00 FT.\n"
              "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      52.00 FT.\n");
    // The report stops before the echo of the input.
    EXPECT_FALSE(reportHas("INPUT INFORMATION"));
    // The console gets its own longer message, which names the same required depth of 52.00 FT.
    EXPECT_NE(console.find("\n\n\n          COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION\n"
                           "          WAS PROVIDED AT THE DEPTH      52.00 FT.\n"
                           "          PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE \n"
                           "           PILE LENGTH PLUS TWO PILE DIAMETERS\n"),
              std::string::npos)
        << console;
    // Emptied, not left with the old results.
    EXPECT_EQ(readFile("job.vd7p"), "");
}

TEST_F(RunDriverTest, SoilDepthCheckPassesAtTheRequiredDepth)
{
    // SI: OD 610 mm, TL 20 m: required 21.22 m; soil to exactly 21.22 m passes.
    ProjectBuilder p;
    p.unitSystem = 2;
    p.od = 610;
    p.tl = 20;
    // 20 + 2 x 0.610 = 21.22 m. Soil ending exactly there passes, so only a depth below the
    // required one is refused.
    p.layers[0].bottom = 21.22;
    p.layers[0].unitWeight = 19;
    EXPECT_EQ(run(p), 0);
    EXPECT_TRUE(reportHas("* COMPUTATION RESULT *"));
}

TEST_F(RunDriverTest, ShortLastLayerWithDeepRecordNineOnlyWarnsOnTheConsole)
{
    ProjectBuilder p;
    // A deeper value of 60 in record nine does not extend the layer table, which still ends at 50
    // ft. The engine only warns on the console and goes on.
    p.deepest = 60; // the table's last row stays at 50 ft
    testing::internal::CaptureStdout();
    EXPECT_EQ(run(p), 0);
    const std::string console = testing::internal::GetCapturedStdout();
    // The same 52.00 FT depth is named as in the refusal, but followed by the message that the
    // computation goes on.
    EXPECT_NE(console.find("WAS PROVIDED AT THE DEPTH      52.00 FT."), std::string::npos);
    EXPECT_NE(console.find("         COMPUTATION IS PROCEEDING........"), std::string::npos);
    // No refusal reaches the report.
    EXPECT_FALSE(reportHas("COMPUTATION DOES NOT PROCEED"));
}

TEST_F(RunDriverTest, SegmentCountAboveFiveHundredStopsAfterTheResultHeading)
{
    // 100 ft of soil: increment 0.19 gives int(526.3) = 526 segments.
    ProjectBuilder p;
    p.layers[0].bottom = 100;
    // 100 / 0.19 = 526.3, and the whole part, 526, is above the limit of 500.
    p.increment = 0.19;
    EXPECT_EQ(run(p), 1);
    EXPECT_EQ(lastLines(5), "\n\n"
                            " YOUR NUMBERS OF SEGMENT  526 IS LARGER THAN\n"
                            " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
                            " SEGMENT OR CONSULT BRISLO, INC. FOR CHANGING THE DEFAULT VALUE\n");
    const auto l = lines("job.vd7o");
    ASSERT_GE(l.size(), 9u);
    // Counting back from the end: the line "1", a star rule, the heading, the star rule, two blank
    // lines and the three message lines. The stop comes right after the result heading.
    EXPECT_EQ(l[l.size() - 6], "          **********************");
    EXPECT_EQ(l[l.size() - 7], "          * COMPUTATION RESULT *");
    EXPECT_EQ(l[l.size() - 9], "1");
}

TEST_F(RunDriverTest, FiveHundredSegmentsProceed)
{
    ProjectBuilder p;
    p.layers[0].bottom = 100;
    // 100 / 0.2 gives 500 segments, equal to the limit and not above it, so the run goes on.
    p.increment = 0.2;
    EXPECT_EQ(run(p), 0);
    EXPECT_FALSE(reportHas("YOUR NUMBERS OF SEGMENT"));
}

TEST_F(RunDriverTest, MalformedNumberNamesFileLineAndItemAndEmptiesThePlotFile)
{
    ProjectBuilder p;
    std::string text = p.text();
    // Record 5 (line 5): a "," decimal in the outside diameter, item 3.
    const auto pos = text.find("0 0 12 0");
    ASSERT_NE(pos, std::string::npos);
    // "12,5" fails as a real number, and the message quotes it exactly as found.
    text.replace(pos, 8, "0 0 12,5 0");
    writeFile("job.vd7d", text);
    writeFile("job.cpt", " 1 0\r\n");
    writeFile("job.vd7p", "old results from an earlier run\n");
    writeNames();
    // A read failure gives status 2, unlike the refusals, which give 1.
    EXPECT_EQ(RunEngine(7), 2);
    // The message names the full path, the line, the item and the text found, and the report ends
    // with it.
    EXPECT_EQ(lastLines(3), "          ERROR READING FILE " + path("job.vd7d") +
                                "\n"
                                "          LINE 5, ITEM 3: A REAL NUMBER WAS EXPECTED BUT \"12,5\" WAS FOUND.\n"
                                "          COMPUTATION DOES NOT PROCEED.\n");
    // The plot-data file is not deleted: it exists but holds nothing.
    EXPECT_TRUE(exists("job.vd7p"));
    EXPECT_EQ(readFile("job.vd7p"), "");
}

TEST_F(RunDriverTest, ReadFailuresOfEveryKind)
{
    struct Case {
        std::string from, to, message;
    };
    const std::vector<Case> cases = {
        {"1 1 2 1 \r\n", "1.0 1 2 1 \r\n", "LINE 4, ITEM 1: AN INTEGER WAS EXPECTED BUT \"1.0\" WAS FOUND."},
        {"0 1 1 0 4 0 0\r\n", "0 1 1 0 4 0\r\n",
         "LINE 7, ITEM 7: AN INTEGER WAS EXPECTED BUT THE LINE HOLDS ONLY 6 VALUE(S)."},
        {"0 0\r\n", "", "LINE 20: THE LINE IS MISSING (END OF FILE)."}, // record 17 (line 20) cut off
    };
    for (const Case& c : cases) {
        std::string text = ProjectBuilder{}.text();
        // rfind picks the last "0 0" line, the one this case must remove. For the other two cases
        // the first match is the right line.
        const auto pos = c.from == "0 0\r\n" ? text.rfind(c.from) : text.find(c.from);
        ASSERT_NE(pos, std::string::npos) << c.from;
        text.replace(pos, c.from.size(), c.to);
        writeFile("job.vd7d", text);
        writeFile("job.cpt", " 1 0\r\n");
        writeNames();
        // Each kind of read failure gives status 2 and, as the next check shows, one line naming
        // line, item and cause.
        EXPECT_EQ(RunEngine(7), 2) << c.message;
        EXPECT_TRUE(reportHas("          " + c.message + "\n")) << c.message << "\n" << lastLines(3);
        // A read failure also empties the plot-data file, which holds the previous case's results.
        EXPECT_EQ(readFile("job.vd7p"), "");
    }
}

TEST_F(RunDriverTest, MissingFilesAndAnUncreatableReport)
{
    writeFile("job.vd7d", ProjectBuilder{}.text());
    // The second argument of writeNames is the CPT path, here a file that is not there.
    writeNames("2015.7.7", "missing.cpt");
    EXPECT_EQ(RunEngine(7), 2);
    EXPECT_TRUE(reportHas("          ERROR OPENING FILE " + path("missing.cpt") + "\n"));
    // A CPT file that cannot be opened also leaves the plot-data file empty.
    EXPECT_EQ(readFile("job.vd7p"), "");

    // Now the input file itself is missing.
    std::filesystem::remove(dir_ / "job.vd7d");
    writeNames();
    EXPECT_EQ(RunEngine(7), 2);
    EXPECT_TRUE(reportHas("          ERROR OPENING FILE " + path("job.vd7d") + "\n"));

    // A report in a folder that does not exist: status 2, the plot-data file stays empty.
    writeFile("job.vd7d", ProjectBuilder{}.text());
    writeFile("job.vd7p", "old");
    // The names.dat layout: version, two blank lines and "0", then the input, report, plot-data
    // and CPT paths on its fifth to eighth lines. The report path points into a folder that does
    // not exist.
    writeFile("names.dat", "2015.7.7\n\n\n0\n" + path("job.vd7d") + "\n" + path("nofolder/job.vd7o") + "\n" +
                               path("job.vd7p") + "\n\n");
    EXPECT_EQ(RunEngine(7), 2);
    // The report cannot be created, and the plot-data file is still emptied.
    EXPECT_EQ(readFile("job.vd7p"), "");

    // With no names.dat at all, the run ends with status 2 too.
    std::filesystem::remove(dir_ / "names.dat");
    EXPECT_EQ(RunEngine(7), 2);
}

TEST_F(RunDriverTest, EmptyCptPathMeansNoPoints)
{
    writeFile("job.vd7d", ProjectBuilder{}.text());
    // An empty CPT path: the run must not try to open a file named "".
    writeNames("2015.7.7", "");
    auto SPtr = std::make_unique<EngineState>();
    EngineState& S = *SPtr;
    std::istringstream noInput;
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    // Overwrites the project just written, so the run sees soil to 60 ft.
    writeFile("job.vd7d", p.text());
    AXIAL_CAPACITY_MAIN(S, noInput);
    EXPECT_EQ(S.STATUS, 0);
    // No CPT file means no points, and the run still finishes.
    EXPECT_EQ(S.CPT_COUNT, 0);
}

TEST_F(RunDriverTest, MissingPathLinesArePromptedOnTheConsole)
{
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    writeFile("job.vd7d", p.text());
    // names.dat ends after its fourth line, so the three paths are asked for on the console; the
    // CPT path is not asked for.
    writeFile("names.dat", "2015.7.7\nr\nr\n0\n"); // lines 5 to 8 missing
    auto SPtr = std::make_unique<EngineState>();
    EngineState& S = *SPtr;
    // The answers are taken in order: input, report, plot-data. The "\r\n" after the second answer
    // is stripped, since job.vd7o is created under that exact name.
    std::istringstream answers(path("job.vd7d") + "\n" + path("job.vd7o") + "\r\n" + path("job.vd7p") + "\n");
    testing::internal::CaptureStdout();
    AXIAL_CAPACITY_MAIN(S, answers);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(S.STATUS, 0);
    EXPECT_TRUE(exists("job.vd7o"));
    // Each prompt is two blank lines, the request and " ENTER >", in this order.
    EXPECT_NE(console.find("\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
                           "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
                           "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n"),
              std::string::npos)
        << console;

    // A failure at line 8 asks for all three again; the CPT path keeps its (empty) value.
    writeFile("names.dat",
              "2015.7.7\nr\nr\n0\n" + path("x.vd7d") + "\n" + path("x.vd7o") + "\n" + path("x.vd7p") + "\n");
    // Here names.dat holds three paths but no eighth line. The engine asks for all three again,
    // and the answers replace the x.* paths.
    auto TPtr = std::make_unique<EngineState>();
    EngineState& T = *TPtr;
    std::istringstream again(path("job.vd7d") + "\n" + path("job2.vd7o") + "\n" + path("job2.vd7p") + "\n");
    testing::internal::CaptureStdout();
    AXIAL_CAPACITY_MAIN(T, again);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(T.STATUS, 0);
    EXPECT_TRUE(exists("job2.vd7o"));
    // The x.* paths are never used, so no report is created under them.
    EXPECT_FALSE(exists("x.vd7o"));

    // End of the console input: status 2 instead of waiting.
    auto UPtr = std::make_unique<EngineState>();
    // Only the input path is answered; the stream ends at the next prompt.
    EngineState& U = *UPtr;
    std::istringstream ended(path("job.vd7d") + "\n");
    testing::internal::CaptureStdout();
    AXIAL_CAPACITY_MAIN(U, ended);
    testing::internal::GetCapturedStdout();
    // The end of the console input gives status 2 rather than a wait for more input.
    EXPECT_EQ(U.STATUS, 2);
}

TEST_F(RunDriverTest, CapacityRefusalsStopWithStatusOne)
{
    struct Case {
        // Each case changes a project that would otherwise run, and gives the exact two-line
        // message expected.
        std::function<void(ProjectBuilder&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](ProjectBuilder& p) {
             // 41 layers give 2 x 41 = 82 layer-end records, two past the highest allowed count of
             // 80.
             p.layers.assign(41, Layer{});
             for (size_t i = 0; i < 41; ++i)
                 p.layers[i].bottom = 2.0 * static_cast<double>(i + 1);
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE NUMBER OF LAYER-END RECORDS = 82\n"
         "          IS NOT AN EVEN NUMBER FROM 2 TO 80 (TWO RECORDS PER SOIL LAYER, AT MOST 40 LAYERS)\n"},
        {[](ProjectBuilder& p) { p.unitSystem = 3; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE UNIT SYSTEM = 3\n"
         "          IS OUTSIDE THE ALLOWED RANGE 1 TO 2\n"},
        {[](ProjectBuilder& p) { p.pileType = 8; }, "          COMPUTATION DOES NOT PROCEED BECAUSE THE PILE TYPE = 8\n"
                                                    "          IS OUTSIDE THE ALLOWED RANGE 1 TO 7\n"},
        {[](ProjectBuilder& p) { p.selected = 0; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE SELECTED LOAD-TRANSFER METHOD = 0\n"
         "          IS OUTSIDE THE ALLOWED RANGE 1 TO 9\n"},
        {[](ProjectBuilder& p) { p.layers[0].type = 4; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE SOIL TYPE OF LAYER-END RECORD 1 = 4\n"
         "          IS NOT 1 (SAND), 2 (CLAY) OR 3 (SILT)\n"},
        {[](ProjectBuilder& p) { p.increment = 0; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE INCREMENT OF PILE LENGTH = 0\n"
         "          IS NOT GREATER THAN 0\n"},
        {[](ProjectBuilder& p) { p.od = -1; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE OUTSIDE DIAMETER = -1\n"
         "          IS NOT GREATER THAN 0\n"},
        {[](ProjectBuilder& p) { p.e = 0; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE MODULUS OF ELASTICITY = 0\n"
         "          IS NOT GREATER THAN 0\n"},
        // An inside diameter typed larger than the outside one (a negative wall area):
        // the results would be NaN.
        {[](ProjectBuilder& p) { p.id = 16; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE INSIDE DIAMETER = 16\n"
         "          IS NOT LESS THAN THE OUTSIDE DIAMETER\n"},
        {[](ProjectBuilder& p) { p.id = -100; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE INSIDE DIAMETER = -100\n"
         "          IS LESS THAN 0\n"},
        {[](ProjectBuilder& p) {
             // An inside diameter of 11 is below the outside diameter of 12 and passes. The end
             // section's 12 equals the outside diameter and is refused: equal counts as "not
             // less".
             p.id = 11;
             p.esl = 5;
             p.eid = 12;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE INSIDE DIAMETER OF THE END SECTION = 12\n"
         "          IS NOT LESS THAN THE OUTSIDE DIAMETER\n"},
        // Soil values that no soil has (typed without their decimal point or sign
        // slips): the results would be NaN.
        {[](ProjectBuilder& p) { p.layers[0].phi = 341; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE FRICTION ANGLE OF LAYER-END RECORD 1 = 341\n"
         "          IS OUTSIDE THE ALLOWED RANGE 0 TO 90\n"},
        {[](ProjectBuilder& p) { p.layers[0].ko = -0.5; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE COEFFICIENT OF LATERAL EARTH PRESSURE"
         " OF LAYER-END RECORD 1 = -0.5\n"
         "          IS LESS THAN 0\n"},
        {[](ProjectBuilder& p) { p.layers[0].unitWeight = -110; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE UNIT WEIGHT OF LAYER-END RECORD 1 = -110\n"
         "          IS NOT GREATER THAN 0\n"},
        // A layer left empty (what Add Layer gives): no weight at its bottom.
        {[](ProjectBuilder& p) {
             // Layer 2's records are numbered 3 and 4, two per layer, and the refusal names the
             // first of them, 3.
             p.layers = {Layer{}, Layer{}};
             p.layers[0].bottom = 20;
             p.layers[1].bottom = 60;
             p.layers[1].unitWeight = 0;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE UNIT WEIGHT OF LAYER-END RECORD 3 = 0\n"
         "          IS NOT GREATER THAN 0\n"},
        // Layer bottoms 8, 5, 60: the soil profile would fold back.
        {[](ProjectBuilder& p) {
             // Each layer is given a bottom, and the second lies above the first.
             p.layers = {Layer{}, Layer{}, Layer{}};
             p.layers[0].bottom = 8;
             p.layers[1].bottom = 5;
             p.layers[2].bottom = 60;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE BOTTOM OF LAYER 2 = 5\n"
         "          IS ABOVE THE BOTTOM OF LAYER 1 = 8\n"},
        {[](ProjectBuilder& p) {
             // A negative bottom puts layer 1 above the ground surface.
             p.layers = {Layer{}, Layer{}};
             p.layers[0].bottom = -2;
             p.layers[1].bottom = 60;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE BOTTOM OF LAYER 1 = -2\n"
         "          IS NOT BELOW THE GROUND SURFACE\n"},
        {[](ProjectBuilder& p) { p.tl = -5; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE TOTAL LENGTH OF THE PILE = -5\n"
         "          IS NOT GREATER THAN 0\n"},
        {[](ProjectBuilder& p) { p.tl = 0; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE TOTAL LENGTH OF THE PILE = 0\n"
         "          IS NOT GREATER THAN 0\n"},
        // The same refusals of an SI project: the lengths as the file holds them, in m.
        {[](ProjectBuilder& p) {
             // The SI values are the English ones converted at 0.3048 m per foot: 8, 5 and 60 ft.
             // The messages echo them exactly as typed.
             p.unitSystem = 2;
             p.layers = {Layer{}, Layer{}, Layer{}};
             p.layers[0].bottom = 2.4384;
             p.layers[1].bottom = 1.524;
             p.layers[2].bottom = 18.288;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE BOTTOM OF LAYER 2 = 1.524\n"
         "          IS ABOVE THE BOTTOM OF LAYER 1 = 2.4384\n"},
        {[](ProjectBuilder& p) {
             p.unitSystem = 2;
             p.layers = {Layer{}, Layer{}};
             // -0.6096 m is -2 ft.
             p.layers[0].bottom = -0.6096;
             p.layers[1].bottom = 18.288;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE BOTTOM OF LAYER 1 = -0.6096\n"
         "          IS NOT BELOW THE GROUND SURFACE\n"},
        {[](ProjectBuilder& p) {
             p.unitSystem = 2;
             // -1.524 m is -5 ft.
             p.tl = -1.524;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE TOTAL LENGTH OF THE PILE = -1.524\n"
         "          IS NOT GREATER THAN 0\n"},
        {[](ProjectBuilder& p) {
             p.unitSystem = 2;
             // A zero weight is refused in SI as well.
             p.layers[0].unitWeight = 0;
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE UNIT WEIGHT OF LAYER-END RECORD 1 = 0\n"
         "          IS NOT GREATER THAN 0\n"},
        {[](ProjectBuilder& p) { p.selected = 7; },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE SELECTED LOAD-TRANSFER METHOD = 7\n"
         "          IS AN OFFSHORE METHOD, BUT THE OFFSHORE METHODS ARE NOT ENABLED\n"},
        {[](ProjectBuilder& p) { p.tzDepths.assign(101, 5.0); },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE NUMBER OF USER T-Z DEPTHS = 101\n"
         "          IS OUTSIDE THE ALLOWED RANGE 0 TO 100\n"},
        {[](ProjectBuilder& p) {
             // Each of the 101 rows is valid, so only the count is refused.
             p.sections.assign(101, {0.0, 1.0});
         },
         "          COMPUTATION DOES NOT PROCEED BECAUSE THE NUMBER OF CROSS-SECTION ROWS = 101\n"
         "          IS OUTSIDE THE ALLOWED RANGE 0 TO 100\n"},
    };
    // Each case starts from soil to 60 ft, which passes every check, so the one change is the only
    // cause of the refusal.
    for (const Case& c : cases) {
        ProjectBuilder p;
        p.layers[0].bottom = 60;
        c.change(p);
        EXPECT_EQ(run(p), 1) << c.message;
        // The two message lines must come after two blank lines at the very end of the report.
        EXPECT_EQ(lastLines(4), "\n\n" + c.message);
        // Every refusal empties the plot-data file.
        EXPECT_EQ(readFile("job.vd7p"), "");
    }
}

// A layer of no thickness (its bottom at the bottom of the layer before) still runs.
TEST_F(RunDriverTest, LayerOfNoThicknessRuns)
{
    ProjectBuilder p;
    p.layers = {Layer{}, Layer{}, Layer{}};
    p.layers[0].bottom = 20;
    p.layers[1].bottom = 20;
    p.layers[2].bottom = 60;
    // The second layer has no thickness, yet the run finishes and writes plot data.
    EXPECT_EQ(run(p), 0);
    EXPECT_NE(readFile("job.vd7p"), "");
    // So is a bottom a billionth of a metre above the one before (a converted
    // depth); two millionths above is refused.
    p.unitSystem = 2;
    // 15.24 m is 50 ft, the same pile length in SI.
    p.tl = 15.24;
    p.layers[0].bottom = 8;
    // 1e-9 m above the bottom before is accepted as the same depth.
    p.layers[1].bottom = 7.999999999;
    p.layers[2].bottom = 18.288;
    EXPECT_EQ(run(p), 0);
    // 2e-6 m above it is refused, so the allowance lies between those two values.
    p.layers[1].bottom = 7.999998;
    EXPECT_EQ(run(p), 1);
    // The message quotes both bottoms as typed: 7.999998 and 8.
    EXPECT_EQ(lastLines(2), "          COMPUTATION DOES NOT PROCEED BECAUSE THE BOTTOM OF LAYER 2 = 7.999998\n"
                            "          IS ABOVE THE BOTTOM OF LAYER 1 = 8\n");
}

// Every option code is refused just outside each end of its range: no code falls
// back to a default the user did not choose.
TEST_F(RunDriverTest, OptionCodesOutsideTheirRangeAreRefusedAtBothEnds)
{
    struct Code {
        const char* name;
        // A pointer to an int member of ProjectBuilder, so one loop can set any of the six option
        // codes.
        int ProjectBuilder::*field;
        int lo, hi;
    };
    const Code codes[] = {
        {"CRITICAL-DEPTH OPTION", &ProjectBuilder::criticalOption, 0, 2},
        {"PLUG CONDITION", &ProjectBuilder::plug, 0, 2},
        {"CROSS-SECTION AREA MODE", &ProjectBuilder::areaMode, 0, 2},
        {"LOADING FLAG", &ProjectBuilder::loading, 0, 1},
        {"CLAY CONDITION", &ProjectBuilder::clayCondition, 0, 1},
        {"T-Z FACTOR OPTION", &ProjectBuilder::sideFactorFlag, 0, 1},
    };
    for (const Code& code : codes) {
        // The value just below the lowest code and just above the highest, for example -1 and 3
        // for a range of 0 to 2.
        for (const int value : {code.lo - 1, code.hi + 1}) {
            ProjectBuilder p;
            p.layers[0].bottom = 60;
            // Writes through the member pointer into this project only; each value gets a fresh
            // project.
            p.*code.field = value;
            EXPECT_EQ(run(p), 1) << code.name << " " << value;
            EXPECT_EQ(lastLines(2), "          COMPUTATION DOES NOT PROCEED BECAUSE THE " + std::string(code.name) +
                                        " = " + std::to_string(value) + "\n          IS OUTSIDE THE ALLOWED RANGE " +
                                        std::to_string(code.lo) + " TO " + std::to_string(code.hi) + "\n");
            // A refused option code also leaves the plot-data file empty.
            EXPECT_EQ(readFile("job.vd7p"), "");
        }
        // Both ends themselves run (the area table, read in mode 2, with areas).
        for (const int value : {code.lo, code.hi}) {
            ProjectBuilder p;
            p.layers[0].bottom = 60;
            // Two area rows are supplied, so that area mode 2, which reads this table, has areas
            // to use.
            p.sections = {{0, 1}, {50, 1}};
            p.*code.field = value;
            EXPECT_EQ(run(p), 0) << code.name << " " << value;
        }
    }
}

TEST_F(RunDriverTest, OddLayerEndCountAndTooManyCptPoints)
{
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    std::string text = p.text();
    // Changing the third value on the line from 2 to 3 gives an odd count of layer-end records.
    text.replace(text.find("1 1 2 1 "), 8, "1 1 3 1 ");
    writeFile("job.vd7d", text);
    writeFile("job.cpt", " 1 0\r\n");
    writeNames();
    EXPECT_EQ(RunEngine(7), 1);
    EXPECT_TRUE(reportHas("NUMBER OF LAYER-END RECORDS = 3\n"));

    writeFile("job.vd7d", p.text());
    // The second header value matches the 1001 rows written below and the count named in the
    // message, one past the limit of 1000.
    std::string cpt = " 1 1001\r\n";
    for (int i = 0; i < 1001; ++i)
        cpt += "  1.00E+00  2.00E+03\r\n";
    writeFile("job.cpt", cpt);
    EXPECT_EQ(RunEngine(7), 1);
    EXPECT_EQ(lastLines(2), "          COMPUTATION DOES NOT PROCEED BECAUSE THE NUMBER OF CPT POINTS = 1001\n"
                            "          IS OUTSIDE THE ALLOWED RANGE 0 TO 1000\n");
}

TEST_F(RunDriverTest, ExamplesRunToTheEnd)
{
    // Each name is copied into a string, then joined with the examples folder.
    for (const std::string name : {"PipeSandClay_English", "OffshoreCpt_SI"}) {
        const std::string base = std::string(VELDO_EXAMPLES_DIR) + "/" + name;
        // This names.dat uses "\r\n" throughout, and the CPT path points at the example's own
        // file.
        writeFile("names.dat", "2015.7.7\r\n\r\n\r\n0\r\n" + base + ".vd7d\r\n" + path("job.vd7o") + "\r\n" +
                                   path("job.vd7p") + "\r\n" + base + ".cpt\r\n");
        auto SPtr = std::make_unique<EngineState>();
        EngineState& S = *SPtr;
        std::istringstream none;
        AXIAL_CAPACITY_MAIN(S, none);
        // The last report lines are printed when the status is not 0, to show why a stop happened.
        EXPECT_EQ(S.STATUS, 0) << name << "\n" << lastLines(5);
        EXPECT_TRUE(reportHas("* COMPUTATION RESULT *")) << name;
    }
}

// A path longer than its 255 characters is refused before any file is touched: cut,
// it would name another file, and the report would be written over that file.
TEST_F(RunDriverTest, OverlongPathsAreRefusedBeforeAnyFileIsWritten)
{
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    writeFile("job.vd7d", p.text());
    // The temporary folder plus "job", 240 letters and ".vd7o" come to more than 255 characters.
    const std::string longReport = path("job" + std::string(240, 'o') + ".vd7o"); // > 255 characters
    writeFile("names.dat",
              "2015.7.7\n\n\n0\n" + path("job.vd7d") + "\n" + longReport + "\n" + path("job.vd7p") + "\n\n");
    // No console answers are given, so any prompt would hit the end of the input.
    const auto [status, console] = runCapturingConsole();
    EXPECT_EQ(status, 2);
    EXPECT_NE(console.find("          ERROR READING FILE names.dat\n"
                           "          LINE 6: THE PATH IS LONGER THAN 255 CHARACTERS.\n"),
              std::string::npos)
        << console;
    // Only the two files written by this case are left: no report and no plot-data file were
    // created.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"job.vd7d", "names.dat"}));

    // Trailing blanks do not count; an overlong answer on the console is refused too.
    writeFile("names.dat", "2015.7.7\n\n\n0\n");
    auto TPtr = std::make_unique<EngineState>();
    // The input path is followed by 300 blanks. These are trimmed and do not count toward the
    // limit, so only the second answer, the long report path, is refused.
    std::istringstream answers(path("job.vd7d") + std::string(300, ' ') + "\n" + longReport + "\n");
    testing::internal::CaptureStdout();
    AXIAL_CAPACITY_MAIN(*TPtr, answers);
    const std::string prompted = testing::internal::GetCapturedStdout();
    EXPECT_EQ(TPtr->STATUS, 2);
    EXPECT_NE(prompted.find("          ERROR READING THE CONSOLE INPUT\n"
                            "          THE PATH IS LONGER THAN 255 CHARACTERS.\n"),
              std::string::npos)
        << prompted;
    // The refusal comes before the plot-data path is even asked for.
    EXPECT_FALSE(exists("job.vd7p"));
}

// A hand-over line that cannot be a path is refused before any file is opened: a path
// broken by a line break shifts the lines, so that each names some other file.
TEST_F(RunDriverTest, HandOverLinesThatAreNoPathsAreRefusedBeforeAnyFileIsTouched)
{
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    writeFile("job.vd7d", p.text());
    // "x" must keep its contents. With the lines shifted, it would be taken for the report.
    writeFile("x", "keep me\n");
    // A folder to give as the plot-data path.
    std::filesystem::create_directory(dir_ / "folder");
    // names.dat's first four lines; the paths follow from its fifth line.
    const std::string head = "2015.7.7\n\n\n0\n";
    // The project "x<LF>y/job.vd7d" as the hand-over file held it before the program refused it.
    const std::string broken = path("x") + "\ny/job.vd7d\n" + path("x") + "\ny/job.vd7o\n" + path("x") +
                               "\ny/job.vd7p\n" + path("x") + "\ny/job.cpt\n";
    const struct {
        std::string names;
        std::string reason;
    } cases[] = {
        {head + path("job.vd7d") + "\n" + path("job\x01.vd7o") + "\n" + path("job.vd7p") + "\n\n",
         "LINE 6: THE PATH HOLDS A CONTROL CHARACTER."},
        {head + path("job.vd7d") + "\n" + path("job.vd7o") + "\n" + path("folder") + "\n\n",
         "LINE 7: THE PATH NAMES A FOLDER."},
        {head + broken, "LINE 9: A LINE FOLLOWS THE FOUR PATHS."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        writeFile("names.dat", c.names);
        const auto [status, console] = runCapturingConsole();
        EXPECT_EQ(status, 2);
        EXPECT_NE(console.find("          ERROR READING FILE names.dat\n          " + c.reason + "\n"),
                  std::string::npos)
            << console;
        // None of the refused hand-overs opens "x" for writing.
        EXPECT_EQ(readFile("x"), "keep me\n");
        EXPECT_FALSE(exists("job.vd7o"));
        EXPECT_FALSE(exists("job.vd7p"));
    }
    // Blank lines after the paths are no paths and do no harm.
    writeFile("names.dat", head + path("job.vd7d") + "\n" + path("job.vd7o") + "\n" + path("job.vd7p") + "\n\n\n \n");
    EXPECT_EQ(RunEngine(7), 0);
}

// Every stop ends the report with its reason: one block of non-blank lines after two
// blank lines, the last thing in the file (the program shows that block).
TEST_F(RunDriverTest, EveryStopEndsTheReportWithOneFinalBlock)
{
    // Walks back from the end of the report over non-blank lines to find where the final block
    // begins. For a report ending "", "", "A", "B", the block begins at the third line from the
    // end.
    const auto expectFinalBlock = [this](const std::string& first, const std::string& what) {
        const auto l = lines("job.vd7o");
        // Empty lines and lines of blanks both count as blank.
        const auto blank = [](const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; };
        ASSERT_FALSE(l.empty()) << what;
        std::size_t begin = l.size();
        while (begin > 0 && !blank(l[begin - 1]))
            --begin;
        // Guards the two look-backs below, which need two lines before the block.
        ASSERT_GE(begin, 2u) << what;
        // The block must hold at least one line, which fails when the report ends on a blank line.
        EXPECT_LT(begin, l.size()) << what;
        EXPECT_TRUE(blank(l[begin - 1]) && blank(l[begin - 2])) << what;
        EXPECT_EQ(l[begin], first) << what;
    };
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    ProjectBuilder refused = p;
    refused.unitSystem = 3;
    // The unit-system refusal is one of the input checks.
    EXPECT_EQ(run(refused), 1);
    expectFinalBlock("          COMPUTATION DOES NOT PROCEED BECAUSE THE UNIT SYSTEM = 3", "refusal");

    testing::internal::CaptureStdout();
    // The soil-depth refusal, whose console message is captured only to keep it off the test
    // output.
    EXPECT_EQ(run(ProjectBuilder{}), 1); // soil to 50 ft: shorter than the pile plus two diameters
    testing::internal::GetCapturedStdout();
    expectFinalBlock("          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   50.00 FT.",
                     "soil depth");

    ProjectBuilder manySegments = p;
    manySegments.layers[0].bottom = 100;
    manySegments.increment = 0.19;
    // 526 segments, as in SegmentCountAboveFiveHundredStopsAfterTheResultHeading.
    EXPECT_EQ(run(manySegments), 1);
    expectFinalBlock(" YOUR NUMBERS OF SEGMENT  526 IS LARGER THAN", "segment count");

    writeFile("job.vd7d", p.text());
    writeNames("2015.7.7", "missing.cpt");
    // The CPT file is missing, so the run fails to open it.
    EXPECT_EQ(RunEngine(7), 2);
    expectFinalBlock("          ERROR OPENING FILE " + path("missing.cpt"), "missing CPT file");

    // A plot-data file whose writes fail (a full device) after the whole computation.
    writeFile("job.cpt", " 1 0\r\n");
    // /dev/full is the Linux device where every write fails for lack of space. Here it is the
    // plot-data path, so the failure comes only after the computation, when the plot data is
    // written.
    writeFile("names.dat", "2015.7.7\n\n\n0\n" + path("job.vd7d") + "\n" + path("job.vd7o") + "\n/dev/full\n" +
                               path("job.cpt") + "\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunEngine(7), 2);
    testing::internal::GetCapturedStdout();
    // The results were written before the failure.
    EXPECT_TRUE(reportHas("* COMPUTATION RESULT *"));
    // The write failure is still the final block, after the results.
    EXPECT_EQ(lastLines(4), "\n\n"
                            "          ERROR WRITING FILE /dev/full\n"
                            "          THE PLOT-DATA FILE IS INCOMPLETE.\n");
}

} // namespace
} // namespace veldo::test

// Every message of StopMessages.txt (the engine's refusals, listed once for the
// help) is what the engine writes at the end of the report for a case that
// triggers it, with a status that is not 0.
#include <fstream>
#include <functional>
#include <map>
#include <regex>

#include "EngineTestSupport.h"
#include "RunDriver.h"

namespace veldo::test {
namespace {

// One line of StopMessages.txt: the name before the first colon, which must be a key of
// stopCases(), and the text pieces between its separators, in the order they must appear in the
// report.
struct StopMessage {
    std::string name;
    std::vector<std::string> fixedParts;
};

// The fixed parts of each message: its lines split at "|" and at "{}", trimmed.
std::vector<StopMessage> readStopMessages()
{
    std::vector<StopMessage> messages;
    // If the file cannot be opened, the loop reads nothing and an empty list comes back; the
    // test's check for at least 20 messages then fails.
    std::ifstream in(VELDO_TEST_DATA_DIR "/../engine/StopMessages.txt");
    // Matches "{}" or "|" with the blanks around it; the token iterator with -1 yields the text
    // between matches.
    const std::regex separators(R"(\s*(\{\}|\|)\s*)");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // Without a colon, find gives npos: the name is the whole line, and colon + 1 wraps to 0,
        // so the text is the whole line too.
        const auto colon = line.find(':');
        StopMessage m{line.substr(0, colon), {}};
        const std::string text = line.substr(colon + 1);
        // For example, the text " A {} B | C" yields " A", "B" and "C".
        for (std::sregex_token_iterator it(text.begin(), text.end(), separators, -1), end; it != end; ++it) {
            // Strips the blanks at both ends of the line that the separator pattern does not
            // cover.
            std::string part = std::regex_replace(it->str(), std::regex(R"(^\s+|\s+$)"), "");
            // A message that starts or ends with "{}" or "|" leaves an empty token, which is
            // dropped.
            if (!part.empty())
                m.fixedParts.push_back(part);
        }
        messages.push_back(std::move(m));
    }
    return messages;
}

// Text written to the project file instead of the builder's.
using Edit = std::function<void(std::string&)>;

// How one message is triggered. change edits the builder before it is serialized, edit works on
// the serialized text, cpt is the CPT file's content (by default a file without points), and
// replaceCpt runs after that file is written.
struct StopCase {
    std::function<void(ProjectBuilder&)> change;
    Edit edit;
    std::string cpt = " 1 0\r\n"; // the CPT file
    std::function<void(const std::filesystem::path& cptFile)> replaceCpt = {};
};

void replaceOnce(std::string& text, const std::string& from, const std::string& to)
{
    // A failed ASSERT returns only from this helper, so the case still runs with the text
    // unedited.
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A project that passes, with the soil deep enough for the 50 ft pile.
ProjectBuilder passingProject()
{
    ProjectBuilder p;
    // Deeper than the 51.5 ft the methods read for the 50 ft pile; "soil-depth" sets it back to
    // 50.
    p.layers[0].bottom = 60;
    return p;
}

const std::map<std::string, StopCase>& stopCases()
{
    // Built once on first use. Each message name must have an entry; entries without a message are
    // never run.
    static const std::map<std::string, StopCase> cases = {
        {"soil-depth", {[](ProjectBuilder& p) { p.layers[0].bottom = 50; }, {}}},
        {"segments", {[](ProjectBuilder& p) { p.increment = 0.1; }, {}}},
        {"unit-system", {[](ProjectBuilder& p) { p.unitSystem = 3; }, {}}},
        {"layer-ends", {{}, [](std::string& t) { replaceOnce(t, "1 1 2 1 \r\n", "1 1 3 1 \r\n"); }}},
        {"outside-diameter", {[](ProjectBuilder& p) { p.od = 0; }, {}}},
        {"modulus", {[](ProjectBuilder& p) { p.e = 0; }, {}}},
        {"total-length", {[](ProjectBuilder& p) { p.tl = -5; }, {}}},
        {"inside-diameter-negative", {[](ProjectBuilder& p) { p.id = -1; }, {}}},
        {"inside-diameter-too-large", {[](ProjectBuilder& p) { p.id = 12; }, {}}},
        {"end-section-diameter",
         {[](ProjectBuilder& p) {
              p.esl = 5;
              // An end-section inside diameter of 13 against the 12 in outside diameter.
              p.eid = 13;
          },
          {}}},
        {"increment", {[](ProjectBuilder& p) { p.increment = 0; }, {}}},
        {"pile-type", {[](ProjectBuilder& p) { p.pileType = 8; }, {}}},
        {"selected-method", {[](ProjectBuilder& p) { p.selected = 10; }, {}}},
        {"offshore-method", {[](ProjectBuilder& p) { p.selected = 6; }, {}}},
        {"soil-type", {[](ProjectBuilder& p) { p.layers[0].type = 4; }, {}}},
        {"ko", {[](ProjectBuilder& p) { p.layers[0].ko = -1; }, {}}},
        {"unit-weight", {[](ProjectBuilder& p) { p.layers[0].unitWeight = 0; }, {}}},
        {"layer-above-ground", {[](ProjectBuilder& p) { p.layers[0].bottom = 0; }, {}}},
        {"layer-order",
         {[](ProjectBuilder& p) {
              p.layers = {Layer{}, Layer{}, Layer{}};
              p.layers[0].bottom = 8;
              // The second layer ends above the first.
              p.layers[1].bottom = 5;
              p.layers[2].bottom = 60;
          },
          {}}},
        {"friction-angle", {[](ProjectBuilder& p) { p.layers[0].phi = 95; }, {}}},
        {"tz-depths", {{}, [](std::string& t) { replaceOnce(t, "\r\n0\r\n0 1\r\n", "\r\n1\r\n101\r\n0 1\r\n"); }}},
        {"read-error", {{}, [](std::string& t) { replaceOnce(t, " 12 0 ", " 12,5 0 "); }}},
        {"open-error", {{}, {}}},
        {"tz-factor-option", {[](ProjectBuilder& p) { p.sideFactorFlag = 2; }, {}}},
        {"loading-flag", {[](ProjectBuilder& p) { p.loading = 2; }, {}}},
        {"clay-condition", {[](ProjectBuilder& p) { p.clayCondition = 2; }, {}}},
        {"plug-condition", {[](ProjectBuilder& p) { p.plug = 3; }, {}}},
        {"section-rows",
         {[](ProjectBuilder& p) {
              p.sections.assign(101, {0, 0});
          },
          {}}},
        {"area-mode", {[](ProjectBuilder& p) { p.areaMode = 3; }, {}}},
        {"critical-depth-option", {[](ProjectBuilder& p) { p.criticalOption = 3; }, {}}},
        {"cpt-points", {{}, {}, " 1 1001\r\n"}},
        {"cpt-units", {{}, {}, " 2 1\r\n  0.00E+00  2.00E+03\r\n"}},
        {"no-friction-angle",
         {[](ProjectBuilder& p) {
              p.layers[0].phi = 0;
              // A sand layer with neither a friction angle nor a blow count.
              p.layers[0].blowCount = 0;
          },
          {}}},
        {"no-cone-resistance",
         {[](ProjectBuilder& p) {
              p.offshore = 1;
              // NGI alone with no blow count and the default CPT file without points leaves no
              // cone resistance.
              p.ticked = {0, 0, 0, 0, 0, 1, 0, 0, 0};
              p.layers[0].blowCount = 0;
          },
          {}}},
        {"not-regular",
         {{},
          {},
          "",
          [](const std::filesystem::path& cpt) {
              std::filesystem::remove(cpt);
              // The name now refers to no regular file.
              std::filesystem::create_symlink("/dev/null", cpt);
          }}},
        {"too-large",
         {{},
          {},
          "",
          [](const std::filesystem::path& cpt) { std::filesystem::resize_file(cpt, (std::uintmax_t{64} << 20) + 1); }}},
        {"section-area",
         {[](ProjectBuilder& p) {
              p.areaMode = 2;
              p.sections = {{0, 1}, {0, 0}};
          },
          {}}},
        {"section-distance",
         {[](ProjectBuilder& p) {
              p.areaMode = 2;
              // The second row lies nearer the pile head (5) than the first (10).
              p.sections = {{10, 1}, {5, 1}};
          },
          {}}},
        {"adhesion-method",
         {[](ProjectBuilder& p) {
              p.layers[0].type = 2;
              p.layers[0].su = 1000;
              // An adhesion method outside 0 to 3.
              p.layers[0].adhesion = 7;
          },
          {}}},
        {"not-finite", {[](ProjectBuilder& p) { p.layers[0].unitWeight = 1e308; }, {}}},
    };
    return cases;
}

class StopMessagesTest : public TempDirTest {};

TEST_F(StopMessagesTest, TheEngineWritesEveryListedMessage)
{
    const std::vector<StopMessage> messages = readStopMessages();
    // Guards against a file that was not found or that parsed to nothing.
    ASSERT_GE(messages.size(), 20u);
    for (const StopMessage& m : messages) {
        SCOPED_TRACE(m.name);
        const auto found = stopCases().find(m.name);
        // Stops the whole test at the first message without a case.
        ASSERT_NE(found, stopCases().end()) << "no case for " << m.name;
        ProjectBuilder p = passingProject();
        if (found->second.change)
            found->second.change(p);
        std::string text = p.text();
        if (found->second.edit)
            found->second.edit(text);
        // A report left by the previous case cannot satisfy the search.
        std::filesystem::remove(dir_ / "job.vd7o");
        if (m.name != "open-error")
            writeFile("job.vd7d", text);
        else
            std::filesystem::remove(dir_ / "job.vd7d");
        // Removing the file first replaces the symlink that "not-regular" left, instead of writing
        // through it to /dev/null.
        std::filesystem::remove(dir_ / "job.cpt");
        writeFile("job.cpt", found->second.cpt);
        if (found->second.replaceCpt)
            found->second.replaceCpt(dir_ / "job.cpt");
        writeNames();
        testing::internal::CaptureStdout();
        EXPECT_NE(RunEngine(7), 0);
        // The engine's console output is captured and discarded.
        testing::internal::GetCapturedStdout();
        const std::string report = readFile("job.vd7o");
        // The parts follow each other in the report.
        std::size_t from = 0;
        for (const std::string& part : m.fixedParts) {
            // Each search starts after the previous match, so the parts must appear in order; a
            // missing part leaves from unchanged, and the later parts are still checked.
            const auto at = report.find(part, from);
            EXPECT_NE(at, std::string::npos) << part << "\n"
                                             << report.substr(report.size() > 600 ? report.size() - 600 : 0);
            if (at != std::string::npos)
                from = at + part.size();
        }
    }
}

// Without any change the same project returns 0, so each stop comes from its case's change.
TEST_F(StopMessagesTest, ThePassingProjectRuns) { EXPECT_EQ(runQuietly(passingProject().text()), 0); }

} // namespace
} // namespace veldo::test

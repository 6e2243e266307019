// What the method routines promise each other: every header of the methods
// names the manual chapter of its formulas (and a routine header what it reads,
// fills and its index); the per-method index is a type of its own; the
// segment-end pairs are reached through one helper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

#include "CommonSteps.h"
#include "PlotData.h"

using namespace veldo;

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = fs::path(VELDO_DOCS_DIR).parent_path();

std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "Manual:" block of a header: its line and the comment lines indented below it.
std::string manualBlock(const std::string& header)
{
    std::istringstream in(header);
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        const bool starts = std::regex_search(line, std::regex(R"(^//\s+Manual:)"));
        if (starts || (inside && std::regex_search(line, std::regex(R"(^//\s{6,}\S)")))) {
            block += line + "\n";
            inside = true;
        } else {
            inside = false;
        }
    }
    return block;
}

// Chapter file -> the headings it names ("..." after the file, up to the next file).
std::multimap<std::string, std::string> namedHeadings(const std::string& block)
{
    std::multimap<std::string, std::string> named;
    const std::regex token(R"re((docs/technical/[\w.-]+\.md)|"([^"]+)")re");
    std::string chapter;
    for (auto it = std::sregex_iterator(block.begin(), block.end(), token); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched)
            chapter = (*it)[1];
        else if (!chapter.empty())
            named.emplace(chapter, (*it)[2]);
    }
    return named;
}

bool hasHeading(const std::string& chapter, const std::string& heading)
{
    std::istringstream in(chapter);
    std::string line;
    while (std::getline(in, line))
        if (line == "# " + heading || line == "## " + heading)
            return true;
    return false;
}

} // namespace

TEST(MethodContracts, EveryHeaderNamesExistingManualHeadings)
{
    int headers = 0;
    for (const auto& entry : fs::directory_iterator(kRoot / "engine/methods")) {
        if (entry.path().extension() != ".h")
            continue;
        ++headers;
        const std::string name = entry.path().filename().string();
        const auto named = namedHeadings(manualBlock(readText(entry.path())));
        EXPECT_FALSE(named.empty()) << name << " names no manual chapter and heading";
        for (const auto& [chapter, heading] : named) {
            const fs::path file = kRoot / chapter;
            ASSERT_TRUE(fs::is_regular_file(file)) << name << ": " << chapter;
            EXPECT_TRUE(hasHeading(readText(file), heading))
                << name << ": " << chapter << " has no \"" << heading << '"';
        }
    }
    EXPECT_GE(headers, 15);
}

TEST(MethodContracts, EveryRoutineHeaderStatesReadsFillsAndIndex)
{
    // Header -> routine and the index it fills.
    const std::map<std::string, std::string> routines{
        {"Fhwa.h", "CALC_FHWA_CAPACITY"},         {"Usace.h", "CALC_USACE_CAPACITY"},
        {"Lambda.h", "CALC_LAMBDA2_CAPACITY"},    {"ApiRp2a.h", "CALC_API_CAPACITY"},
        {"General.h", "CALC_GENERAL_CAPACITY"},   {"Ngi.h", "CALC_NGI_CAPACITY"},
        {"Icp.h", "CALC_ICP_CAPACITY"},           {"Fugro.h", "CALC_FUGRO_CAPACITY"},
        {"Uwa.h", "CALC_UWA_CAPACITY"},           {"CommonSteps.h", "COMMON_STEPS"},
        {"SoilProfile.h", "PREPARE_SOIL_PROFILE"}};
    const std::map<std::string, std::string> indexes{
        {"Fhwa.h", "Fhwa"},       {"Usace.h", "Usace"},     {"Lambda.h", "RevisedLambda"},
        {"ApiRp2a.h", "ApiRp2a"}, {"General.h", "General"}, {"Ngi.h", "Ngi"},
        {"Icp.h", "IcpMtd"},      {"Fugro.h", "Fugro"},     {"Uwa.h", "Uwa"}};
    for (const auto& [header, routine] : routines) {
        const std::string text = readText(kRoot / "engine/methods" / header);
        EXPECT_NE(text.find("// " + routine), std::string::npos) << header;
        for (const char* field : {"//   Reads:  ", "//   Fills:  ", "//   Index:  ", "//   Manual: "})
            EXPECT_NE(text.find(field), std::string::npos) << header << " lacks " << field;
        if (indexes.count(header) != 0) {
            EXPECT_NE(text.find("//   Index:  MethodIndex::" + indexes.at(header) + "."), std::string::npos) << header;
        }
    }
}

// Nothing turns an int into a per-method index or reaches a column with one:
// the design method number goes through methodIndexOf.
template <typename Columns, typename Key>
concept IndexedBy = requires(Columns columns, Key key)
{
    columns[key];
};
static_assert(!std::is_convertible_v<int, MethodIndex>);
static_assert(!std::is_convertible_v<MethodIndex, int>);
static_assert(!IndexedBy<MethodNodeColumns, int> && IndexedBy<MethodNodeColumns, MethodIndex>);
static_assert(!IndexedBy<MethodPairColumns, int> && IndexedBy<MethodPairColumns, MethodIndex>);
static_assert(!std::is_invocable_v<decltype(&COMMON_STEPS), EngineState&, int>);
static_assert(!std::is_invocable_v<decltype(&WRITE_PLOT_ROW), EngineState&, int, int>);
static_assert(std::is_same_v<decltype(methodIndexOf(Method::Fhwa)), MethodIndex>);
static_assert(std::is_same_v<decltype(EngineState::CURRENT_METHOD), MethodIndex>);
static_assert(std::is_same_v<decltype(EngineState::LS_METHOD_INDEX), MethodIndex>);

// The end-bearing copies of FHWA and USACE and the inner-friction pair had no reader.
template <typename State>
concept KeepsUnreadCopies = requires(State s)
{
    s.FHWA_END_BEARING;
}
|| requires(State s) { s.USACE_END_BEARING; }
|| requires(State s) { s.INNER_FRICTION_ENDS; };
static_assert(!KeepsUnreadCopies<EngineState>);

TEST(MethodContracts, DesignNumberReachesItsColumnOnlyThroughMethodIndexOf)
{
    // Design numbers 1..9 against the columns: the user method is number 5 but
    // the last column; the offshore methods move up one.
    const std::map<int, MethodIndex> expected{{Method::Fhwa, MethodIndex::Fhwa},
                                              {Method::Usace, MethodIndex::Usace},
                                              {Method::RevisedLambda, MethodIndex::RevisedLambda},
                                              {Method::ApiRp2a, MethodIndex::ApiRp2a},
                                              {Method::General, MethodIndex::General},
                                              {Method::Ngi, MethodIndex::Ngi},
                                              {Method::IcpMtd, MethodIndex::IcpMtd},
                                              {Method::Fugro, MethodIndex::Fugro},
                                              {Method::Uwa, MethodIndex::Uwa}};
    for (const auto& [number, index] : expected)
        EXPECT_EQ(methodIndexOf(number), index) << number;
    for (int outside : {-1, 0, 10})
        EXPECT_EQ(methodIndexOf(outside), MethodIndex::None) << outside;
    EXPECT_EQ(reportName(methodIndexOf(Method::General)), "GENERAL");
    EXPECT_EQ(reportName(methodIndexOf(Method::Ngi)), "NGI");
    EXPECT_EQ(reportName(MethodIndex::None), "");
}

TEST(MethodContracts, SegmentEndPairsThroughOneHelper)
{
    // Segment i: entries 2i-1 (top) and 2i (bottom); the next top follows; the
    // head is entry 0; the last segment fits its array.
    EXPECT_EQ(pairIndex(1).top, 1);
    EXPECT_EQ(pairIndex(1).bottom, 2);
    EXPECT_EQ(pairIndex(7).top, 13);
    EXPECT_EQ(pairIndex(7).bottom, 14);
    EXPECT_EQ(pairIndex(8).top, pairIndex(7).bottom + 1);
    EXPECT_EQ(pairIndex(0).bottom, 0);
    EXPECT_LT(pairIndex(MAX_SEGMENTS).bottom, static_cast<int>(PairArray().size()));

    // No routine writes the pair index out by hand.
    const std::regex byHand(R"(\[\s*2\s*\*\s*\w+\s*([-+]\s*\d+\s*)?\])");
    for (const auto& entry : fs::directory_iterator(kRoot / "engine/methods")) {
        const std::string text = readText(entry.path());
        std::smatch m;
        EXPECT_FALSE(std::regex_search(text, m, byHand)) << entry.path().filename() << ": " << m.str();
    }
}

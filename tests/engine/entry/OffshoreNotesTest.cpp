// The notes of the offshore clay rule in a whole run: written for the segments above
// the pile tip only, each naming its method and the segment's depths.
#include <algorithm>

#include "EngineTestSupport.h"
#include "RunDriver.h"

namespace veldo::test {
namespace {

class OffshoreNotesTest : public TempDirTest {};

// SI, closed-ended 600 mm pile (R* = 300 mm), TL = 20 m, increment 1 m, clay to 40 m
// with no plasticity index, ICP/MTD alone. Segment i (top at i - 1 m) has
// h = (20 - (i - 1)) m to the tip: h/R* = (21 - i) x 1000 / 300 is below 8 for
// 21 - i < 2.4, i.e. segments 19 to 40. Above the tip (N = int(20 / 1 + 1e-6) = 20)
// that leaves segments 19 and 20 for the warning, and 1 to 20 for the error.
TEST_F(OffshoreNotesTest, ClayNotesStopAtThePileTipAndNameMethodAndDepths)
{
    ProjectBuilder p;
    p.unitSystem = 2;
    p.od = 600;
    p.e = 2e8;
    p.tl = 20;
    p.offshore = 1;
    p.ticked = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    p.selected = 7;
    p.layers[0].type = 2;
    p.layers[0].bottom = 40;
    p.layers[0].unitWeight = 8;
    p.layers[0].su = 50;
    p.layers[0].remolded = 25;
    p.layers[0].ysr = 2;
    p.layers[0].pi = -1;
    ASSERT_EQ(runQuietly(p.text()), 0);
    const std::vector<std::string> report = lines("job.vd7o");
    std::vector<std::string> errors, warnings;
    for (const std::string& line : report) {
        if (line.starts_with(" ERROR - NO DATA FOUND FOR PLASTIC INDEX."))
            errors.push_back(line);
        if (line.starts_with(" WARNING - h/R SHOULD BE GREATER THAN 8."))
            warnings.push_back(line);
    }
    ASSERT_EQ(errors.size(), 20u);
    EXPECT_EQ(errors.front(), " ERROR - NO DATA FOUND FOR PLASTIC INDEX. (ICP/MTD METHOD, SEGMENT 0.00 TO 1.00 M.)");
    EXPECT_EQ(errors.back(), " ERROR - NO DATA FOUND FOR PLASTIC INDEX. (ICP/MTD METHOD, SEGMENT 19.00 TO 20.00 M.)");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            " WARNING - h/R SHOULD BE GREATER THAN 8. (ICP/MTD METHOD, SEGMENT 18.00 TO 19.00 M.)",
                            " WARNING - h/R SHOULD BE GREATER THAN 8. (ICP/MTD METHOD, SEGMENT 19.00 TO 20.00 M.)"}));
}

} // namespace
} // namespace veldo::test

// Input the engine cannot turn into numbers it can hold: codes read as reals out of
// their range, an area table that gives no stiffness, results that overflow. Each
// stops the run with status 1, its reason at the end of the report, and an empty
// plot-data file.
#include "EngineTestSupport.h"
#include "RunDriver.h"

namespace veldo::test {
namespace {

class UnholdableNumbersTest : public TempDirTest {
protected:
    int run(const std::string& project) { return runQuietly(project); }
    static ProjectBuilder clayProject()
    {
        ProjectBuilder p;
        p.layers[0].type = 2;
        p.layers[0].su = 1000;
        p.layers[0].bottom = 60;
        return p;
    }
};

// The adhesion method is the 12th value of line B; the clay layer's top end is on
// lines 10 (A) and 11 (B), its bottom end on lines 12 and 13.
TEST_F(UnholdableNumbersTest, AnAdhesionMethodOutsideZeroToThreeIsRefusedWithItsLineAndItem)
{
    const std::string file = path("job.vd7d");
    for (const std::string bad : {"1E45", "7", "-1", "1.5"}) {
        std::string text = clayProject().text();
        const std::string lineB = " 1 1 1\r\n"; // side factor, tip factor, adhesion 0 of the top end
        const auto at = text.find(" 1 1 0 \r\n");
        ASSERT_NE(at, std::string::npos) << lineB;
        text.replace(at, 9, " 1 1 " + bad + " \r\n");
        EXPECT_EQ(run(text), 1) << bad;
        EXPECT_EQ(lastLines(3), "          ERROR READING FILE " + file +
                                    "\n          LINE 11, ITEM 12: A WHOLE NUMBER "
                                    "FROM 0 TO 3 WAS EXPECTED BUT \"" +
                                    bad +
                                    "\" WAS FOUND.\n"
                                    "          COMPUTATION DOES NOT PROCEED.\n")
            << bad;
        EXPECT_EQ(readFile("job.vd7p"), "");
    }
    for (int method = 0; method <= 3; ++method) {
        ProjectBuilder p = clayProject();
        p.layers[0].adhesion = method;
        EXPECT_EQ(run(p.text()), 0) << method;
    }
}

TEST_F(UnholdableNumbersTest, AnAreaTableWithoutAreaOrGoingUpThePileIsRefused)
{
    ProjectBuilder p;
    p.layers[0].bottom = 60;
    p.areaMode = 2;
    p.sections = {{0, 1}, {0, 0}}; // A x E = 0 from the second row down
    EXPECT_EQ(run(p.text()), 1);
    EXPECT_EQ(lastLines(2), "          COMPUTATION DOES NOT PROCEED BECAUSE THE AREA OF CROSS-SECTION ROW 2 = 0\n"
                            "          IS NOT GREATER THAN 0\n");
    EXPECT_EQ(readFile("job.vd7p"), "");
    p.sections = {{0, 1}, {30, 1}, {20, 0.5}};
    EXPECT_EQ(run(p.text()), 1);
    EXPECT_EQ(lastLines(2), "          COMPUTATION DOES NOT PROCEED BECAUSE THE DISTANCE FROM THE PILE HEAD OF "
                            "CROSS-SECTION ROW 3 = 20\n"
                            "          IS LESS THAN THAT OF ROW 2 = 30\n");
    // Equal distances are a step in the section; the table in order runs.
    p.sections = {{0, 1}, {20, 1}, {20, 0.5}, {50, 0.5}};
    EXPECT_EQ(run(p.text()), 0);
}

// The user method alone, SI, 300 mm pile, a unit side friction of 1e308 kPa: the
// skin friction at node k is k x 1e308 x pi x 0.3 m x 1 m = k x 0.9425e308 kN, finite
// at 1 m, beyond the largest double (1.797e308) at 2 m.
TEST_F(UnholdableNumbersTest, AResultThatIsNoFiniteNumberStopsTheRunBeforeItsTable)
{
    ProjectBuilder p;
    p.unitSystem = 2;
    p.od = 300;
    p.e = 2e8;
    p.tl = 15;
    p.layers[0].bottom = 20;
    p.layers[0].unitWeight = 18;
    p.layers[0].userFriction = 1e308;
    p.ticked = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    p.selected = 5;
    EXPECT_EQ(run(p.text()), 1);
    EXPECT_EQ(lastLines(2),
              "          COMPUTATION DOES NOT PROCEED BECAUSE THE GENERAL METHOD RESULT AT THE DEPTH 2.00 M.\n"
              "          IS NOT A FINITE NUMBER: CHECK THE INPUT FOR VALUES TOO LARGE OR TOO SMALL\n");
    EXPECT_EQ(readFile("job.vd7o").find("* GENERAL METHOD *"), std::string::npos);
    EXPECT_EQ(readFile("job.vd7p"), "");
    // A thirtieth of it stays finite to the tip (15 x 0.9425e308 / 30 = 0.47e308) and runs.
    p.layers[0].userFriction = 1e308 / 30;
    EXPECT_EQ(run(p.text()), 0);

    // A unit weight of 1e308 pcf overflows the stresses of the methods that have no
    // limit on them: the run stops before the first table holding Inf.
    ProjectBuilder e;
    e.layers[0].bottom = 60;
    e.layers[0].unitWeight = 1e308;
    EXPECT_EQ(run(e.text()), 1);
    EXPECT_NE(lastLines(2).find("IS NOT A FINITE NUMBER"), std::string::npos);
    EXPECT_EQ(readFile("job.vd7o").find("NAN"), std::string::npos);
    EXPECT_EQ(readFile("job.vd7p"), "");
}

// The user method alone, English, 12 in pile 15 ft long, a unit side friction of
// 1e308 psf: the skin friction at node k is k x 1e308 psf x pi x 1 ft x 1 ft / 1000 =
// k x 3.14e305 kips, finite to the tip, so the capacity table is written. The t-z
// curves take the unit side resistance in psi from the slope of that skin
// (3.14e305 kips/ft) x 1000 / 12 in / 12 / pi: the product with 1000 (3.14e308) is
// beyond the largest double (1.797e308), so no curve below the ground is finite. The
// run stops before the first t-z table, naming the load-settlement analysis and the
// depth of the first curve, the ground surface; none of the tables reaches the report
// or the plot-data file.
TEST_F(UnholdableNumbersTest, ATzCurveThatIsNoFiniteNumberStopsTheRunBeforeItsTable)
{
    ProjectBuilder p;
    p.tl = 15;
    p.layers[0].bottom = 20;
    p.layers[0].userFriction = 1e308;
    p.ticked = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    p.selected = 5;
    EXPECT_EQ(run(p.text()), 1);
    EXPECT_EQ(lastLines(2), "          COMPUTATION DOES NOT PROCEED BECAUSE THE LOAD-SETTLEMENT ANALYSIS RESULT AT THE "
                            "DEPTH 0.00 FT.\n"
                            "          IS NOT A FINITE NUMBER: CHECK THE INPUT FOR VALUES TOO LARGE OR TOO SMALL\n");
    const std::string report = readFile("job.vd7o");
    EXPECT_NE(report.find("* GENERAL METHOD *"), std::string::npos);
    EXPECT_EQ(report.find("T-Z CURVE   NO. OF"), std::string::npos);
    EXPECT_EQ(readFile("job.vd7p"), "");
    // A tenth of it (the product 3.14e307) gives finite curves, which are written: t up
    // to 1e307 psf / 144 = 6.944e304 psi at a movement of 0.1 in (the run stops later,
    // in the load-distribution rows).
    p.layers[0].userFriction = 1e307;
    EXPECT_EQ(run(p.text()), 1);
    EXPECT_NE(readFile("job.vd7o").find("0.6944+305      0.1000E+00"), std::string::npos);
}

} // namespace
} // namespace veldo::test

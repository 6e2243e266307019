// Soil values without which a ticked method cannot compute: a sand or silt layer with
// neither a friction angle nor a blow count (at or above it), and a sand layer without
// a cone resistance for a CPT-based method. The run stops with status 1 before any
// table is written.
#include <algorithm>
#include <string>

#include "EngineTestSupport.h"
#include "RunDriver.h"

namespace veldo::test {
namespace {

const std::string kIndent(10, ' ');
const std::string kNoCptPoints = " 1 0\r\n";

class SoilRequirementsTest : public TempDirTest {
protected:
    // English closed pipe OD 12 in, TL 50 ft: the methods read down to 50 + 1.5 x 12 / 12
    // = 51.5 ft. Layer 1 sand to 10 ft, layer 2 to 60 ft; FHWA, USACE, Lambda, API ticked.
    static ProjectBuilder twoLayers()
    {
        ProjectBuilder p;
        p.layers = {Layer{}, Layer{}};
        p.layers[0].bottom = 10;
        p.layers[1].bottom = 60;
        return p;
    }
    // The status; `cpt` is the CPT file's text, none named when empty.
    int run(const ProjectBuilder& p, const std::string& cpt = kNoCptPoints)
    {
        writeFile("job.vd7p", "old results\n");
        return runQuietly(p.text(), cpt);
    }
    // The report ends with the message; no table and no plot block were written.
    void expectStopped(const std::string& message)
    {
        const std::string report = readFile("job.vd7o");
        EXPECT_TRUE(report.ends_with(message)) << report.substr(report.size() - std::min<size_t>(report.size(), 300));
        EXPECT_EQ(report.find("PENETRATION"), std::string::npos);
        EXPECT_EQ(readFile("job.vd7p"), "");
    }
};

TEST_F(SoilRequirementsTest, ASandLayerWithoutFrictionAngleOrBlowCountAtOrAboveItStops)
{
    ProjectBuilder p = twoLayers();
    p.layers[0].blowCount = 0; // layer 1: friction angle 30, no blow count
    p.layers[1].phi = 0;
    p.layers[1].blowCount = 0;
    EXPECT_EQ(run(p), 1);
    expectStopped("\n\n" + kIndent +
                  "COMPUTATION DOES NOT PROCEED BECAUSE LAYER 2 HAS NO FRICTION ANGLE AND NO BLOW COUNT\n");

    // A blow count in layer 1 estimates a friction angle only where none is given:
    // with 30 degrees there, layer 2 still has none.
    p.layers[0].blowCount = 10;
    EXPECT_EQ(run(p), 1);
    // Without the friction angle in layer 1, its estimate from the blow count carries down.
    p.layers[0].phi = 0;
    EXPECT_EQ(run(p), 0);

    // No method that reads the friction angle: NGI with the cone resistance given.
    p.layers[0].phi = 30;
    p.layers[0].blowCount = 0;
    for (Layer& l : p.layers)
        l.qc = 200000; // psf
    p.offshore = 1;
    p.ticked = {0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(run(p), 0);
    // ICP/MTD reads it.
    p.ticked = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(run(p), 1);
}

TEST_F(SoilRequirementsTest, OnlyTheLayersDownToTheEndBearingWindowCount)
{
    // Layer 2 starts at 52 ft, below the window's bottom at 51.5 ft: never read.
    ProjectBuilder p = twoLayers();
    p.layers[0].bottom = 52;
    p.layers[0].blowCount = 0;
    p.layers[1].phi = 0;
    p.layers[1].blowCount = 0;
    EXPECT_EQ(run(p), 0);
    // At 51 ft it is read by the end bearing at the tip.
    p.layers[0].bottom = 51;
    EXPECT_EQ(run(p), 1);
    expectStopped(kIndent + "COMPUTATION DOES NOT PROCEED BECAUSE LAYER 2 HAS NO FRICTION ANGLE AND NO BLOW COUNT\n");
}

TEST_F(SoilRequirementsTest, ASiltLayerStopsUsaceButAClayLayerNeedsNoFrictionAngle)
{
    ProjectBuilder p = twoLayers();
    p.selected = 2;
    p.ticked = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    p.layers[0].type = 2; // clay, friction angle 0
    p.layers[0].su = 1000;
    p.layers[1].type = 3; // silt without friction angle or blow count
    p.layers[1].su = 1000;
    p.layers[1].phi = 0;
    p.layers[1].blowCount = 0;
    EXPECT_EQ(run(p), 1);
    expectStopped(kIndent + "COMPUTATION DOES NOT PROCEED BECAUSE LAYER 2 HAS NO FRICTION ANGLE AND NO BLOW COUNT\n");
    p.layers[1].blowCount = 12;
    EXPECT_EQ(run(p), 0);
}

TEST_F(SoilRequirementsTest, ACptMethodWithoutConeResistanceStops)
{
    // NGI alone, sand without Qc and without blow count.
    ProjectBuilder p = twoLayers();
    p.offshore = 1;
    p.selected = 6;
    p.ticked = {0, 0, 0, 0, 0, 1, 0, 0, 0};
    for (Layer& l : p.layers)
        l.blowCount = 0;
    const std::string message = kIndent +
                                "COMPUTATION DOES NOT PROCEED BECAUSE THE NGI METHOD NEEDS THE CONE RESISTANCE\n" +
                                kIndent + "LAYER 1 HAS NO QC AND NO BLOW COUNT, AND THE CPT DATA HOLDS NO POINTS\n";
    EXPECT_EQ(run(p, ""), 1); // no CPT file
    expectStopped(message);
    EXPECT_EQ(run(p, kNoCptPoints), 1); // a CPT file without points
    expectStopped(message);
    // Fugro names itself.
    p.ticked = {0, 0, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(run(p), 1);
    EXPECT_NE(readFile("job.vd7o").find("THE FUGRO METHOD NEEDS"), std::string::npos);

    // A blow count alone gives the cone resistance (2.8 pa N), and so do CPT points.
    p.layers[0].blowCount = 10;
    p.layers[1].blowCount = 10;
    EXPECT_EQ(run(p), 0);
    for (Layer& l : p.layers)
        l.blowCount = 0;
    EXPECT_EQ(run(p, " 1 2\r\n  0.00E+00  1.00E+05\r\n  6.00E+01  3.00E+05\r\n"), 0);
}

} // namespace
} // namespace veldo::test

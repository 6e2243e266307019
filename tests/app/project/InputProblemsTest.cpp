// The checks before a run and the section rules, in the project model: each check
// returns the message the run shows, and shows nothing itself.
#include "DataUnit.h"
#include "Messages.h"
#include "RunChecks.h"

#include <gtest/gtest.h>

namespace veldo {
namespace {

// Steel pipe, FHWA ticked, 50 ft, OD 12 in, one sand layer to 60 ft: passes every check.
TValidationData ValidPipe()
{
    TValidationData d;
    d.ticked[Method::Fhwa] = true;
    d.pileType = PileType::SteelPipe;
    d.totalLength = 50;
    d.outsideDiameter = 12;
    d.modulus = 29000000;
    TValidationLayer sand;
    sand.bottom = 60;
    d.layers = {sand};
    return d;
}

TEST(RunChecks, EveryProblemIsReturnedInOrderAndNothingIsShown)
{
    TScopedMessageRecorder messages;
    TValidationData d = ValidPipe();
    EXPECT_TRUE(InputProblems(d).isEmpty());

    // Timber, 1 degree over L = 600 in: tip = 12 - tan(0.01745) x 2 x 600 < 0, the
    // largest angle atan(12 / 2 / 600) / 0.01745 = 0.573; no modulus either.
    d.pileType = PileType::Timber;
    d.taperAngle = 1;
    d.modulus = 0;
    EXPECT_EQ(InputProblems(d), (QStringList{TaperAngleMessage(0.573L), ModulusMessage()}));
    EXPECT_TRUE(messages->Entries().empty());
}

TEST(SectionRules, TaperAngleAppliesToTaperedTypesUnderFhwa)
{
    for (int type = PileType::First; type <= PileType::Last; ++type) {
        EXPECT_EQ(TaperAngleApplies(type, true), PileType::IsTapered(type)) << type;
        EXPECT_FALSE(TaperAngleApplies(type, false)) << type;
    }
}

TEST(SectionRules, ShapeSectionAreaFromTheDiametersOrTheTipArea)
{
    TProgramData data;
    data.OutsideDiameter = 12;
    data.InsideDiameter = 11;
    data.TipArea = 77;
    // Pipe: (12^2 - 11^2) x 3.1416 / 4 = 23 x 0.7854 = 18.0642 in2.
    EXPECT_NEAR(static_cast<double>(ShapeSectionArea(data, PileType::SteelPipe, true)), 18.0642, 1e-9);
    // Circular precast is hollow as well; timber is solid: 144 x 0.7854 = 113.0976 in2.
    EXPECT_NEAR(static_cast<double>(ShapeSectionArea(data, PileType::PrecastConcrete, true)), 18.0642, 1e-9);
    EXPECT_NEAR(static_cast<double>(ShapeSectionArea(data, PileType::Timber, true)), 113.0976, 1e-9);
    // H-pile and square precast: the tip area as it stands.
    EXPECT_EQ(ShapeSectionArea(data, PileType::HPile, true), 77);
    EXPECT_EQ(ShapeSectionArea(data, PileType::PrecastConcrete, false), 77);
    // SI, diameters in mm: (300^2 - 280^2) x 0.7854 = 9110.64 mm2 = 0.00911064 m2.
    data.UnitSystem = UnitSystem::SI;
    data.OutsideDiameter = 300;
    data.InsideDiameter = 280;
    EXPECT_NEAR(static_cast<double>(ShapeSectionArea(data, PileType::SteelPipe, true)), 0.00911064, 1e-12);
}

} // namespace
} // namespace veldo

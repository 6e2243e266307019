#include "SoilRequirements.h"

#include <algorithm>
#include <array>
#include <string>

#include "CommonSteps.h"
#include "DiameterUnits.h"
#include "EngineRules.h"
#include "InputRead.h"
#include "MethodSequence.h"

namespace veldo {

namespace {

constexpr double kAbsent = 1e-10;     // a friction angle below this is not given
constexpr double kNoConeValue = 1e-5; // a layer Qc below this is not given
const std::string kIndent(10, ' ');

int soilTypeOf(const EngineState& S, int i)
{
    const double type = S.SEG_SOIL_TYPE[i];
    if (type < SoilType::Sand + 0.5)
        return SoilType::Sand;
    return type < SoilType::Clay + 0.5 ? SoilType::Clay : SoilType::Silt;
}

// The layer (1-based) that holds segment i: the first whose bottom lies below its top.
int layerOf(const EngineState& S, int i)
{
    const int layers = std::clamp(S.LAYER_END_COUNT, 2, MAX_SOIL_ROWS) / 2;
    for (int k = 1; k < layers; ++k)
        if (S.SOIL[2 * static_cast<std::size_t>(k)][COL_DEPTH] - S.SEG_TOP[i] > kDepthTol)
            return k;
    return layers;
}

// The last segment the methods read: the one holding the bottom of the end-bearing
// window below the tip.
int lastSegmentRead(const EngineState& S)
{
    const double deepest = DeepestDepthRead(S.TL, S.OD, english(S));
    const int n = std::min(S.SEG_COUNT, MAX_SEGMENTS);
    int last = 0;
    while (last < n && S.SEG_TOP[last + 1] < deepest - kDepthTol)
        ++last;
    return last;
}

// True when a ticked method reads the friction angle of the soil type.
bool frictionAngleRead(const EngineState& S, int soilType)
{
    for (int method = Method::First; method <= Method::Last; ++method)
        if (methodWritesOutput(S, method) && Method::ReadsFrictionAngle(method, soilType))
            return true;
    return false;
}

// The first ticked method that reads the cone resistance, 0 when none is.
int coneMethod(const EngineState& S)
{
    for (int method = Method::First; method <= Method::Last; ++method)
        if (methodWritesOutput(S, method) && Method::ReadsConeResistance(method))
            return method;
    return 0;
}

[[noreturn]] void stop(std::vector<std::string> lines)
{
    lines.insert(lines.begin(), {"", ""});
    throw RunStop(RunStatus::Stopped, std::move(lines));
}

// `angleRead` tells, by soil type, whether a ticked method reads the friction angle.
void requireFrictionAngle(const EngineState& S, int i, const std::array<bool, 4>& angleRead)
{
    if (S.SEG_FRICTION_ANGLE[i] >= kAbsent || !angleRead[static_cast<std::size_t>(soilTypeOf(S, i))])
        return;
    stop({kIndent + "COMPUTATION DOES NOT PROCEED BECAUSE LAYER " + std::to_string(layerOf(S, i)) +
          " HAS NO FRICTION ANGLE AND NO BLOW COUNT"});
}

void requireConeResistance(const EngineState& S, int i, int method)
{
    // As the methods take it: the layer's Qc, else the CPT points, else 2.8 pa N.
    if (method == 0 || soilTypeOf(S, i) != SoilType::Sand || S.CPT_COUNT > 0 || S.SEG_QC[i] >= kNoConeValue ||
        S.SEG_BLOW_COUNT[i] > 0)
        return;
    stop({kIndent + "COMPUTATION DOES NOT PROCEED BECAUSE THE " + std::string(reportName(methodIndexOf(method))) +
              " METHOD NEEDS THE CONE RESISTANCE",
          kIndent + "LAYER " + std::to_string(layerOf(S, i)) +
              " HAS NO QC AND NO BLOW COUNT, AND THE CPT DATA HOLDS NO POINTS"});
}

} // namespace

void REQUIRE_SOIL_VALUES(const EngineState& S)
{
    // Found once by soil type: the ticked methods are the same for every segment.
    const std::array<bool, 4> angleRead{false, frictionAngleRead(S, SoilType::Sand),
                                        frictionAngleRead(S, SoilType::Clay), frictionAngleRead(S, SoilType::Silt)};
    const int method = coneMethod(S);
    const int last = lastSegmentRead(S);
    for (int i = 1; i <= last; ++i) {
        requireFrictionAngle(S, i, angleRead);
        requireConeResistance(S, i, method);
    }
}

} // namespace veldo

/*
 * Computes API RP-2A side friction in two passes. First, segmentEndFriction sets the unit friction
 * at the top and bottom of each segment. Sand uses Ko, the vertical stress and the friction angle
 * less 5 degrees; clay uses an alpha factor times the undrained strength. Then CALC_API_CAPACITY
 * reads those end pairs at each node, applies the tension factor, picks the node's limit and hands
 * the nodes to accumulateNodesAndPublish.
 */
#include "ApiRp2a.h"

#include <algorithm>
#include <cmath>

#include "CommonSteps.h"
#include "DiameterUnits.h"
#include "EngineRules.h"
#include "PiApproximations.h"
#include "SkinAccumulation.h"

namespace veldo {
namespace {

bool isSand(const EngineState& S, int i) { return S.SEG_SOIL_TYPE[i] - SoilType::Sand <= 1e-6; }

// Unit side friction at both ends of every segment, and the plug pair.
void segmentEndFriction(EngineState& S)
{
    // Only the first MAX_SEGMENTS segments are filled, whatever SEG_COUNT says.
    for (int i = 1; i <= std::min(S.SEG_COUNT, MAX_SEGMENTS); ++i) {
        const auto [top, bottom] = pairIndex(i);
        if (isSand(S, i)) {
            // The angle is turned to radians by dividing by the constant. Sand's plug friction
            // equals its wall friction at both ends.
            const double tanDelta = std::tan((S.SEG_FRICTION_ANGLE[i] - 5.0) / kDegreesPerRadian57_2958);
            S.SEG_END_FRICTION[top] = S.SEG_KO[i] * S.SIGV_ENDS[top] * tanDelta;
            S.SEG_END_FRICTION[bottom] = S.SEG_KO[i] * S.SIGV_ENDS[bottom] * tanDelta;
            S.SEG_PLUG_FRICTION[top] = S.SEG_END_FRICTION[top];
            S.SEG_PLUG_FRICTION[bottom] = S.SEG_END_FRICTION[bottom];
            continue;
        }
        S.SIGV_ENDS[bottom] = std::max(S.SIGV_ENDS[bottom], 1e-10);
        const double c = S.SEG_UNDRAINED_STRENGTH[i];
        // psi is c over the bottom stress, and that stress is floored just above so the division
        // never sees zero. For example, c = 4 with stress 1 gives psi 4 and alpha 0.5 / 4^0.25 ≈
        // 0.354. c = 1 with stress 4 gives psi 0.25 and alpha 0.5 / 0.5 = 1.0, which sits at the
        // cap.
        const double psi = std::max(c / S.SIGV_ENDS[bottom], 1e-10);
        const double alpha = std::min(psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25), 1.0);
        S.SEG_END_FRICTION[top] = S.SEG_END_FRICTION[bottom] = alpha * c;
        // Both plug values use the bottom's alpha; the top one takes the remolded strength, the
        // bottom one the undrained strength.
        S.SEG_PLUG_FRICTION[top] = alpha * S.SEG_REMOLDED_STRENGTH[i];
        S.SEG_PLUG_FRICTION[bottom] = alpha * c;
    }
}

} // namespace

double apiSandFrictionLimit(double phi, int unitSystem)
{
    static constexpr std::array<PhiBand, 5> kEnglish{
        {{20, 1.0, 0}, {25, 1.0, 0.4 / 5}, {30, 1.4, 0.3 / 5}, {35, 1.7, 0.3 / 5}, {40, 2.0, 0.4 / 5}}};
    static constexpr std::array<PhiBand, 5> kSi{
        {{20, 47.8, 0}, {25, 47.8, 19.2 / 5}, {30, 67.0, 14.3 / 5}, {35, 81.3, 14.4 / 5}, {40, 95.7, 19.1 / 5}}};
    const bool englishUnits = unitSystem == UnitSystem::English;
    // Any unit system other than English takes the kPa table and its final value.
    return phiBandValue(englishUnits ? kEnglish : kSi, phi, englishUnits ? 2.4 : 114.8);
}

void CALC_API_CAPACITY(EngineState& S)
{
    // With no segments nothing is written, not even the node columns.
    if (S.SEG_COUNT < 1)
        return;
    const int n = lastNode(S);
    const double dz = S.INCREMENT;
    const double perimeter = kPi3_14159 * S.OD / DiameterUnitsPerDepthUnit(english(S));
    // End friction must be filled before the node loop, because the loop interpolates it with
    // pairAt.
    segmentEndFriction(S);
    const auto requested = apiDefaultLimitSegments(S);

    // Unit side friction and its limit at the nodes.
    for (int k = 0; k <= n; ++k) {
        const double z = k * dz;
        S.NODE_DEPTH[k] = z;
        // A node more than kDepthTol above ZFL carries no friction.
        double f = z - S.ZFL <= -kDepthTol ? 0.0 : pairAt(S, S.SEG_END_FRICTION, z);
        if (S.LOADING == Loading::Tension)
            f *= S.TENSION_FACTOR;
        S.NODE_UNIT_FRICTION[k] = f;
        const int seg = segmentAtNode(S, k);
        double limit = S.SEG_MAX_UNIT_FRICTION[seg];
        // For a sand segment flagged for the API default, the phi-band limit replaces the
        // segment's own maximum.
        if (requested[seg] && S.SEG_SOIL_TYPE[seg] == SoilType::Sand)
            limit = apiSandFrictionLimit(S.SEG_FRICTION_ANGLE[seg], S.UNIT_SYSTEM);
        S.NODE_FRICTION_LIMIT[k] = limit;
    }
    accumulateNodesAndPublish(S, MethodIndex::ApiRp2a, perimeter, S.TZ_SKIN_CUMULATIVE, S.SEG_PLUG_FRICTION, n);
}

} // namespace veldo

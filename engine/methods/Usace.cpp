/*
 * Computes the USACE side friction. Each segment first gets end frictions: sand from K·σ'·tan δ on
 * the limited stress, clay from α·su, and silt from both added together. These are written to
 * SEG_END_FRICTION and to a plug-friction pair. The pass also searches for the stress-limit
 * critical depth. The node frictions are then interpolated from those ends, each node is limited
 * by the maximum of its segment, and the lot is handed to the shared accumulation for
 * MethodIndex::Usace.
 */
#include "Usace.h"

#include <cmath>

#include "ClassicNodes.h"
#include "CommonSteps.h"
#include "Tolerances.h"
#include "UnitConversions.h"

namespace veldo {

using namespace classic;

namespace {

// Pile-soil friction angle as a fraction of the soil friction angle, by pile type.
double deltaFraction(int pileType)
{
    switch (pileType) {
    case PileType::Timber:
        return 0.9;
    case PileType::PrecastConcrete:
        return 0.95;
    case PileType::HPile:
        return 0.875;
    default:
        // Any other pile type takes three quarters of the soil friction angle.
        return 0.75;
    }
}

// Adhesion factor of clay: 1 up to su = 0.5 ksf, 0.5 from 1.5 ksf, linear between.
double alphaOf(double c, bool en)
{
    const double low = units::ksf(en, 0.5);
    const double high = units::ksf(en, 1.5);
    if (c <= low)
        return 1.0;
    // Example: su=1.0 ksf gives α = 1 − 0.5·0.5/1.0 = 0.75.
    if (c <= high)
        return 1.0 - 0.5 * (c - low) / (high - low);
    return 0.5;
}

struct EndPair {
    double top = 0, bottom = 0;
};

EndPair sandFriction(EngineState& S, int i)
{
    const double delta = deltaFraction(S.PILE_TYPE) * S.SEG_FRICTION_ANGLE[i];
    double k = S.SEG_KO[i];
    // A ticked API RP-2A method or a zero Ko replaces the segment Ko: 0.6 in tension, 1.25 in
    // compression.
    if (S.MethodTicked[Method::ApiRp2a] == Flag::On || k == 0)
        k = S.LOADING == Loading::Tension ? 0.6 : 1.25;
    const double t = std::tan(delta / kDegreesPerRadian57_2958);
    // The bottom friction reads the top slot of segment i+1, where the profile step stores the
    // limited stress at the bottom of segment i.
    return {k * S.SIGV_LIMITED[pairIndex(i).top] * t, k * S.SIGV_LIMITED[pairIndex(i + 1).top] * t};
}

// Critical depth under option 1: the first sand or silt segment whose bottom
// stress exceeds the limit.
void searchCriticalDepth(EngineState& S, int i)
{
    const double limit = units::ksf(englishOrBelow(S), 3.5);
    if (S.CRITICAL_DEPTH_OPTION == CriticalDepthOption::AtStressLimit && S.USER_CRITICAL_DEPTH < 1e-5 &&
        tolerant::above(S.SIGV_ENDS[pairIndex(i).bottom], limit, tolerant::relative(limit)))
        S.USER_CRITICAL_DEPTH = S.SEG_BOTTOM[i];
}

void segmentFrictions(EngineState& S)
{
    const bool en = englishOrBelow(S);
    for (int i = 1; i <= S.SEG_COUNT && i <= MAX_SEGMENTS; ++i) {
        const double type = S.SEG_SOIL_TYPE[i];
        const bool silt = isSilt(type);
        // Silt counts as sand here; other codes up to the sand code count too, exactly in English
        // units and with a 1e-6 allowance otherwise.
        const bool sand = silt || type - SoilType::Sand <= (en ? 0.0 : 1e-6);
        EndPair f;
        if (sand) {
            f = sandFriction(S, i);
            S.USACE_PLUG_FRICTION[pairIndex(i).top] = f.top;
            S.USACE_PLUG_FRICTION[pairIndex(i).bottom] = f.bottom;
            searchCriticalDepth(S, i);
        }
        // Clay starts from zero end frictions; silt adds α·su to its sand frictions.
        if (!sand || silt) {
            const double c = S.SEG_UNDRAINED_STRENGTH[i];
            const double alpha = alphaOf(c, en);
            f.top += alpha * c;
            f.bottom += alpha * c;
            // A silt segment hands its own end frictions to the plug step.
            S.USACE_PLUG_FRICTION[pairIndex(i).top] = silt ? f.top : alpha * S.SEG_REMOLDED_STRENGTH[i];
            S.USACE_PLUG_FRICTION[pairIndex(i).bottom] = silt ? f.bottom : f.top;
        }
        S.SEG_END_FRICTION[pairIndex(i).top] = f.top;
        S.SEG_END_FRICTION[pairIndex(i).bottom] = f.bottom;
    }
}

} // namespace

void CALC_USACE_CAPACITY(EngineState& S)
{
    // Cleared so that the segment pass sets it at the first qualifying segment; its test only acts
    // while the value is below 1e-5.
    if (S.CRITICAL_DEPTH_OPTION == CriticalDepthOption::AtStressLimit)
        S.USER_CRITICAL_DEPTH = 0;
    const int N = lastNode(S);
    // Must run before the node loop, because nodeFriction reads the SEG_END_FRICTION pairs written
    // here.
    segmentFrictions(S);

    NodeArray perimeterAt{};
    perimeterAt.fill(perimeter(S));
    for (int k = 0; k <= N; ++k) {
        const double z = k * S.INCREMENT;
        S.NODE_DEPTH[k] = z;
        S.NODE_UNIT_FRICTION[k] = nodeFriction(S, S.SEG_END_FRICTION, z);
        S.USACE_FRICTION_LIMIT[k] = S.SEG_MAX_UNIT_FRICTION[segmentAtNode(S, k)];
    }
    accumulateAndPublish(S, MethodIndex::Usace,
                         {S.NODE_UNIT_FRICTION, S.USACE_FRICTION_LIMIT, S.SKIN_INCREMENT, S.USACE_INCREMENT_MAX,
                          S.SKIN_CUMULATIVE, S.USACE_TZ_SKIN},
                         perimeterAt, S.USACE_PLUG_FRICTION, N);
}

} // namespace veldo

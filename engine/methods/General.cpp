/*
 * Turns the user's own unit side friction and unit end bearing of each segment into capacity.
 * CALC_GENERAL_CAPACITY steps node by node at INCREMENT spacing. At each node it takes the segment
 * ending there, sets the tip resistance to the pile area times that segment's bearing, and adds
 * perimeter × friction × increment to two running sums, one unfactored and one scaled by side
 * factors. The t-z column takes one of the two sums, chosen by SIDE_FACTOR_FLAG.
 */
#include "General.h"

#include <algorithm>
#include <cmath>

#include "CommonSteps.h"
#include "DiameterUnits.h"
#include "EngineRules.h"
#include "PiApproximations.h"

namespace veldo {

bool hasUserLoadTransfer(const EngineState& S)
{
    for (int i = 1; i <= std::min(S.SEG_COUNT, MAX_SEGMENTS); ++i)
        if (std::fabs(S.SEG_USER_UNIT_FRICTION[i]) > 1e-10 || std::fabs(S.SEG_USER_UNIT_BEARING[i]) > 1e-10)
            return true;
    return false;
}

void CALC_GENERAL_CAPACITY(EngineState& S)
{
    const int n = lastNode(S);
    const double dz = S.INCREMENT;
    const double d = S.OD / DiameterUnitsPerDepthUnit(english(S));
    const double perimeter = kPi3_14159 * d;
    // A noncircular tip area counts only when it is above 1e-4; otherwise the full circle of
    // diameter d is used.
    const double area = S.TIP_AREA > 1e-4 ? S.TIP_AREA : kQuarterPi0_785398 * d * d;
    // Tension reduces the side friction only, in both unit systems.
    const double tension = S.LOADING == Loading::Tension ? S.TENSION_FACTOR : 1.0;
    constexpr MethodIndex col = MethodIndex::General;

    S.NODE_DEPTH[0] = 0.0;
    S.GENERAL_SKIN_CUMULATIVE[0] = 0.0;
    S.GENERAL_TIP_RESISTANCE[0] = area * S.SEG_USER_UNIT_BEARING[1];
    S.METHOD_UNIT_FRICTION[col][0] = S.SEG_USER_UNIT_FRICTION[1];
    S.METHOD_TZ_SKIN[col][0] = 0.0;
    double unfactored = 0.0;
    for (int k = 1; k <= n; ++k) {
        const double z = k * dz;
        S.NODE_DEPTH[k] = z;
        const int ending = segmentHolding(S, z); // the segment that ends at the node
        S.GENERAL_TIP_RESISTANCE[k] = area * S.SEG_USER_UNIT_BEARING[ending];
        const double dq = perimeter * S.SEG_USER_UNIT_FRICTION[ending] * dz * tension;
        unfactored += dq;
        // The side factor comes from segmentAtNode, while the friction comes from segmentHolding.
        S.GENERAL_SKIN_CUMULATIVE[k] = S.GENERAL_SKIN_CUMULATIVE[k - 1] + dq * S.SEG_SIDE_FACTOR[segmentAtNode(S, k)];
        S.METHOD_UNIT_FRICTION[col][k] = S.SEG_USER_UNIT_FRICTION[ending];
        S.METHOD_TZ_SKIN[col][k] =
            S.SIDE_FACTOR_FLAG == TzFactorOption::Factored ? S.GENERAL_SKIN_CUMULATIVE[k] : unfactored;
    }
    for (int k = 0; k <= n; ++k)
        S.METHOD_SKIN[col][k] = S.GENERAL_SKIN_CUMULATIVE[k];
}

} // namespace veldo

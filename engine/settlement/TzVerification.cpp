/*
 * Builds the t-z curve the load-settlement solver would build at each user depth and, on request,
 * prints them. PRINT_TZ_CURVES resets the node and curve stores and fills node i for each depth i
 * inside the soil profile, then calls BUILD_TZ_CURVE. With printSwitch 1 it then checks every
 * built curve, writes the banner, the heading and the plot count, and writes one block per depth.
 */
#include "TzVerification.h"

#include <algorithm>

#include "TzCurves.h"
#include "UnitLabels.h"

namespace veldo {
namespace {

constexpr std::string_view TzVerificationWhat = "t-z VERIFICATION";

// A user depth (ft or m below the ground) inside the soil profile.
bool inSoilRange(const EngineState& S, double depth)
{
    // A depth counts from the ground surface to the last layer-end record, with each end widened
    // by the tolerance.
    const int rows = std::clamp(S.LAYER_END_COUNT, 0, MAX_SOIL_ROWS);
    const double last = S.SOIL[static_cast<size_t>(rows)][COL_DEPTH];
    return depth >= -kDepthTol && depth <= last + kDepthTol;
}

} // namespace

void TZ_VERIFICATION(EngineState& S) { PRINT_TZ_CURVES(S, 1); }

void PRINT_TZ_CURVES(EngineState& S, int printSwitch)
{
    SET_UNIT_LABELS(S);
    const int m = std::clamp(S.TZ_DEPTH_COUNT, 0, MAX_TZ_DEPTHS);
    // Resizing zeroes the stores, so depths outside the profile keep all-zero nodes and curves.
    RESIZE_TZ_STORE(S, m);
    // UNIT_SIDE_RESISTANCE takes inch in English runs: 10 ft becomes 120 in, which it divides back
    // to 10 ft. SI metres pass unchanged.
    const double lengthFactor = english(S) ? 12.0 : 1.0;
    // inRange keeps each depth's result, so the check and print passes follow the build pass.
    std::vector<bool> inRange(static_cast<size_t>(m + 1), false);
    int count = 0;
    for (int i = 1; i <= m; ++i) {
        const auto k = static_cast<size_t>(i);
        const double depth = S.TZ_DEPTHS[k];
        inRange[k] = inSoilRange(S, depth);
        if (!inRange[k])
            continue;
        ++count;
        // A depth in no layer of at least 0.11 thickness takes the clay curve.
        const LayerPoint soil = layerPointAt(S, depth);
        S.TZNODE_KIND[k] = soil.kind;
        S.TZNODE_PHI[k] = soil.phi;
        S.TZNODE_GROUND[k] = depth * lengthFactor;
        S.TZNODE_DEPTH[k] = S.TZNODE_GROUND[k];
        S.TZNODE_FSIDE[k] = UNIT_SIDE_RESISTANCE(S, S.TZNODE_GROUND[k]);
        BUILD_TZ_CURVE(S, i);
    }
    // Any other switch builds the curves but writes nothing and skips the finiteness check.
    if (printSwitch != 1)
        return;
    // Every curve is checked before anything is written, so a nonfinite curve stops the run with
    // no partial section.
    for (int i = 1; i <= m; ++i)
        if (inRange[static_cast<size_t>(i)])
            requireFiniteTzCurve(S, TzVerificationWhat, S.TZ_DEPTHS[static_cast<size_t>(i)], i);
    S.report.write("/,/,16X,'*************************************************',/,"
                   "16X,'* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *',/,"
                   "16X,'* (t-z) CURVES FOR VERIFICATION                 *',/,"
                   "16X,'*************************************************',/,/");
    writeTzTableHeading(S);
    // count is the number of in-range depths, which matches the curve blocks in the plot file,
    // since out-of-range rows go only to the report.
    writePlotCount(S, count);
    for (int i = 1; i <= m; ++i) {
        const auto k = static_cast<size_t>(i);
        // The user's depths are below the ground surface already: printed as given.
        if (inRange[k]) {
            writeTzCurve(S, i, S.TZ_DEPTHS[k], i, true);
        } else {
            S.report.write("8X,I5,I11,E16.4", {i, TZ_CURVE_POINTS, S.TZ_DEPTHS[k]});
            S.report.write("15X,'CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE'");
        }
    }
}

} // namespace veldo

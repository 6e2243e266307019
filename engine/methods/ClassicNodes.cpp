/*
 * Provides node-level geometry and friction helpers for the classic methods: head diameter,
 * perimeter, and tapered diameter at depth. nodeFriction reads a segment's end pair linearly at a
 * depth. accumulateAndPublish runs the shared skin accumulation, then publishes the nodes and
 * copies the plug pair into the method's slot.
 */
#include "ClassicNodes.h"

#include <algorithm>
#include <cmath>

#include "CommonSteps.h"
#include "DiameterUnits.h"

namespace veldo::classic {

double headDiameter(const EngineState& S) { return S.OD / DiameterUnitsPerDepthUnit(englishOrBelow(S)); }

double perimeter(const EngineState& S) { return kPi3_14159 * headDiameter(S); }

double effectiveTaper(const EngineState& S)
{
    return PileType::IsTapered(S.PILE_TYPE) && S.TAPER_ANGLE > 0 ? S.TAPER_ANGLE : 0.0;
}

double taperedDiameter(const EngineState& S, double depth, double taper)
{
    // Diameter shrinks by 2·tan(taper) per unit of PSL + depth and never goes below zero. For
    // example, a 1-degree taper at PSL + depth = 10 removes about 2·10·0.01745 ≈ 0.35.
    const double d = headDiameter(S) - 2.0 * (S.PSL + depth) * std::tan(kRadiansPerDegree0_01745 * taper);
    return std::max(d, 0.0);
}

namespace {

// Linear value inside segment i at depth t below its top.
double insideSegment(const EngineState& S, const PairArray& ends, int i, double t)
{
    const double h = thickness(S, i);
    const double top = ends[pairIndex(i).top];
    // A segment of zero thickness yields its top value, so the slope never divides by zero.
    if (h <= 1e-10)
        return top;
    return top + (ends[pairIndex(i).bottom] - top) / h * t;
}

} // namespace

double nodeFriction(const EngineState& S, const PairArray& ends, double z)
{
    if (z - S.ZFL <= -kDepthTol)
        return 0.0;
    // At least one segment is walked even when SEG_COUNT is zero or less.
    const int n = std::clamp(S.SEG_COUNT, 1, MAX_SEGMENTS);
    double bottom = thickness(S, 1);
    // A depth within kDepthTol of a segment bottom belongs to the upper segment, and t is measured
    // from that segment's top.
    if (z - bottom <= kDepthTol)
        return insideSegment(S, ends, 1, z);
    for (int i = 2; i <= n; ++i) {
        bottom += thickness(S, i);
        if (z - bottom <= kDepthTol)
            return insideSegment(S, ends, i, z - (bottom - thickness(S, i)));
    }
    return ends[pairIndex(n).bottom]; // below the last segment: its bottom value
}

void accumulateAndPublish(EngineState& S, MethodIndex index, const SkinColumns& c, const NodeArray& perimeterAt,
                          const PairArray& plugPair, int N)
{
    // Accumulation fills the skin columns before publishNodes copies them, so the order matters;
    // the plug pair is then stored for the method index.
    accumulateSkin(S, c, perimeterAt, N, NodeFrictionRule::ReducedThenLimited);
    publishNodes(S, index, c.unitFriction, c.cumulative, c.tzSkin, N);
    S.METHOD_PLUG_FRICTION[index] = plugPair;
}

} // namespace veldo::classic

// The segment table: per segment i = 1..SEG_COUNT the depths, soil type and the
// soil values interpolated at mid-depth; rebuilt at the start of each pass.
#pragma once

#include <array>

#include "InputStorage.h"

namespace veldo {

using SegArray = std::array<double, MAX_SEGMENTS + 2>; // index 1..500 (+1 spare for "segment k+1")

// The entries of segment i in a per-segment pair array (the segment-end pairs of
// the profile, the methods and the common steps): 2i-1 its top, 2i its bottom.
// Entry 2i+1 is the top of segment i + 1; entry 0, the bottom of "segment 0",
// is the pile head.
struct PairIndex {
    int top;
    int bottom;
};
constexpr PairIndex pairIndex(int segment) { return {2 * segment - 1, 2 * segment}; }

struct SegmentStorage {
    int SEG_COUNT = 0; // n: segments down to the deepest soil depth
    SegArray SEG_TOP{}, SEG_BOTTOM{}, SEG_THICKNESS{};
    SegArray SEG_SOIL_TYPE{};
    SegArray SEG_KO{}, SEG_UNIT_WEIGHT{}, SEG_FRICTION_ANGLE{}, SEG_NQ{};
    SegArray SEG_MAX_UNIT_FRICTION{}, SEG_MAX_UNIT_BEARING{};
    SegArray SEG_UNDRAINED_STRENGTH{}, SEG_REMOLDED_STRENGTH{}, SEG_BLOW_COUNT{};
    SegArray SEG_PI{}, SEG_QC{};
    SegArray SEG_USER_UNIT_FRICTION{}, SEG_USER_UNIT_BEARING{};
    SegArray SEG_SIDE_FACTOR{}, SEG_TIP_FACTOR{};
    SegArray SEG_ADHESION{};
};

} // namespace veldo

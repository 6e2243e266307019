// Tolerances of the comparisons of converted quantities. A depth, an angle or a
// stress of the same pile differs in its last bits between English and SI units;
// a value within the tolerance of a threshold takes the threshold's own branch,
// so both unit systems take the same branch. Limits that mean "not given" stay
// exact. One declaration for the engine and the program; plain C++, no Qt.
#pragma once

namespace veldo {

// Two depths (ft or m) closer than this are the same depth.
inline constexpr double kDepthTol = 1e-6;
// Two angles (degrees) closer than this are the same angle.
inline constexpr double kAngleTol = 1e-6;
// Stresses, stress ratios, diameters and blow counts: the same value within this
// fraction of the threshold.
inline constexpr double kRelativeTol = 1e-6;

// The four comparisons of a value with a threshold, each counting a value within
// `tol` of the threshold as the threshold itself.
namespace tolerant {
inline constexpr bool below(double v, double threshold, double tol) { return v < threshold - tol; }
inline constexpr bool atMost(double v, double threshold, double tol) { return v <= threshold + tol; }
inline constexpr bool above(double v, double threshold, double tol) { return v > threshold + tol; }
inline constexpr bool atLeast(double v, double threshold, double tol) { return v >= threshold - tol; }
// The relative tolerance at a threshold.
inline constexpr double relative(double threshold) { return kRelativeTol * (threshold < 0 ? -threshold : threshold); }
} // namespace tolerant

} // namespace veldo

// Diameters and widths of a section are entered in the small unit (in or mm),
// depths and lengths in the large one (ft or m). One declaration for the engine
// and the program; plain C++, no Qt.
#pragma once

namespace veldo {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kMillimetresPerMetre = 1000.0;

// The diameter unit per depth unit: 12 in per ft in English units, 1000 mm per m in SI.
constexpr double DiameterUnitsPerDepthUnit(bool english) { return english ? kInchesPerFoot : kMillimetresPerMetre; }

// The end bearing at the tip averages the soil from 1.5 pile diameters above the tip to
// 1.5 below it: the methods read the soil down to that depth (ft or m).
inline constexpr double kEndBearingWindowDiameters = 1.5;
template <typename Real> constexpr Real DeepestDepthRead(Real totalLength, Real outsideDiameter, bool english)
{
    return totalLength + static_cast<Real>(kEndBearingWindowDiameters) * outsideDiameter /
                             static_cast<Real>(DiameterUnitsPerDepthUnit(english));
}

} // namespace veldo

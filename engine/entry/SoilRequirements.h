// Soil values without which a ticked method cannot compute: checked once the segment
// table and its fill-ins are built, before any result is written.
#pragma once

#include "EngineState.h"

namespace veldo {

// Throws RunStop (status Stopped) when a ticked method would read, down to the pile
// tip and the window of its end bearing, a sand or silt segment without a friction
// angle (none given and no blow count to estimate one from), or a sand segment
// without a cone resistance (no Qc, no blow count and no CPT points).
void REQUIRE_SOIL_VALUES(const EngineState& S);

} // namespace veldo

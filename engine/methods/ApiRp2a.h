// API RP-2A method: unit side friction by the API sand and clay rules, its
// limits, and the accumulated side friction along the pile.
//
// CALC_API_CAPACITY
//   Reads:  the segment table (SEG_*: soil type, Ko, friction angle, strengths, limit, side
//           factor), the API default-limit flags of the soil rows, SIGV_ENDS, the pile (OD, ZFL),
//           UNIT_SYSTEM, INCREMENT, LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG.
//   Fills:  SEG_END_FRICTION and SEG_PLUG_FRICTION, the shared node columns (NODE_DEPTH,
//           NODE_UNIT_FRICTION, NODE_FRICTION_LIMIT, NODE_UNIT_FRICTION_LIMITED, the SKIN_ columns,
//           TZ_SKIN_CUMULATIVE), the bottom entry of SIGV_ENDS of a clay segment (held at least
//           1e-10), and the per-method columns of its index (see CommonSteps.h).
//   Index:  MethodIndex::ApiRp2a.
//   Manual: docs/technical/05-api.md, "Sand", "Clay and silt", "Tension".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_API_CAPACITY(EngineState& S);

// API default limit of the unit side friction in sand (ksf or kPa) from phi.
double apiSandFrictionLimit(double phi, int unitSystem);

} // namespace veldo

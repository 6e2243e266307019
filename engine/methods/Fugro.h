// Fugro offshore method.
//
// CALC_FUGRO_CAPACITY
//   Reads:  the segment table (SEG_*: soil type, friction angle, strengths, plasticity index, cone
//           resistance, blow count, limit, side factor), the API default-limit flags of the soil
//           rows, the CPT profile, SIGV_ENDS, the pile (OD, EID, PILE_END_FLAG, TL, ZFL),
//           INCREMENT, LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG, METHOD_NOTES.
//   Fills:  SEG_END_FRICTION, FUGRO_SEG_FRICTION_COPY (its plug-friction pair), FUGRO_TZ_SKIN, the
//           shared node columns (as API RP-2A), the bottom entry of SIGV_ENDS of a clay segment
//           (held at least 1e-10), and the per-method columns of its index (see CommonSteps.h).
//   Index:  MethodIndex::Fugro.
//   Manual: docs/technical/09-fugro.md, "Sand: side friction", "Limits";
//           docs/technical/08-icp.md, "Clay and silt (also used by Fugro and UWA)".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_FUGRO_CAPACITY(EngineState& S);

} // namespace veldo

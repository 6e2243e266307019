// NGI offshore method.
//
// CALC_NGI_CAPACITY
//   Reads:  the segment table (SEG_*: soil type, friction angle, strengths, plasticity index, cone
//           resistance, blow count, limit, side factor), the API default-limit flags of the soil
//           rows, the CPT profile, SIGV_ENDS, the pile (OD, EID, PILE_END_FLAG, PILE_TYPE, TL,
//           ZFL), INCREMENT, LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG, METHOD_NOTES.
//   Fills:  SEG_END_FRICTION, NGI_PLUG_FRICTION, NGI_TZ_SKIN, the NGI cells (NGI_DR, NGI_PI_USED,
//           NGI_ALPHA, NGI_FMIN), the shared node columns (as API RP-2A), the bottom entry of
//           SIGV_ENDS of a clay segment (held at least 1e-10), and the per-method columns of its
//           index (see CommonSteps.h).
//   Index:  MethodIndex::Ngi.
//   Manual: docs/technical/07-ngi.md, "Cone resistance", "Sand: side friction", "Clay and silt", "Limits".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_NGI_CAPACITY(EngineState& S);

} // namespace veldo

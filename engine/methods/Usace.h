// US Army Corps of Engineers method.
//
// CALC_USACE_CAPACITY
//   Reads:  the segment table (SEG_*: soil type, Ko, friction angle, strengths, limit, side
//           factor), SIGV_ENDS and SIGV_LIMITED, CRITICAL_DEPTH_OPTION, the pile (OD, PILE_TYPE,
//           TAPER_ANGLE, PSL, ZFL), the ticked methods (API RP-2A changes the sand Ko), INCREMENT,
//           LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG.
//   Fills:  SEG_END_FRICTION, USACE_PLUG_FRICTION, the USACE_ node columns, the shared node
//           columns (NODE_DEPTH, NODE_UNIT_FRICTION, SKIN_INCREMENT, SKIN_CUMULATIVE,
//           SKIN_FACTORED), USER_CRITICAL_DEPTH under the stress-limit option, and the per-method
//           columns of its index (see CommonSteps.h).
//   Index:  MethodIndex::Usace.
//   Manual: docs/technical/03-usace.md, "Sand: side friction", "Clay: side friction", "Limits".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_USACE_CAPACITY(EngineState& S);

} // namespace veldo

// Load transfer specified by the user (general method): the user's unit skin
// friction and unit end bearing of every layer give the capacity directly.
//
// CALC_GENERAL_CAPACITY
//   Reads:  SEG_USER_UNIT_FRICTION, SEG_USER_UNIT_BEARING and SEG_SIDE_FACTOR of the segment table,
//           the pile (OD, TIP_AREA), INCREMENT, LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG.
//   Fills:  GENERAL_SKIN_CUMULATIVE, GENERAL_TIP_RESISTANCE (read by the common steps in place of
//           their end bearing), NODE_DEPTH, and the per-method columns of its index except
//           METHOD_PLUG_FRICTION (see CommonSteps.h).
//   Index:  MethodIndex::General.
//   Manual: docs/technical/06-user.md, "Equations".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_GENERAL_CAPACITY(EngineState& S);

// True when some segment has a non-zero user unit side friction or end bearing.
bool hasUserLoadTransfer(const EngineState& S);

} // namespace veldo

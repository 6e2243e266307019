// Revised Lambda method.
//
// CALC_LAMBDA2_CAPACITY
//   Reads:  the segment table (SEG_*: soil type, Ko, friction angle, undrained strength, limit,
//           side factor), SIGV_ENDS, the pile (OD, EID, TIP_AREA, E_MODULUS, ZFL), INCREMENT,
//           LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG.
//   Fills:  the LAMBDA_ columns of ClassicStorage, NODE_DEPTH, SKIN_FACTORED, SEG_KO (a sand
//           segment without Ko takes 1), and the per-method columns of its index except
//           METHOD_PLUG_FRICTION: the plug step uses its own rule (see CommonSteps.h).
//   Index:  MethodIndex::RevisedLambda.
//   Manual: docs/technical/04-lambda.md, "Side friction", "Limits".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_LAMBDA2_CAPACITY(EngineState& S);

} // namespace veldo

// FHWA method: Nordlund sand, adhesion clay.
//
// CALC_FHWA_CAPACITY
//   Reads:  the segment table (SEG_*: soil type, friction angle, strengths, adhesion code, limit,
//           side factor), SIGV_ENDS, the layer ends SOIL and LAYER_END_COUNT (clay penetration),
//           the pile (OD, ID, EID, ESL, TL, TIP_AREA, PILE_TYPE, TAPER_ANGLE, PSL, ZFL), INCREMENT,
//           LOADING, TENSION_FACTOR, SIDE_FACTOR_FLAG, and PLUG_FLAG[MethodIndex::Fhwa] of the
//           common steps run before it (entry i for segment i).
//   Fills:  the FHWA cells and columns of ClassicStorage (FHWA_SEG_END_FRICTION,
//           FHWA_PLUG_FRICTION, the FHWA_ node columns), NODE_DEPTH, SKIN_FACTORED, CURRENT_METHOD,
//           and the per-method columns of its index (see CommonSteps.h).
//   Index:  MethodIndex::Fhwa.
//   Manual: docs/technical/02-fhwa.md, "Sand: side friction", "Clay and silt: side friction", "Limits".
#pragma once

#include "EngineState.h"

namespace veldo {

void CALC_FHWA_CAPACITY(EngineState& S);

} // namespace veldo

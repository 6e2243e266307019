// Effective vertical stress, friction-angle and strength fill-ins, critical depth.
//
// PREPARE_SOIL_PROFILE (each pass, before every method)
//   Reads:  the segment table (SEG_*: depths, soil type, unit weight, blow count,
//           cone resistance), the pile (OD), UNIT_SYSTEM, CRITICAL_DEPTH_OPTION.
//   Fills:  SIGV_ENDS, SIGV_LIMITED, CRITICAL_DEPTH, PHI_ESTIMATE, the missing
//           SEG_FRICTION_ANGLE and SEG_UNDRAINED_STRENGTH, USER_CRITICAL_DEPTH under
//           the stress-limit option.
//   Index:  none: its results serve every method.
//   Manual: docs/technical/01-introduction.md, "Effective stress and critical depth";
//           docs/technical/12-friction-angle.md, "Rule".
#pragma once

#include "EngineState.h"

namespace veldo {

void PREPARE_SOIL_PROFILE(EngineState& S);

} // namespace veldo

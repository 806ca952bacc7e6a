// woodfr's engine profile: the French annex's size factors, the relative slenderness 0.3 from
// which kc's imperfection term and the column interaction start, its checks by force case, the
// ten ratios of its governing ratio, its creep factors and the material values a run starts from.
#pragma once

#include "common/timberfw/engine_profile.h"

namespace woodfr {

const timberfw::EngineProfile& FrEngineProfile();

// Stands in the rows of force cases 5 and 7 for lateral buckling with compression (6.35) until
// woodfr's check takes its place: the point is then not checkable, never passed without it.
void KcritColumnNotPlugged(timberfw::EC5_CalcEngine& engine);

}  // namespace woodfr

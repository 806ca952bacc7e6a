// The plate part of each flange of a steel I that the checks take (b8 of the first flange, b9 of
// the second): half the flange, b/2, or its outstand beyond the web, (b − tw)/2, at least the
// outstand beyond the web and its root radii:
//   (b − tw − 2r)/2 ≤ b8,   (b2 − tw − 2r)/2 ≤ b9,
// b2 the first's where not given, r 0 where not given, within the rounding room. A welded
// girder's outstand (b − tw)/2 reaches it. A part written in mm or cm, a hundred or a thousand
// times too small, lies far below: the first moment of a flange taken from it spreads the shear
// along y over nearly nothing.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.b9 = 0.001 m cannot belong with section.properties.b2 = 0.2 m and
// section.properties.tw = 0.008 m: no steel I has a plate part of a flange below its outstand
// beyond the web, (b2 − tw)/2 = 0.096 m; × 100 it is 0.1 m: written in cm? the file takes m;
// --trust-units checks it as written"; one per plate part of the view below its bound, of steel.
void AddFlangePartRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

// The plates of a steel cruciform (host shape 51): an H of web depth 32 between its flanges,
// flange width 33, web and flange thicknesses 36 and 37, and two tees whose stems (34 long outside
// the H's web, 38 thick) stand on the faces of the H's web, their flanges 35 wide and 39 thick.
// Its extents are the H's depth and the tees' span:
//   32 + 2·37   and   2·34 + 36 + 2·39
// (the H's web thickness 36 lies between the stems; 38 is measured along the H's web), each
// within the rounding room of 5 % of one of the extents ey1 + ey2 and ez1 + ez2 (a cruciform may
// be written either way round: the H's depth along z, its flanges along y, or the other way). A
// plate size written in mm or cm, a hundred or a thousand times too small, leaves its sum far
// short of both extents; one too large, beyond them.
// Its shear areas, with the H's web along z and its flanges along y, as the checks of its stresses
// take it (their corner factors put the H's flanges at ez and the tees' flanges at ey): the plates
// lying across a shear carry none of it, so
//   Avz ≤ A − 2·33·37 − 2·34·38,   Avy ≤ A − 32·36 − 2·35·39
// within the rounding room: a welded cruciform's plates reach them, a host's H web over the whole
// depth lies 2·37·36 above (3 % of a 650 x 650 of 12 mm web and 16 mm flanges), a rolled H's
// fillets lie within A. Avy and Avz swapped break one of them unless the two arms carry about alike.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.34 = 0.00303 m, ... and section.properties.ez2 = 0.325 m: no steel cruciform
// (an H and two tees) has the tees' span 2·34 + 36 + 2·39 = 0.05006 m other than one of its extents
// within 5 %, ey1 + ey2 = 0.65 m or ez1 + ez2 = 0.65 m; the file takes m; --trust-units checks it as
// written"; one for each of the two sums that agrees with neither extent given, and one for each
// shear area above its bound ("... no steel cruciform (an H and two tees) has Avy above A − 32·36 −
// 2·35·39 = 0.010036 m², ..."), of steel.
void AddCruciformPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

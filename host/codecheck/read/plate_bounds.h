// The plate sizes of a section lie within its extents: its depth h, width b, web and flange
// thicknesses tw, tf, root radius r and every further plate (a web's depths hw, h4, a second
// flange b2 x tf2, the host's plates 32 to 39; of some shapes a piece's: one angle of a pair, a
// chord of a built-up member, the gap between its pieces) are each no longer than the diagonal of
// the rectangle of its extreme fibres, which holds every length within the section. One of them
// written in mm or cm where the rest is in m is far beyond it. And its area is at most four times
// h·b (no section has more than four pieces): a depth or width a hundred times too small is not.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.h = 400 m cannot belong with section.properties.ey1 = 0.1 m, ...: no
// cross-section has a size within it above the diagonal of the rectangle of its extreme fibres
// √((ey1 + ey2)² + (ez1 + ez2)²) = 0.447214 m; written in mm? 400 mm is 0.4 m; --trust-units
// checks it as written"; one per value beyond the bound, after the area beyond 4·h·b.
void AddPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

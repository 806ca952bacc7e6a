// Bounds of steel sections by their family, as their values show it, where a family's smallest
// real sections typed in cm lie beyond what its largest real ones reach in m: below the area
// bound of every steel section (section_sizes.h), a 10 mm round bar, a 20 x 2 flat and a
// 17.2 x 1.8 tube written wholly in cm still belong together.
// - A solid bar (its area fills at least 3/4 of the rectangle of its extents: a round bar 0.785,
//   a square or flat 1) has at most 0.3 m² (a round bar of 600 mm); a 10 mm round bar in cm has
//   0.785 "m²".
// - A flat (a solid bar at least 3 times as wide as thick) is at most 0.15 m thick; a 2 mm flat
//   in cm is 0.2 "m".
// - A round tube (A = π (h − tw) tw within 5 %) has a wall of at most 0.15 m; a 1.8 mm wall in cm
//   is 0.18 "m".
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.A = 0.785 m² is above the area of any solid steel bar (0.3 m² at most): it
// fills 79 % of its extents h·b = 1 m², as only a solid bar does; written in cm²? 0.785 cm² is
// 7.85e-05 m²; --trust-units checks it as written"; one per bound the view breaks, of steel.
void AddSteelFamilyRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

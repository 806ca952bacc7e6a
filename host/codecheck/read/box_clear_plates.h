// The clear plates of a steel box or rectangular hollow section (host shapes 16 to 19 and 78): its
// webs tw and t12 stand between its flanges, its flanges tf and tf2 between its webs, so the web's
// depth hw and the flange's width between the webs b8 are the clear spans
//   hw ≥ h − tf − tf2 − 2r,   b8 ≥ b − tw − t12 − 2r
// (a second plate the first's where not given, r 0 where not given): a welded box's plates are the
// spans themselves (hw = h − tf − tf2, b8 = b − tw − t12), a rolled hollow section's flat parts lie
// above the bound by its corner radii. Within the rounding room of 5 %. A depth or width written in
// mm or cm, a hundred or a thousand times too small, lies far below; the sections' extents
// (section_relations.h) hold them from above.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.hw = 0.0097 m cannot belong with section.properties.h = 1 m, ...: no steel box
// has a web depth (hw) below the clear depth between its flanges, h − tf − tf2 = 0.97 m; the file
// takes m; --trust-units checks it as written"; one per plate of the view below its bound, of steel.
void AddBoxClearPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

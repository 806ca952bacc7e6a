// The flange parts of a welded box whose flanges overhang its webs (host shape 61): its flanges
// b wide span the part between the webs, b6, and an overhang b8 on either side, each measured to
// a web's middle, so b6 + 2·b8 = b; a file that measures both clear of the webs gives b − tw − t12.
// Of steel, b6 + 2·b8 lies between these, within the rounding room of 5 %; b6 alone (b8 not given)
// lies within b. A part written in mm or cm, a hundred or a thousand times too small, lies far
// below; one a hundred times too large far above.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.b6 = 0.002 m and section.properties.b8 = 0.025 m cannot belong with
// section.properties.b = 0.25 m, ...: no box with overhanging flanges has its flange's part
// between the webs and its two overhangs, b6 + 2·b8 = 0.052 m, below b − tw − t12 = 0.232 m; the
// file takes m; --trust-units checks it as written"; of steel.
void AddOverhangingBoxRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

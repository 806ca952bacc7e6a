// A timber section that is its b and h through and through, whatever else the file leaves out: a
// rectangle of one piece (b·h its area, b and h its extents), two pieces b x h side by side, tw
// apart (2·b·h its area, 2·b + tw its width, h its depth), a round section of diameter h = b
// (π/4·b·h its area). A file may leave out the fibre distances, and with them the diagonal that
// bounds every plate size (plate_bounds.h); its b or h written in cm or mm is still a hundred or a
// thousand times from its area, and b and h swapped are far from its extents.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.b = 9 m and section.properties.h = 0.24 m cannot belong with
// section.properties.A = 0.0216 m²: a timber rectangle of one piece (shape 43) has b·h = A within
// 5 %, here 2.16 m² against 0.0216 m²; b written in cm? 9 cm is 0.09 m; --trust-units checks it as
// written"; one per agreement the view breaks, of a timber section of one of these shapes.
void AddRectangleRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

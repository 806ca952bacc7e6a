// Section values that cannot belong to any member: bounds that hold for every cross-section (an
// area within the rectangle of its extreme fibres, a second moment at most the area times the
// square of the extent across its axis, a plate size within that rectangle, ...), which one value
// written in mm⁴ or cm² where the file takes m⁴ or m² breaks by orders of magnitude; bounds on
// the section's size as a whole (section_sizes.h), which a section typed wholly in mm or cm
// breaks; and bounds of what the section is: a timber rectangle (rectangle_bounds.h), a steel
// bar, flat or tube (steel_family_bounds.h).
#pragma once

#include <string>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

// "section.properties.Iy = 7.21e+07 m⁴ cannot belong with section.properties.A = 0.004678 m², ...:
// no cross-section has a second moment about y above A·(ez1 + ez2)² = 0.00042102 m⁴; written in
// mm⁴? ...; --trust-units checks it as written"; one per value beyond its bound, of each view of
// the section (a variable section's too, a steelnl profile): the bounds of its proportions (the
// area first), of its plate sizes, of its size, then of its kind.
std::vector<std::string> SectionRefusals(const host::MemberModel& model);

}  // namespace codecheck

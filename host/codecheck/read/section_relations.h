// Relations between a section's values that no real cross-section breaks, held beside the span of
// each value (field_table.h). A value written in mm⁴ or cm² where the file takes m⁴ or m², a fibre
// distance ÷ 100, an axis pair swapped (ey ↔ ez, Iy ↔ Iz, depth ↔ width) breaks one by orders of
// magnitude or by more than its margin:
// - every fibre within the rectangle of the extreme fibres: A ≤ (ey1 + ey2)·(ez1 + ez2);
// - a second moment at most the area times the product of its axis's two fibre distances,
//   Iy ≤ A·ez1·ez2, exact (z² ≤ ez1·ez2 + z·(ez2 − ez1) over the section, whose ∫ z dA is 0),
//   reached by two flanges with no web;
// - a plastic modulus at most half the area times the extent, a torsion constant at most Iy + Iz,
//   a shear area at most the area;
// - a depth and width within the extent across their axis, every plate size within the diagonal
//   of the extreme fibres, the area at most four times h·b (plate_bounds.h);
// - of an I or a tee, its flanges centred on its web: Iz ≤ A·b²/12, and the area at most its
//   plates' (flanges, web and fillets) with 10 % room; its shear area along the web (Avz) and
//   along the flanges (Avy) each within its own part of the section (shear_area_bounds.h); of a
//   steel one, a web's depth (hw, h4) at least its straight part h − Σ tf − r at each flange
//   (web_depth_bounds.h);
// - of a steel section with an extent along both axes, no second moment or fibre distance
//   written 0 (zero_section_values.h);
// - of a timber rectangle, of two pieces, of a round section: its area, depth and width against
//   its b and h (rectangle_bounds.h); of a steel bar, flat or tube: its family's size
//   (steel_family_bounds.h).
// Each holds within the rounding room of 5 % (section tables print rounded values), unless its
// line says its own.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"
#include "host/objects/member_model.h"

namespace codecheck {

// "section.properties.Iy = 7.21e+07 m⁴ cannot belong with section.properties.A = 0.004678 m²,
// ...: no cross-section has a second moment about y above A·ez1·ez2 = 0.000105255 m⁴; written in
// mm⁴? ...; --trust-units checks it as written"; one per value beyond a relation, of each view of
// the section (a variable section's too, a steelnl profile).
std::vector<std::string> SectionRefusals(const host::MemberModel& model, SectionMaterial material);

}  // namespace codecheck

// The second moments and plastic moduli of a steel box or rectangular hollow section (host shapes
// 16 to 19 and 78): its flanges b x tf and b x tf2 lie along y at the top and the bottom of its
// depth h, its webs tw and t12 along z over the clear depth h − tf − tf2 at its sides (a second
// web or flange the first's where not given). Of these sharp-cornered plates, about the plates'
// centroid, Iy = Σ ∫ z² dA and Iz = Σ ∫ y² dA; about the middle of the depth (the width),
// Wply = Σ ∫ |z| dA and Wplz = Σ ∫ |y| dA, which the plastic neutral axis, halving the area,
// only lowers. A real box's values are at most these, within the rounding room of 5 %: a welded
// box is its plates, and the corner radii of a rolled hollow section take material from where it
// counts most (a hot-finished RHS 200 x 100 x 8: Iy 2234 cm⁴ against the plates' 2306). The
// second moments or the plastic moduli about y and z swapped break them unless the box is about
// as stiff about both axes; nothing is held where h, b, tw or tf is not given.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.Iy = 0.000671445 m⁴ and section.properties.Iz = 0.000538611 m⁴ cannot
// belong with section.properties.h = 0.4 m, ...: no box or rectangular hollow section has a
// second moment about y above that of its sharp-cornered plates, 0.000538611 m⁴ ...; Iy and Iz
// look swapped: ...; --trust-units checks it as written"; one per pair (Iy and Iz, Wply and Wplz)
// of which either breaks its bound, of steel.
void AddBoxPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

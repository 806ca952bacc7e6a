// The part of a steel flange that the shear checks take the first moment of, |c − b8/2|·tf·b8
// about the web (c = b/2 of a flange centred on it): b8 of the flange b, b9 of an I's second
// flange b2 (b where not given). Of an I or a tee it is the flange on one side of the web, of a
// pair of angles laid as a tee one horizontal leg (a box's flange between its webs:
// box_clear_plates.h):
//   b/4 ≤ b8 ≤ b/2 of an I, a tee or a pair laid as one (b2/4 ≤ b9 ≤ b2/2 of an I),
// with the rounding room of 5 %. A rolled I gives half its flange, b/2 (IPE 200: 50 mm), a
// welded girder its outstand (b − tw)/2 (400 x 10: 195 mm), and the outstand clear of the root
// radius, (b − tw)/2 − r, is above two thirds of b/2 for any rolled I (HD 400 x 1299: 149.5 of
// 227 mm); a pair's leg is (b − gap)/2. The first moment is largest
// at b8 = b/2 and falls on either side, and the shear stress with it: a part written in mm or cm,
// a hundred or a thousand times too small or too large, lies far beyond.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.b8 = 0.0005 m cannot belong with section.properties.b = 0.1 m: no steel I
// has the part of a flange on one side of its web below b/4 = 0.025 m or above b/2 = 0.05 m; the
// file takes m; --trust-units checks it as written"; one per part of the view beyond its bounds,
// of steel.
void AddFlangePartRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

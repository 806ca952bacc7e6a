// The depth of the web of a steel I or tee, its flanges b x tf along y centred on a web along z,
// and of a pair of angles laid as a tee, its legs along z its stem: a web plate's depth (hw) and the web's depth between the fillets (h4, the d of
// section tables) each lie between the web's straight part and the section's depth
// (section_relations.h holds hw, h4 ≤ h):
//   h − tf − tf2 − 2r ≤ hw, h4 of an I (tf2 the first's where not given),
//   h − tf − r ≤ hw, h4 of a tee or a pair laid as one (less tf2 where it has a plate at the tip
//   of its stem, b2 × tf2),
// r 0 where not given. A welded girder's web plate is h − tf − tf2 itself, a rolled I's d is
// h − 2tf − 2r itself, a pair's legs below its flange h − tf; an IPN, its flanges tapered and tf given at their middle, lies 2.1 % below
// (IPN 200: d = 159 mm against 162.4 mm), within the rounding room of 5 %. A web depth written
// in mm or cm, a hundred or a thousand times too small, lies far below. Of a timber section hw
// may be a gap between its pieces: it is not held.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.hw = 0.0012 m cannot belong with section.properties.h = 1.245 m, ...: no
// steel I has a web depth below its straight part between the flanges, h − tf − tf2 = 1.2 m;
// × 1000 it is 1.2 m, between that and h: a depth in m divided again as if in mm? the file takes
// m; --trust-units checks it as written"; one per web depth of the view below its bound, of steel.
void AddWebDepthRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

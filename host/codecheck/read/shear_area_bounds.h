// The shear areas of an I or a tee, its flanges b x tf along y centred on a web along z: Avz
// carries Vz along the web, Avy carries Vy along the flanges (docs/member-format.md). Whatever a
// host or a table takes for them, each lies within its own part of the section:
// - Avz at most the largest of the web over the whole depth h·tw, the rolled form of EN 1993-1-1
//   A − Σ b·tf + (tw + 2r)·Σ tf/2 (the area less the flanges beside the web; an IPE 600 has
//   83.8 cm² by it against 72 cm² of h·tw) and its floor η·hw·tw with η at most 1.2, the welded
//   form (hw = h − Σ tf, the web between the flanges; of an IPE 750 x 137, 99.2 cm² against the
//   rolled form's 92.9); the energy shear area of the web lies below h·tw;
// - Avy at most the area less the web between the flanges, A − hw·tw: the flanges 2·b·tf, 5/6 of
//   them, or the welded form A − hw·tw itself.
// Each within the rounding room of 5 %, the margin stated: the nearest real ones are an IPN's
// 2·b·tf, its flanges tapered, 1.2 % above A − hw·tw (IPN 200: 20.34 against 20.1 cm²), a welded
// girder's 2·b·tf at A − hw·tw itself and a rolled I's tabulated Avz at the rolled form. The
// flanges are b x tf and b2 x tf2 (an I's second flange, the first's where not given; a tee's
// plate at the tip of its stem where given), r 0 where not given. Avy and Avz swapped break one
// of them unless the web carries about as much as the flanges.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.Avy = 0.00172 m² and section.properties.Avz = 0.00238 m² cannot belong with
// ...: no I or tee has a shear area along its web (Avz, of Vz) above 0.00211631 m², ...; Avy and
// Avz look swapped: ...; --trust-units checks it as written"; one of a view that breaks either.
void AddShearAreaRefusals(const SectionView& view, std::vector<std::string>& refusals);

}  // namespace codecheck

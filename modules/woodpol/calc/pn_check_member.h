// The PN-B-03150 check of one timber member point: the shape filter, the limit ratio, the
// material with its fallback set, the fire branch, the section values, the stress case, the
// lengths and slenderness limit, the flags of the buckling checks, the net area, the checks of the
// stress case and the governing ratio with the status.
#pragma once

#include "modules/woodpol/calc/pn_accessors.h"
#include "modules/woodpol/calc/pn_point.h"

namespace woodpol {

// Resets the record (GetResult) and checks the point: 1 passes, 0 fails (or, in the fire
// situation, the residual section is unusable: flag 0x80, 0x100 or 0x800), -1 a slenderness
// reached the limit slenderness, -2 not checkable (an unsupported shape with flag 0x1, a tapered
// beam of timber that is not glued laminated with flag 0x40, or data no check can stand on, with
// the reason in the record). Also stored in Status.
int CheckMember(PnAccessors& in);

// The record as a point not checkable leaves it: reset, with the admissible ratio (unless it is
// none: below 0, beyond the range or no number), Status -2 and the reason; answers -2.
int MarkNotCheckable(CODE_Result& r, LONG reason);
// The same for a point a flag stops, whose results name the reason by the flag: the flags hold
// that flag alone and no reason is stored.
int MarkStopped(CODE_Result& r, LONG flag);

// Km of a shape the checks take (0.7 for the rectangular shapes, 1.0 for 55 and 56); 0.0 for a
// shape they do not take.
double ShapeKm(SHORT shape);

// The forces of the point; refuses any that is no number or beyond the physical range.
void ReadForces(PnPoint& p);
// The nine strength and stiffness values (the C14 set when any is below 1e-12 in magnitude), the
// timber kind and group; refuses a negative value, one beyond the range or no number.
void ReadMaterial(PnPoint& p);
// Both sets of section values from the host (end flags 0 and 1) with the shear areas.
void ReadHostSection(PnPoint& p);
// Both sets from the residual-section fields of the record (fire situation).
void ReadResidualSection(PnPoint& p);
// Refuses a section value that is no number or beyond the range, and b, h, A, Iy or Iz not above
// 0 in either set.
void CheckSectionValues(PnPoint& p);

// Clears the shear and axial/bending stress fields, computes them and answers the stress case
// 0..8 (8: none of the rows) with the stresses in the record.
SHORT ClassifyStressCase(PnPoint& p);

// The reference and buckling lengths of both directions and whether each buckles; refuses a
// compressed point whose axis checked for buckling has no length or a coefficient below 1e-6.
void FixLengths(PnPoint& p);
// SlendernessExceeded under a compression above 0.001 N; a limit of 0 is none.
void CheckLimitSlenderness(PnPoint& p);
// Flags 0x2 (no flexural buckling check) and 0x4 (no lateral-buckling check).
void SetBucklingFlags(PnPoint& p);
// SigmaT and SigmaC over the net-area factor.
void ApplyNetArea(PnPoint& p);
// Before the steps: true with flag 0x40 when the tapered-beam check is asked of timber that is
// not glued laminated (the point stops: its checks would be those of a prismatic member); refuses
// the point when it is asked of a shape the check has no rule for.
bool TaperedBeamStops(PnPoint& p);
// The tapered-beam check where the definition asks for it, or flag 0x2000 in the fire situation.
void TaperedBeam(PnPoint& p);
// Ratio, the largest of the seven check ratios, and the status: -1 the limit slenderness was
// reached, 1 Ratio within LimitRatio, else 0 (a ratio that is no number fails).
int GoverningRatio(CODE_Result& r);

}  // namespace woodpol

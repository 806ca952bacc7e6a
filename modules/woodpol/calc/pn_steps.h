// The steps of one PN-B-03150 point check that CheckMember calls over the point's context: each
// gathers the inputs of a pure rule (strength, buckling, tapered beam, fire), runs it and copies
// its outputs into the results record. An input a rule cannot compute with refuses the point with
// its reason: no point passes or fails on a value that was not computed.
#pragma once

#include "modules/woodpol/calc/pn_point.h"

namespace woodpol {

// The residual section of the fire situation into the record's fire fields, with flags 0x100,
// 0x200, 0x800 and 0x1000; fire data no section can be checked with refuse the point.
void ResidualFireSection(PnPoint& p);
// Wy and Wz of the section with end flag 1.
void StoreSectionModuli(PnPoint& p);
// Kmod by service class and the case's load-duration class, with flag 0x8000.
void StoreModificationFactor(PnPoint& p);
// KhY, KhZ and KhT of the section with end flag 1.
void StoreSizeFactors(PnPoint& p);
// LambdaY and LambdaZ with the effective slenderness of built-up members and flag 0x4000.
void StoreSlenderness(PnPoint& p);
// The design strengths with p.strength, E and G.
void StoreDesignStrengths(PnPoint& p);
// The fire design values in place of FtD, FcD, FmYD, FmZD, FvD, E and G.
void FireDesignStrengths(PnPoint& p);
// Flexural buckling: the critical stresses, relative slenderness and KcY, KcZ, Kc.
void StoreBuckling(PnPoint& p);
// Lateral buckling: Kcrit with its length and slenderness, flags 0x4, 0x8 and 0x20.
void StoreLateralBuckling(PnPoint& p);
// The checks of the stress case and the two shear checks, over the stresses after the net area.
void RunStressCaseChecks(PnPoint& p);
// The tapered-beam check of a glued laminated member.
void TaperedBeamCheck(PnPoint& p);

}  // namespace woodpol

// The steps of one PN-B-03150 point check that CheckMember calls and that belong to the strength,
// buckling, tapered-beam and fire rules, each over the point's context. The steps marked "not
// built yet" refuse the point (kReasonCheckNotBuilt): until they are, no point of this module
// passes or fails on a check that was not made.
#pragma once

#include "modules/woodpol/calc/pn_point.h"

namespace woodpol {

// The residual section of the fire situation into the record's residual fields, with flags
// 0x100, 0x200, 0x800 and 0x1000 (not built yet).
void ResidualFireSection(PnPoint& p);
// The elastic section moduli Wy and Wz (not built yet).
void SectionModuli(PnPoint& p);
// The bending stresses that belong to the candidates of the combined checks (not built yet).
void FillCandidateStresses(PnPoint& p);
// Kmod by service and load-duration class, with flag 0x8000 (not built yet).
void ModificationFactor(PnPoint& p);
// The depth factors KhY, KhZ and KhT (not built yet).
void SizeFactorKh(PnPoint& p);
// LambdaY and LambdaZ, with the effective slenderness of built-up members (not built yet).
void Slenderness(PnPoint& p);
// The design strengths and stiffness values, outside and in the fire situation (not built yet).
void DesignStrengths(PnPoint& p);
void FireDesignStrengths(PnPoint& p);
// Flexural buckling: KcY, KcZ, Kc (not built yet).
void CheckBuckling(PnPoint& p);
// Lateral buckling: Kcrit, with flags 0x4, 0x8 and 0x20 (not built yet).
void CheckLateralBuckling(PnPoint& p);

// The checks of the stress cases and the shear checks (not built yet).
void CheckTension(PnPoint& p);
void CheckCompression(PnPoint& p);
void CheckBendingY(PnPoint& p);
void CheckBendingZ(PnPoint& p);
void CheckBiaxial(PnPoint& p);
void CheckSectionNMy(PnPoint& p);
void CheckMemberNMy(PnPoint& p);
void CheckSectionNMz(PnPoint& p);
void CheckMemberNMz(PnPoint& p);
void CheckSectionNMyMz(PnPoint& p);
void CheckMemberNMyMz(PnPoint& p);
void ShearChecks(PnPoint& p);

// The tapered-beam check of a glued laminated member (not built yet).
void TaperedBeamCheck(PnPoint& p);

}  // namespace woodpol

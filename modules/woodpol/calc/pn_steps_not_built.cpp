// The steps of the PN-B-03150 check that are not built yet. Each refuses the point, so that a
// point is never passed on a check that was not made; a step leaves this file when it is built.
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"

namespace woodpol {

void ResidualFireSection(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void SectionModuli(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void FillCandidateStresses(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void ModificationFactor(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void SizeFactorKh(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void Slenderness(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void DesignStrengths(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void FireDesignStrengths(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckBuckling(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckLateralBuckling(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckTension(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckCompression(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckBendingY(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckBendingZ(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckBiaxial(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckSectionNMy(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckMemberNMy(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckSectionNMz(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckMemberNMz(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckSectionNMyMz(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void CheckMemberNMyMz(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void ShearChecks(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

void TaperedBeamCheck(PnPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

}  // namespace woodpol

// Placeholders of the resistance, buckling and interaction steps until they are built: nothing
// is resisted and nothing buckles. The branch that builds those steps deletes this file.
#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_interaction.h"
#include "modules/steelno/calc/ns_resistance.h"

namespace steelno {

void ComputeSectionResistances(NsPoint&) {}
double CheckSectionResistance(NsPoint&) { return 0.0; }
BiaxialExponentPair BiaxialExponents(const NsPoint&, double) { return {}; }

void CheckFlexuralBuckling(NsPoint& p) { ComputeInteractionFactors(p); }
SHORT SelectBucklingCurves(NsPoint&, BucklingCurves& out)
{
    out = {};
    return 0;
}
void SetupLateralBuckling(NsPoint&) {}
void ComputeMomentFactorC1(NsPoint&) {}
void CheckLateralTorsionalBuckling(NsPoint&) {}

void ComputeEquivalentMomentFactors(NsPoint&) {}
void ComputeInteractionFactors(NsPoint&) {}
double CheckMemberStability(NsPoint&) { return 0.0; }

}  // namespace steelno

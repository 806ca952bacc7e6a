// Placeholders of the classification and effective-section steps until they are built: every
// section is class 1. The branch that builds those steps deletes this file.
#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_effective_section.h"

namespace steelno {

void ClassifySection(NsPoint& p)
{
    p.r.SectionClass = 1;
    p.r.PartClassA = p.r.PartClassB = p.r.PartClassC = 1;
}
SHORT OutstandPartClass(double, double, double, double) { return 1; }
SHORT InternalPartClass(double, double, double, double) { return 1; }

double ComputeBucklingFactorKsigma(double, SHORT) { return 0.0; }
double ComputeReductionFactorRho(const NsPoint&, double, double, double) { return 1.0; }
FlangeWidths FlangeEffectiveWidths(NsPoint&, SHORT, double) { return {}; }
WebWidth WebEffectiveWidth(NsPoint&, SHORT, double, double, double) { return {}; }
EffectiveProperties EffectiveSectionProperties(NsPoint&, SHORT, SHORT, const FlangeWidths&, const WebWidth&)
{
    return {};
}
void ComputeEffectiveSection(NsPoint&) {}

}  // namespace steelno

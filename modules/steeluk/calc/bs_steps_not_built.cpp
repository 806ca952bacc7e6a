// The steps of the BS check that are not built yet. Each refuses the point, so that a point is
// never passed on a check that was not made; a step leaves this file when it is built.
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {

void SectionResistances(BsPoint& p) { p.Refuse(kReasonCheckNotBuilt); }

double SectionStrengthRatio(BsPoint& p)
{
    p.Refuse(kReasonCheckNotBuilt);
    return 0.0;
}

}  // namespace steeluk

#include "modules/steelnl/slenderness_limit.h"

#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_data.h"

bool SlendernessLimitReached(double axialForce, double limit, const NEN_Data& results)
{
    if (!(limit > 0.0) || !(axialForce > 1e-12)) return false;
    const bool reachedY = results.BucklingYChecked == 1 && limit <= results.LambdaRelY;
    const bool reachedZ = results.BucklingZChecked == 1 && limit <= results.LambdaRelZ;
    return reachedY || reachedZ;
}

SHORT ResultOnLimit(SHORT provisional, bool stopOnLimit)
{
    const bool verdict = provisional == NEN_Calc::kPasses || provisional == NEN_Calc::kFails;
    return stopOnLimit && verdict ? NEN_Calc::kSlendernessLimit : provisional;
}

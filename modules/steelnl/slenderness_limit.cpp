#include "modules/steelnl/slenderness_limit.h"

#include "modules/steelnl/nen_data.h"

bool SlendernessLimitReached(SHORT provisional, double axialForce, double limit, const NEN_Data& results)
{
    if ((provisional != 0 && provisional != 1) || !(limit > 0.0) || !(axialForce > 1e-12)) return false;
    const bool reachedY = results.BucklingYChecked == 1 && limit <= results.LambdaRelY;
    const bool reachedZ = results.BucklingZChecked == 1 && limit <= results.LambdaRelZ;
    return reachedY || reachedZ;
}

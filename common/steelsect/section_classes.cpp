#include "common/steelsect/section_classes.h"

namespace steelsect {

EdgeStresses EdgeStressesOf(const PointStresses& s)
{
    EdgeStresses e;
    e.top = s.sigmaN + s.zPlus;
    e.bottom = s.sigmaN + s.zMinus;
    e.topSide16 = e.top + s.yMinus;
    e.topSide17 = e.top + s.yPlus;
    e.bottomSide16 = e.bottom + s.yMinus;
    e.bottomSide17 = e.bottom + s.yPlus;
    return e;
}

}  // namespace steelsect

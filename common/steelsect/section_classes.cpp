#include "common/steelsect/section_classes.h"

namespace steelsect {
namespace {

constexpr double kMinModulus = 1e-12;

}  // namespace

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

double ModulusRatioBetaW(SHORT sectionClass, double classThreeModulus, double classFourModulus,
                         double plasticModulus)
{
    if (sectionClass != 3 && sectionClass != 4) return 1.0;
    if (!(plasticModulus > kMinModulus)) return 0.0;
    return (sectionClass == 3 ? classThreeModulus : classFourModulus) / plasticModulus;
}

}  // namespace steelsect

#include "common/steelsect/modulus_ratio.h"

#include "common/modulecore/physical_range.h"

namespace steelsect {

double ModulusRatioBetaW(SHORT sectionClass, double classThree, double classFour, double plastic)
{
    if (sectionClass != 3 && sectionClass != 4) return 1.0;
    if (!(plastic > modulecore::kZeroQuantity)) return 0.0;
    return (sectionClass == 3 ? classThree : classFour) / plastic;
}

}  // namespace steelsect

// What steelru's objects answer where the framework-A modules differ: the code object's special
// flag is 1 and the calculation reports with 2; the rest are the framework's usual answers.
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {

constinit const codefw::ObjectAnswers kObjectAnswers{
    .nonDefaultLoad = std::nullopt,  // from the record's lateral-load types
    .defaultPointPositions = {1.0 / 3.0, 2.0 / 3.0},
    .option2InRecord = true,         // the record's pipe flag
    .reserved44 = 0,
    .materialKind = 1,  // steel
    .flangeAxisApplies = 1,
    .supportsLoadLevel = 1,
    .flangeUsesAdjoining = 0,
    .canReport = 2,
    .specialFlag = 1,
};

}  // namespace steelru

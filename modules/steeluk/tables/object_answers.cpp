// What steeluk's objects answer where the framework-A modules differ: no default load and no
// default point positions, no second option, no load level of its own.
#include "modules/steeluk/tables/steeluk_tables.h"

namespace steeluk {

constinit const codefw::ObjectAnswers kObjectAnswers{
    .nonDefaultLoad = 0,
    .defaultPointPositions = {-1.0, -1.0},
    .option2InRecord = false,
    .reserved44 = 0,
    .materialKind = 1,  // steel
    .flangeAxisApplies = 1,
    .supportsLoadLevel = 0,
    .flangeUsesAdjoining = 0,
    .canReport = 1,
    .specialFlag = 0,
};

}  // namespace steeluk

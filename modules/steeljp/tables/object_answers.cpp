// What steeljp's objects answer where the framework-A modules differ.
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {

constinit const codefw::ObjectAnswers kObjectAnswers{
    .nonDefaultLoad = std::nullopt,  // from the record's lateral-load types
    .defaultPointPositions = {1.0 / 3.0, 2.0 / 3.0},
    .option2InRecord = true,
    .reserved44 = 0,
    .materialKind = 1,  // steel
    .flangeAxisApplies = 1,
    .supportsLoadLevel = 1,
    .flangeUsesAdjoining = 0,
    .canReport = 1,
    .specialFlag = 0,
};

}  // namespace steeljp

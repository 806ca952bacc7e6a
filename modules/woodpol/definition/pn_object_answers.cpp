// What woodpol's objects answer where the framework-A modules differ: no default load and no
// default point positions, the pipe flag as option 2, timber, no load level, no buckling data
// to exchange (its record keeps no buckling-axis blocks).
#include "modules/woodpol/definition/pn_definition_tables.h"

namespace woodpol {

constinit const codefw::ObjectAnswers kObjectAnswers{
    .nonDefaultLoad = 0,
    .defaultPointPositions = {-1.0, -1.0},
    .option2InRecord = true,
    .reserved44 = 0,
    .materialKind = 2,  // timber
    .flangeAxisApplies = 1,
    .supportsLoadLevel = 0,
    .flangeUsesAdjoining = 0,
    .canReport = 1,
    .specialFlag = 0,
    .bucklingWithoutBlocks = true,
};

}  // namespace woodpol

/*
 * Gives the framework one constant table of the courses and fixed answers by which it drives
 * woodpol's calculation.
 */
#include "modules/woodpol/calc/pn_driver_hooks.h"

#include "modules/woodpol/calc/pn_message_lists.h"

namespace woodpol {

const codefw::DriverHooks& PnDriverHooks()
{
    // Built on the first call and shared by later ones; the returned reference stays valid until
    // the program ends.
    static const codefw::DriverHooks hooks{
        .deflectionCourse = codefw::DeflectionCourse::checkSearch,
        .adjoiningSlot = codefw::AdjoiningSlot::nothing,
        .definitionRefresh = codefw::DefinitionRefresh::everyCalculation,
        .messageCourse = codefw::MessageCourse::checkOwn,
        .answers = {.canUseAdjoining = 0, .canOptimise = 0, .needsForces = 1},
        .messageKinds = MessageKinds(),
    };
    return hooks;
}

}  // namespace woodpol

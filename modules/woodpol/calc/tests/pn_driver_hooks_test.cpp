// woodpol's hooks of the calculation object, as its Part gives the slots.
#include <gtest/gtest.h>

#include "modules/woodpol/calc/pn_driver_hooks.h"

namespace {

TEST(PnDriverHooks, TheSlotsAnswerAsWoodpolsObject)
{
    const codefw::DriverHooks& hooks = woodpol::PnDriverHooks();
    EXPECT_EQ(hooks.answers.canUseAdjoining, 0);  // slot 8
    EXPECT_EQ(hooks.answers.canOptimise, 0);      // slot 10
    EXPECT_EQ(hooks.answers.needsForces, 1);      // slot 20
    EXPECT_EQ(hooks.adjoiningSlot, codefw::AdjoiningSlot::nothing);  // slot 17
    EXPECT_EQ(hooks.hostFactors, nullptr);
    EXPECT_EQ(hooks.definitionRefresh, codefw::DefinitionRefresh::everyCalculation);
    EXPECT_EQ(hooks.deflectionCourse, codefw::DeflectionCourse::checkSearch);
    EXPECT_EQ(hooks.messageCourse, codefw::MessageCourse::checkOwn);
    // Messages 3 to 6 name members whose points were not checked (kind 2): the tapered beam not of
    // glued laminated timber and the three fire sections that cannot be checked; the rest are notes.
    ASSERT_EQ(hooks.messageKinds.size(), 13u);
    for (std::size_t message = 0; message < 13; ++message)
        EXPECT_EQ(hooks.messageKinds[message], message >= 2 && message <= 5 ? 2 : 1) << message + 1;
}

}  // namespace

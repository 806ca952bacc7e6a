// woodpol's dialogs run on framework A's policy with the unit kinds of the older formatter, which
// the module's definition names.
#include <gtest/gtest.h>

#include "common/codeui/framework_dialog_policy.h"
#include "common/modulecore/unit_kinds.h"

namespace woodpol_test {
namespace {

TEST(PnDialogPolicy, TheDialogsTakeTheOlderFormatter)
{
    const moduleui::DialogPolicy& policy = codeui::FrameworkDialogPolicy();
    ASSERT_NE(policy.unitKinds, nullptr);
    EXPECT_EQ(policy.unitKinds->formatter, modulecore::ValueFormatter::older);
    EXPECT_EQ(policy.unitKinds->hostCodes.data(), modulecore::kUnitHostCodes);
    EXPECT_TRUE(policy.moduleIcon);
    EXPECT_TRUE(policy.commaAsDecimalPoint);
}

}  // namespace
}  // namespace woodpol_test

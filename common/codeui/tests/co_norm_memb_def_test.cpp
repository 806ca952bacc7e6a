// The definition object of a module that describes no record (this test module has none).
#include "common/codefw/co_norm_memb_def.h"

#include <gtest/gtest.h>

#include "platform/com/comptr.h"

namespace {

TEST(CoNormMembDefTest, AModuleWithoutARecordMakesNoDefinitionObject)
{
    platform::ComPtr<IQDsnMembDef> made;
    EXPECT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, made.Out()), E_FAIL);
    EXPECT_FALSE(made);
}

}  // namespace

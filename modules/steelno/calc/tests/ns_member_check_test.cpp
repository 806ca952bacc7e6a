// The NS checks as the driver creates them: a point without steelno's own definition behind the
// framework's handle is not checkable, whatever the host's values.
#include <gtest/gtest.h>

#include <memory>

#include "common/codefw/not_checkable.h"
#include "common/codefw/testing/table_check_accessors.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "modules/steelno/calc/ns_check.h"

namespace {

struct ForeignDefinitionCase {
    const char* what;
    bool held;  // a definition of another module behind the handle
};

// An IPE-like beam that would pass on the variant's defaults: nothing of it is checked.
TEST(NsMemberCheck, NoOwnDefinitionIsNotCheckable)
{
    const ForeignDefinitionCase cases[] = {{"no definition", false}, {"another module's record", true}};
    for (const ForeignDefinitionCase& c : cases) {
        codefw::testing::TableCheckAccessors in(variantmodule::CreateVariantRecord());
        in.hasDefinition = c.held;
        in.shape = 10;
        in.Values({{1, 30e3}});
        const std::unique_ptr<codefw::CodeCheck> check = steelno::CreateNsCheck(in);
        check->SelectPoint(1, 2, 3, 4);
        EXPECT_EQ(check->CheckMember(), -2) << c.what;
        EXPECT_EQ(check->NotCheckableText(), codefw::kReasonUnreadDefinition) << c.what;
        EXPECT_EQ(check->GoverningRatio(), 0.0) << c.what;
    }
}

}  // namespace

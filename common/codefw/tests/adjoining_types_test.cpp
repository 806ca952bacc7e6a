// The buckling types from adjoining members and their charts come from the module's table.
#include <gtest/gtest.h>

#include "common/codefw/adjoining_types.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/axis_adjoining_cases.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using codefw::AdjoiningTypes;
using platform::ComPtr;

class AdjoiningTypesObject : public hostexchange::HostExchangeTest {};

TEST(AdjoiningTypes, TheTableDecidesWhichTypesTakeAdjoiningMembers)
{
    constexpr SHORT kTypes[] = {2, 30};
    constexpr codefw::DiagramKindRow kCharts[] = {{30, 7}};
    const AdjoiningTypes table{.types = kTypes, .fromModel = 30, .diagramKinds = kCharts, .otherDiagramKind = 1};
    const struct {
        SHORT type;
        bool adjoining;
        LONG chart;
    } cases[] = {{2, true, 1}, {30, true, 7}, {-1, false, 1}, {0, false, 1}, {5, false, 1}, {13, false, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(codefw::IsAdjoiningType(table, c.type), c.adjoining) << c.type;
        EXPECT_EQ(codefw::DiagramKindOf(table, c.type), c.chart) << c.type;
    }
}

// A module without the table has no type that takes adjoining members.
TEST(AdjoiningTypes, NoTableNoAdjoiningType)
{
    const AdjoiningTypes none{};
    for (SHORT type : {0, 5, 7, 13})
        EXPECT_FALSE(codefw::IsAdjoiningType(none, type)) << type;
    EXPECT_EQ(none.fromModel, -1);
}

// The definition object's axes ask the module's table: the test executable's types 6, 8 and 11.
TEST_F(AdjoiningTypesObject, TheDefinitionObjectAsksTheModulesTable)
{
    ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def.Out()), S_OK);
    auto& record =
        codefw::RecordAs<variantmodule::VariantRecord>(static_cast<codefw::CoNormMembDef*>(def.Get())->Record());
    constexpr codefwtest::AxisAdjoiningCase cases[] = {{6, 1}, {11, 1}, {5, 0}, {7, 0}, {13, 0}};
    codefwtest::ExpectAxesTakeAdjoining(*def.Get(), record, cases);
}

}  // namespace

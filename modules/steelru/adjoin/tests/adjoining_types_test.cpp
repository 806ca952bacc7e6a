// steelru's buckling types from adjoining members: which they are, their diagram kinds, and the
// far-end restraint of its formulas.
#include <gtest/gtest.h>

#include "common/codefw/adjoin/adjoin_service.h"
#include "modules/steelru/adjoin/column_formulas.h"
#include "modules/steelru/adjoin/snip_adjoin.h"

namespace adjoining_types_test {
namespace {

using steelru::kAdjoiningTypes;

TEST(SteelruAdjoiningTypes, TypesAndDiagramKinds)
{
    const struct {
        SHORT type;
        bool adjoining;
        LONG kind;
    } cases[] = {
        {8, true, 7}, {9, true, 7}, {10, true, 11}, {14, true, 11},
        {7, false, 11}, {13, false, 11}, {15, false, 11}, {1000, false, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(codefw::IsAdjoiningType(kAdjoiningTypes, c.type), c.adjoining);
        EXPECT_EQ(codefw::DiagramKindOf(kAdjoiningTypes, c.type), c.kind);
    }
    EXPECT_EQ(kAdjoiningTypes.fromModel, 14);
    EXPECT_TRUE(kAdjoiningTypes.readsSpanCount);
    EXPECT_EQ(kAdjoiningTypes.editCallFlag, codefw::AdjoinInputFlag::factorGivenAtRead);
}

// Every far-end code but 0 restrains fully, in either frame.
TEST(SteelruAdjoiningTypes, FarEndRestraint)
{
    codefw::ADJOIN_Service service(kAdjoiningTypes, steelru::kColumnFormulas);
    for (int sway : {0, 1}) {
        SCOPED_TRACE(sway);
        service.input.sway = sway;
        EXPECT_EQ(service.EndRestraintFactor(0), 0.0);
        for (SHORT code : {1, 2, 3, 4, 7}) EXPECT_EQ(service.EndRestraintFactor(code), 1.0) << code;
    }
}

}  // namespace
}  // namespace adjoining_types_test

// The items over a record filled by the SNiP check of the rolled I 200x100 column (N = 300 kN,
// l_y = 3 m), with the host's forces and section the check read: the items say what the check
// found.
#include <gtest/gtest.h>

#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/calc/testing/rolled_i_members.h"
#include "modules/steelru/results/tests/snip_items_host.h"

namespace {

using steelru_test::SnipItemsHost;

// The check of the column with l_z as given: its record and definition in the results, its forces
// and section in the host.
void CheckColumn(SnipItemsHost& host, double lengthZ)
{
    steelru::testing::CoreFakeAccessors in;
    steelru::testing::SetRolledColumn(in, lengthZ);
    steelru::SnipCheck check(in);
    check.CheckMember();
    host.Record() = check.Result();
    host.Forces().axial = 3e5;
    host.Section(21, 1.943e-5);
    host.Section(22, 1.42e-6);
    host.Section(23, 2.849e-3);
    host.Def() = in.def;
}

struct Shown {
    SHORT item;
    const char* value;
    const char* verdict;
};

// l_z = 2.5 m passes (status 1): lambda_y = 36.3271, lambda_z = 111.980 against the limits 150
// and 123.846: 111.980412/123.845731 = 0.904193 governs item 114. i·lambda gives the lengths back:
// sqrt(1.943e-5/2.849e-3)·36.327129 = 3.0 m, sqrt(1.42e-6/2.849e-3)·111.980412 = 2.5 m.
// UFS[Nc] = 3e5/(2.849e-3·245e6) = 0.429796; phi_z = 0.459231: UFB[N] = 0.429796/0.459231 = 0.935904.
TEST(SnipItemsOfACheck, ColumnThatPasses)
{
    SnipItemsHost host;
    ASSERT_TRUE(host.Loaded());
    CheckColumn(host, 2.5);
    ASSERT_EQ(host.Record().Status, 1);
    const Shown shown[] = {
        {64, "3", "m"},        {76, "2.5", "m"},           {65, "36.3271", ""},          {77, "111.98", ""},
        {66, "150", ""},       {78, "123.846", ""},        {91, "0.429796", "Satisfied"},
        {114, "0.904193", "Satisfied"},                    {115, "0.935904", "Satisfied"},
        {127, "0.935904", "Satisfied"},
    };
    for (const Shown& s : shown) {
        EXPECT_EQ(host.tables.IsItemPresent(s.item), 1) << s.item;
        EXPECT_EQ(host.Text(s.item, 2), s.value) << s.item;
        EXPECT_EQ(host.Text(s.item, 3), s.verdict) << s.item;
    }
    // No lateral buckling asked, no bending, no plastic factors.
    for (const SHORT item : {SHORT{26}, SHORT{30}, SHORT{49}, SHORT{59}, SHORT{92}, SHORT{116}})
        EXPECT_EQ(host.tables.IsItemPresent(item), 0) << item;
}

// l_z = 3 m: lambda_z = 3/sqrt(1.42e-6/2.849e-3) = 134.376 over its limit 120: 1.11980, and the
// check stops the point with status -1, which item 127 says.
TEST(SnipItemsOfACheck, ColumnBeyondItsLimitSlenderness)
{
    SnipItemsHost host;
    CheckColumn(host, 3.0);
    ASSERT_EQ(host.Record().Status, -1);
    EXPECT_EQ(host.Text(114, 2), "1.1198");
    EXPECT_EQ(host.Text(114, 3), "Limit reached");
    EXPECT_EQ(host.Text(127, 3), "Limit reached");
}

}  // namespace

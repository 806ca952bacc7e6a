// steeljp's tables as its module definition hands them to the framework.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/codefw/code_module.h"
#include "common/codefw/testing/adjoin_type_cases.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace {

// The table is reached through the module definition, the way the framework gets it, and compared
// with steeljp's own list first by address and then entry by entry, so the order of the entries
// counts as well as their content.
TEST(SteeljpTables, MessageListsTheirFlagBitsAndStrings)
{
    // Bits ascend but string ids do not follow them: 0x40 has 21353 and 0x80 goes on with 21356,
    // because 21354 and 21355 belong to 0x1000 and 0x2000. Bits 0x1 and 0x8 have no list.
    const std::array<modulecore::MessageListKind, 14> expected = {{
        {0x2, 21214},    {0x4, 21392},    {0x10, 21301},   {0x20, 21352},   {0x40, 21353},
        {0x80, 21356},   {0x100, 21357},  {0x200, 21358},  {0x400, 21359},  {0x800, 21360},
        {0x1000, 21354}, {0x2000, 21355}, {0x4000, 21531}, {0x8000, 21595},
    }};
    const codefw::MessageListTable& table = codefw::ThisModuleDefinition().messages;
    EXPECT_EQ(table.lists.data(), steeljp::kMessageLists.lists.data());
    // Stops the test on a different length, since the loop indexes the table by the size of the
    // expected list.
    ASSERT_EQ(table.lists.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.lists[i].flagBit, expected[i].flagBit) << i;
        EXPECT_EQ(table.lists[i].stringId, expected[i].stringId) << i;
        EXPECT_EQ(table.lists[i].rule, modulecore::MessageRule::kAdd) << i;
    }
    EXPECT_FALSE(table.walk.compareAfterEmptyLists);
    EXPECT_EQ(table.walk.fallback, modulecore::kNoMessageList);
}

TEST(SteeljpTables, CalcConfigStartsAt250WithTwoLongsThenTwoDoublesOfOwnData)
{
    using R = codefw::CalcConfigRecord;
    const codefw::CalcConfigTable& table = codefw::ThisModuleDefinition().calcConfig;
    EXPECT_EQ(table.value1, 250.0);
    // A record constructed from the table takes over its start value.
    EXPECT_EQ(R(table).value1, 250.0);
    ASSERT_EQ(table.ownData.size(), 4u);
    // The member pointers tie each position to one field of the record: whole is read for the two
    // longs, number for the two doubles.
    EXPECT_EQ(table.ownData[0].whole, &R::ownLong0);
    EXPECT_EQ(table.ownData[1].whole, &R::ownLong1);
    EXPECT_EQ(table.ownData[2].number, &R::ownDouble0);
    EXPECT_EQ(table.ownData[3].number, &R::ownDouble1);
}

TEST(SteeljpTables, AdjoiningTypesFiveToNineAndThirteenFromTheModel)
{
    const codefw::AdjoiningTypes& table = codefw::ThisModuleDefinition().adjoining;
    // The range reaches past both ends of the adjoining types, so the gap from 10 to 12 and the
    // neighbours 4 and 14 are checked as not adjoining.
    for (SHORT type = -1; type <= 15; ++type) {
        const bool adjoining = (type >= 5 && type <= 9) || type == 13;
        EXPECT_EQ(codefw::IsAdjoiningType(table, type), adjoining) << type;
    }
    EXPECT_EQ(table.fromModel, 13);
    // Pinned far ends chart 3, fixed ones chart 6, the rest 10.
    const struct {
        SHORT type;
        LONG kind;
    } charts[] = {{-1, 10}, {4, 10}, {5, 3}, {6, 3}, {7, 6}, {8, 6}, {9, 10}, {13, 10}, {14, 10}};
    for (const auto& c : charts)
        EXPECT_EQ(codefw::DiagramKindOf(table, c.type), c.kind) << c.type;
}

// On the ratio path types 5 and 7 pin the column's far end, 6 and 8 fix it, and 9 takes it from
// the items: the framework's table of chart cases on steeljp's numbers.
TEST(SteeljpTables, AdjoiningTypesPinOrFixTheFarEnd)
{
    const codefw::AdjoiningTypes& table = codefw::ThisModuleDefinition().adjoining;
    // This grouping differs from the chart kinds above: type 6 shares chart 3 with type 5 but has
    // a fixed far end here, and type 7 shares chart 6 with type 8 but is pinned.
    EXPECT_EQ(adjointest::TypesWith(table, adjointest::FarEnd::Pinned), (std::vector<SHORT>{5, 7}));
    EXPECT_EQ(adjointest::TypesWith(table, adjointest::FarEnd::Fixed), (std::vector<SHORT>{6, 8}));
    EXPECT_EQ(adjointest::TypesWith(table, adjointest::FarEnd::Items), (std::vector<SHORT>{9}));
    adjointest::ExpectFactorsByFarEnd(table);
}

}  // namespace

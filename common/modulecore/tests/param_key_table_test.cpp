/*
 * Checks the built-in key table and the lookup that walks it by name. The table closes with a row
 * of id -1 and an empty name, and a search stops at a match, at such an end row or at the end of
 * the array. Because 0 is a real id, a miss is an empty result and not a zero.
 */
#include "common/modulecore/param_key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using modulecore::FindParamKey;
using modulecore::FindParamKeyIn;
using modulecore::kParamKeyRows;
using modulecore::ParamKey;
using modulecore::ParamKeyTable;

TEST(ParamKeyTable, Has228RowsThenTheEndRow)
{
    ASSERT_EQ(kParamKeyRows, 228u);
    ASSERT_EQ(ParamKeyTable.size(), 229u);
    EXPECT_EQ(ParamKeyTable.back().id, -1);
    EXPECT_STREQ(ParamKeyTable.back().name, "");
    for (std::size_t i = 0; i < kParamKeyRows; ++i)
        EXPECT_FALSE(modulecore::IsParamKeyEnd(ParamKeyTable[i])) << "row " << i;
}

TEST(ParamKeyTable, IdsAscendFrom0To226WithOnly191Twice)
{
    for (std::size_t i = 0; i < kParamKeyRows; ++i) {
        // Up to row 191 the id equals the index. Row 192 repeats id 191, so from there on the id
        // is one less: row 227 has 226.
        const LONG expected = static_cast<LONG>(i <= 191 ? i : i - 1);
        EXPECT_EQ(ParamKeyTable[i].id, expected) << "row " << i;
    }
}

TEST(ParamKeyTable, NamesAreDistinctButForTheRepeatedRow)
{
    std::set<std::string> names;
    for (std::size_t i = 0; i < kParamKeyRows; ++i) names.insert(ParamKeyTable[i].name);
    // 228 rows with one name repeated leave 227 different ones.
    EXPECT_EQ(names.size(), 227u);
}

TEST(ParamKeyTable, RowsCheckedByHand)
{
    struct Row {
        std::size_t index;
        LONG id;
        const char* name;
    };
    // The rows around the repeated id show where index and id part: 192 still has 191, and 193 has
    // 192.
    const Row rows[] = {
        {0, 0, "CurveY"},          {4, 4, "Anetto"},       {49, 49, "Fya_active"},
        {98, 98, "Excenticity"},   {170, 170, "Wynb"},     {190, 190, "LEffectY"},
        {191, 191, "LEffectZ"},    {192, 191, "LEffectZ"}, {193, 192, "Theta"},
        {215, 214, "sheetingName"}, {227, 226, "thinWalldistS"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParamKeyTable[row.index].id, row.id) << row.name;
        EXPECT_STREQ(ParamKeyTable[row.index].name, row.name);
    }
}

TEST(ParamKeyLookup, FindsExactNamesOnly)
{
    EXPECT_EQ(FindParamKey("CurveY"), 0);
    EXPECT_EQ(FindParamKey("CoefY"), 8);
    EXPECT_EQ(FindParamKey("LEffectZ"), 191);
    EXPECT_EQ(FindParamKey("Theta"), 192);
    EXPECT_EQ(FindParamKey("thinWalldistS"), 226);
    for (const char* name : {"coefy", "COEFY", "CoefY ", " CoefY", "Coef", "", "ThinWalldistS"})
        EXPECT_FALSE(FindParamKey(name)) << '"' << name << '"';
}

TEST(ParamKeyLookup, StopsAtANegativeIdOrAnEmptyName)
{
    // "B" is the name of the stopping row itself: its negative id ends the search before the name
    // can match.
    const ParamKey negative[] = {{0, "A"}, {-5, "B"}, {1, "C"}};
    EXPECT_EQ(FindParamKeyIn(negative, "A"), 0);
    EXPECT_FALSE(FindParamKeyIn(negative, "B"));
    EXPECT_FALSE(FindParamKeyIn(negative, "C"));

    // Here the id 2 is valid, and the empty name alone ends the search, even when an empty name is
    // what is looked for.
    const ParamKey empty[] = {{0, "A"}, {2, ""}, {3, "C"}};
    EXPECT_FALSE(FindParamKeyIn(empty, ""));
    EXPECT_FALSE(FindParamKeyIn(empty, "C"));
}

TEST(ParamKeyLookup, ATableWithoutEndRowIsReadOnlyToItsEnd)
{
    // No row ends this table, so a miss must stop at the array's own size.
    const ParamKey rows[] = {{0, "A"}, {1, "B"}};
    EXPECT_EQ(FindParamKeyIn(rows, "B"), 1);
    EXPECT_FALSE(FindParamKeyIn(rows, "Z"));
}

}  // namespace

// Section types, their designations and their property flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace {

using namespace nenlib;

TEST(SectionHasProperty, Lookups)
{
    const struct {
        int16_t type, property, value;
    } cases[] = {
        {0, 20, 0},    // a host shape without a library type fails the input check
        {12, 21, 0},   // the tube and the box differ in the first stability family
        {11, 21, 1},
        {103, 1, 0},   // the types 101 to 119 have no properties
        {2, 15, -1},   // no such property
        {2, 4, -1},    // stored as not applicable for every type
        {2, 0, -1},
        {2, 33, -1},
        {-1, 1, 0},
        {38, 1, 0},
        {1, 20, 1},
        {13, 20, 0},   // H*B: not accepted by the checks
        {17, 1, 1},    // HD: an I shape
        {17, 28, 1},
        {18, 8, 1},    // IFB: classified plate by plate
        {18, 2, 0},
        {22, 5, 1},    // RAAT-IPE: castellated, web with openings
        {22, 7, 0},
        {22, 26, 0},
        {26, 2, -1},   // UAP
        {6, 29, 1},
        {6, 22, 0},
        {8, 32, 1},
        {20, 30, 0},   // THQ
        {20, 31, 1},
        {33, 21, -1},  // IPET
        {37, 1, 1},    // HP
        {37, 20, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, SectionHasProperty(c.type, c.property)) << "type " << c.type << " property " << c.property;
    }
}

TEST(SectionHasProperty, EachTablesRowHoldsItsTypeAndTheLastRowClosesIt)
{
    const auto first = SectionPropertyTable1();
    const auto second = SectionPropertyTable2();
    ASSERT_EQ(38u, first.size());
    ASSERT_EQ(38u, second.size());
    for (int16_t type = 1; type <= 37; ++type) {
        EXPECT_EQ(type, first[type - 1][0]);
        EXPECT_EQ(type, second[type - 1][0]);
        // the reserved columns
        EXPECT_TRUE(std::all_of(first[type - 1] + 10, first[type - 1] + 15, [](int16_t v) { return v == -1; }));
        EXPECT_TRUE(std::all_of(second[type - 1] + 14, second[type - 1] + 16, [](int16_t v) { return v == -1; }));
        EXPECT_EQ(-1, SectionHasProperty(type, 4));
    }
    EXPECT_TRUE(std::all_of(first[37], first[37] + 15, [](int16_t v) { return v == -1; }));
    EXPECT_TRUE(std::all_of(second[37], second[37] + 16, [](int16_t v) { return v == -1; }));
}

TEST(SectionTypes, DesignationsAndAliases)
{
    const struct {
        int16_t code;
        std::string designation, alias;
    } cases[] = {
        {1, "INP", ""},   {6, "H", ""},     {7, "H", ""},       {11, "K", "KOKER"},
        {12, "B", "BUIS"}, {13, "H*B", "BALK"}, {22, "RAAT-IPE", ""}, {31, "", ""},
        {37, "HP", ""},   {101, "OMEGA", ""}, {103, "LARSSEN", "LARSSENIII"}, {119, "LX", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(nullptr, FindSectionType(c.code));
        EXPECT_EQ(c.designation, SectionDesignation(c.code));
        EXPECT_EQ(c.alias, SectionAlias(c.code));
    }
}

TEST(SectionTypes, CodesOutsideBothRangesHaveNoEntry)
{
    for (int16_t code : {int16_t{-1}, int16_t{0}, int16_t{38}, int16_t{100}, int16_t{120}}) {
        EXPECT_EQ(nullptr, FindSectionType(code)) << code;
        EXPECT_EQ(std::string(), SectionDesignation(code)) << code;
    }
}

TEST(SectionTypes, BothRangesInOrderEachClosedByMinusOne)
{
    const auto table = SectionTypeTable();
    ASSERT_EQ(37u + 1 + 19 + 1, table.size());
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(i + 1, table[i].Code);
    }
    EXPECT_EQ(-1, table[37].Code);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(101 + i, table[38 + i].Code);
    }
    EXPECT_EQ(-1, table[57].Code);
}

}  // namespace

// The ratio path's charts by the role of a buckling type, as one table of cases that runs on
// any module's type table: the framework's tests run it on made-up tables, a module's tests on
// its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/adjoining_types.h"

namespace adjointest {

// Made-up type tables: numbered from 5 with 13 from the model, and the same one lower.
inline constexpr SHORT kTypesFrom5[] = {5, 6, 7, 8, 9, 13};
inline constexpr SHORT kPinnedFrom5[] = {5, 7};
inline constexpr SHORT kFixedFrom5[] = {6, 8};
inline constexpr codefw::AdjoiningTypes kTableFrom5{
    .types = kTypesFrom5, .fromModel = 13, .diagramKinds = {}, .pinnedFarEnd = kPinnedFrom5, .fixedFarEnd = kFixedFrom5};

inline constexpr SHORT kTypesFrom4[] = {4, 5, 6, 7, 8, 12};
inline constexpr SHORT kPinnedFrom4[] = {4, 6};
inline constexpr SHORT kFixedFrom4[] = {5, 7};
inline constexpr codefw::AdjoiningTypes kTableFrom4{
    .types = kTypesFrom4, .fromModel = 12, .diagramKinds = {}, .pinnedFarEnd = kPinnedFrom4, .fixedFarEnd = kFixedFrom4};

// A column 400 long with I = 20000 about y: kc = 50.
// First end: beam 800 / 40000 with a fixed far end (4·50 = 200), beam 600 / 15000 with a
// pinned far end (3·25 = 75), column 400 / 20000 (4·50 = 200): rA = 275 / 250 = 1.1.
// Second end: beam 500 / 25000 with far-end code 3 (50 · 2 braced, 50 · 6 sway), nothing else:
// rB = 100 / 50 = 2 braced, 300 / 50 = 6 sway.
inline void SetFrame(codefw::ADJOIN_Service& s, SHORT type, int sway)
{
    s.memberLength = 400.0;
    s.stiffnessY = 20000.0;
    s.stiffnessZ = 0.0;
    s.input.axis = 0;
    s.input.bucklingType = type;
    s.input.sway = sway;
    auto item = [&s](int i, SHORT kindB, double length, double inertia) {
        s.block.itemKindB[i] = kindB;
        s.block.itemValue1[i] = length;
        s.block.itemValue2[i] = inertia;
    };
    item(0, 2, 800.0, 40000.0);
    item(1, 1, 600.0, 15000.0);
    item(2, 2, 400.0, 20000.0);
    item(3, 3, 500.0, 25000.0);
}

// How a type of the block treats the column's far end.
enum class FarEnd { Pinned, Fixed, Items };

struct FarEndCase {
    FarEnd farEnd;
    int sway;
    double expected;
    const char* hand;
};

// Expected factors read off the charts by hand.
inline constexpr FarEndCase kFarEndCases[] = {
    // Braced, both ends from the items: ChartBraced(2, 1.1): rows 1 and 2 at column 2:
    // 0.81, 0.77; 0.77 + 0.9·0.04 = 0.806.
    {FarEnd::Items, 0, 0.806, "braced(2, 1.1)"},
    // Braced, far end pinned: ChartBraced(0, 1.1):
    // 0.85 + 0.9999·0.07 = 0.919993, 0.81 + 0.9999·0.06 = 0.869994;
    // 0.869994 + 0.9·0.049999 = 0.9149931.
    {FarEnd::Pinned, 0, 0.9149931, "braced(0, 1.1)"},
    // Braced, far end fixed: ChartBraced(1000, 1.1): rows 1 and 2 at column 1000:
    // 0.66 + 1.05e-9, 0.63 + 1.05e-9; + 0.9·0.03 = 0.657000001.
    {FarEnd::Fixed, 0, 0.657000001, "braced(1000, 1.1)"},
    // Sway, from the items: rB = 6: ChartSwayGeneral(6, 1.1): rows 1 and 2 at column 6:
    // 1.76, 1.55; 1.55 + 0.9·0.21 = 1.739.
    {FarEnd::Items, 1, 1.739, "general(6, 1.1)"},
    // Sway, pinned: ChartSwayPinned(0, 1.1): rows 0.5 and 2 at 0.0001:
    // 2.999962, 2.899925; 2.899925 + 0.9·0.100037/1.5 = 2.9599472.
    {FarEnd::Pinned, 1, 2.9599472, "pinned(0, 1.1)"},
    // Sway, fixed: ChartSwayFixed(0, 1.1): rows 1 and 2 at 0.0001:
    // 1.549987, 1.379991; 1.379991 + 0.9·0.169996 = 1.5329874.
    {FarEnd::Fixed, 1, 1.5329874, "fixed(0, 1.1)"},
};

// The table's types of the block with the role: the listed ones, or for the items the others
// except the one from the model.
inline std::vector<SHORT> TypesWith(const codefw::AdjoiningTypes& table, FarEnd farEnd)
{
    if (farEnd == FarEnd::Pinned) return {table.pinnedFarEnd.begin(), table.pinnedFarEnd.end()};
    if (farEnd == FarEnd::Fixed) return {table.fixedFarEnd.begin(), table.fixedFarEnd.end()};
    std::vector<SHORT> items;
    for (SHORT t : table.types) {
        const bool listed = std::ranges::find(table.pinnedFarEnd, t) != table.pinnedFarEnd.end() ||
                            std::ranges::find(table.fixedFarEnd, t) != table.fixedFarEnd.end();
        if (!listed && t != table.fromModel) items.push_back(t);
    }
    return items;
}

// Every case on every type of its role; each role has a type, so no case is skipped.
inline void ExpectFactorsByFarEnd(const codefw::AdjoiningTypes& table)
{
    for (const FarEndCase& c : kFarEndCases) {
        const std::vector<SHORT> types = TypesWith(table, c.farEnd);
        EXPECT_FALSE(types.empty()) << c.hand;
        for (SHORT type : types) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " sway " << c.sway << ": " << c.hand);
            codefw::ADJOIN_Service s(table);
            SetFrame(s, type, c.sway);
            EXPECT_NEAR(s.ChartBucklingFactor(), c.expected, 1e-9);
            EXPECT_NEAR(s.ComputeBucklingFactor(), c.expected, 1e-9);
        }
    }
}

}  // namespace adjointest

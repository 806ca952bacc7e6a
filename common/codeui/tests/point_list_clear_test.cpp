// The reset of one internal-points list: its entries and its three option bits go, the other
// lists and every enable bit stay.
#include <gtest/gtest.h>

#include "common/codeui/point_list_clear.h"

namespace {

// The points part of a record: its four lists and its flag word.
struct PointsPart {
    modulecore::PointLists points;
    LONG pointFlags = 0;

    codefw::RecordParts Parts() { return {.pointFlags = &pointFlags, .pointLists = &points}; }
};

PointsPart FullLists()
{
    PointsPart record;
    for (modulecore::PointList& list : record.points) list = {{0.5, 2.0}, {-1.0, 3.0}};
    record.pointFlags = 0xFFFF;  // lists 1..4 enabled, options 1..3 of every list set
    return record;
}

TEST(PointListClear, EmptiesOneListAndClearsItsOptions)
{
    // Option k of list n is bit 4k + n - 1.
    const struct Case {
        int list;
        LONG flags;
    } cases[] = {
        {1, 0xFFFF & ~0x1110},  // bits 4, 8, 12
        {2, 0xFFFF & ~0x2220},  // bits 5, 9, 13
        {3, 0xFFFF & ~0x4440},  // bits 6, 10, 14
        {4, 0xFFFF & ~0x8880},  // bits 7, 11, 15
    };
    for (const Case& c : cases) {
        PointsPart record = FullLists();
        codeui::ClearPointList(record.Parts(), c.list);
        EXPECT_EQ(record.pointFlags, c.flags) << "list " << c.list;
        for (int list = 1; list <= modulecore::kPointListCount; ++list)
            EXPECT_EQ(record.points[static_cast<std::size_t>(list - 1)].size(), list == c.list ? 0u : 2u)
                << "list " << list << " after clearing list " << c.list;
    }
}

}  // namespace

#include "common/modulecore/name_index.h"

#include <array>
#include <string_view>

#include <gtest/gtest.h>

namespace {

struct Entry {
    std::string_view name;
    int value;
};

// Out of order, with "Mat" twice and a name that is a prefix of another.
constexpr std::array<Entry, 5> kTable{{{"SecModY", 1}, {"Mat", 2}, {"MatE", 3}, {"Mat", 4}, {"", 5}}};
constexpr auto kIndex = modulecore::IndexByName(kTable);

TEST(NameIndex, FindsEachNameAtItsPositionAndTheFirstOfTwins)
{
    EXPECT_EQ(kIndex.Find("SecModY"), 0u);
    EXPECT_EQ(kIndex.Find("Mat"), 1u);  // not 3: a walk of the table finds this one first
    EXPECT_EQ(kIndex.Find("MatE"), 2u);
    EXPECT_EQ(kIndex.Find(""), 4u);
}

TEST(NameIndex, AnUnknownNameOrAPrefixOfOneIsNone)
{
    for (std::string_view name : {"Ma", "MatF", "SecModZ", "secmody", "Zzz"})
        EXPECT_FALSE(kIndex.Find(name).has_value()) << name;
}

static_assert(kIndex.Find("MatE") == 2u, "the index is made and searched at compile time");

}  // namespace

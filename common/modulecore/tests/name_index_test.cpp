#include "common/modulecore/name_index.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// Enough names that many share a first slot and are found further on.
TEST(NameIndex, EveryNameOfALargeTableIsFoundAtItsPosition)
{
    constexpr std::size_t kCount = 300;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kCount; ++i) names.push_back("Key" + std::to_string(i));
    std::array<std::string_view, kCount> views{};
    for (std::size_t i = 0; i < kCount; ++i) views[i] = names[i];
    const modulecore::NameIndex<kCount> index(views);
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(index.Find(names[i]), i) << names[i];
    for (std::string_view other : {"Key300", "Key", "key1", "Key01"}) EXPECT_FALSE(index.Find(other).has_value()) << other;
}

// Put together at run time from two parts: the first part's entry keeps a name both have.
TEST(NameTable, TheFirstEntryAddedUnderANameIsFound)
{
    const Entry own[] = {{"Mat", 10}, {"Own", 11}};
    modulecore::NameTable<Entry> table(std::size(own) + kTable.size());
    for (const Entry& entry : own) table.Add(entry.name, &entry);
    for (const Entry& entry : kTable) table.Add(entry.name, &entry);
    EXPECT_EQ(table.Find("Mat"), &own[0]);
    EXPECT_EQ(table.Find("Own"), &own[1]);
    EXPECT_EQ(table.Find("MatE"), &kTable[2]);
    EXPECT_EQ(table.Find(""), &kTable[4]);
    for (std::string_view name : {"Ma", "MatF", "own"}) EXPECT_EQ(table.Find(name), nullptr) << name;
}

static_assert(kIndex.Find("MatE") == 2u, "the index is made and searched at compile time");

}  // namespace

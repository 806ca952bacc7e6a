// steeluk's ten message lists: the flag bit and the language string of each, and how the host's
// index finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/modulecore/message_lists.h"
#include "modules/steeluk/tables/host_tables.h"

namespace {

using modulecore::CollectedMessages;

std::string TextOfId(UINT id) { return "text " + std::to_string(id) + ": %s"; }

TEST(SteelukMessageListsTest, TenListsByFlagBit)
{
    // The lateral-torsional check left out names its reason: no moment (288), no compressed flange
    // free to buckle (298), a section that does not buckle laterally (299), the shape (13) or the
    // family (14); bit 0x4 alone, which all of them set, has no list.
    const std::vector<std::pair<LONG, UINT>> expected = {
        {0x10, 13},   {0x20, 14},  {0x40, 17}, {0x80, 18},    {0x100, 15},
        {0x200, 16},  {0x400, 288}, {0x8, 297}, {0x800, 298}, {0x1000, 299}};
    std::vector<std::pair<LONG, UINT>> lists;
    for (const modulecore::MessageListKind& kind : steeluk::kMessageLists.lists) {
        lists.emplace_back(kind.flagBit, kind.stringId);
        EXPECT_EQ(kind.rule, modulecore::MessageRule::kAdd) << kind.flagBit;
    }
    EXPECT_EQ(lists, expected);
}

// Members 12 and 15, each with flags 0x4, 0x400 and 0x10: lists 1 (string 13) and 7 (string 288).
TEST(SteelukMessageListsTest, TheIndexCountsTheListsThatHoldAMember)
{
    CollectedMessages messages(steeluk::kMessageLists.lists, steeluk::kMessageLists.walk);
    for (LONG member : {12, 15, 12}) messages.AddFlagged(0x4 | 0x400 | 0x10, member);
    EXPECT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Find(1), 0);
    EXPECT_EQ(messages.Text(messages.Find(1), TextOfId, 0), "text 13: 12, 15");
    EXPECT_EQ(messages.Find(2), 6);
    EXPECT_EQ(messages.Text(messages.Find(2), TextOfId, 0), "text 288: 12, 15");
    // An index that finds none finds no list.
    for (int index : {3, 9, -1, 0}) EXPECT_EQ(messages.Find(index), modulecore::kNoMessageList) << index;
}

// Index 0 finds no list, not an empty first one; 1 the first list that holds a member.
TEST(SteelukMessageListsTest, IndexZeroFindsNoList)
{
    CollectedMessages messages(steeluk::kMessageLists.lists, steeluk::kMessageLists.walk);
    messages.AddFlagged(0x8, 3);
    EXPECT_EQ(messages.Find(0), modulecore::kNoMessageList);
    EXPECT_EQ(messages.Find(1), 7);
}

// Ten numbers, then " ... ".
TEST(SteelukMessageListsTest, ALongListShowsTenMembers)
{
    CollectedMessages messages(steeluk::kMessageLists.lists, steeluk::kMessageLists.walk);
    for (LONG member = 1; member <= 12; ++member) messages.AddFlagged(0x200, member);
    EXPECT_EQ(messages.Text(messages.Find(1), TextOfId, 0), "text 16: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ... ");
}

}  // namespace

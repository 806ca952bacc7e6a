// steelru's eight message lists: their flag bits and texts, how the points fill them and how the
// host's index walks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/steelru/calc/tests/calc_test_module.h"
#include "modules/steelru/calc/tests/snip_driver_fixture.h"

namespace {

using modulecore::CollectedMessages;

TEST(SnipMessageLists, EachFlagBitHasItsText)
{
    const std::vector<std::pair<LONG, UINT>> expected = {{0x2, 21214},  {0x4, 21215},  {0x8, 21217},
                                                         {0x10, 21293}, {0x20, 21292}, {0x40, 21294},
                                                         {0x80, 21219}, {0x200, 21305}};
    std::vector<std::pair<LONG, UINT>> lists;
    for (const modulecore::MessageListKind& kind : steelru::kMessageLists.lists) {
        lists.push_back({kind.flagBit, kind.stringId});
        EXPECT_EQ(kind.rule, modulecore::MessageRule::kAdd);
    }
    EXPECT_EQ(lists, expected);
}

// "%s" holds the numbers: the first ten, then " ... ".
TEST(SnipMessageLists, TwelveMembersShowTheFirstTen)
{
    CollectedMessages messages(steelru::kMessageLists.lists, steelru::kMessageLists.walk);
    for (LONG member = 101; member <= 112; ++member) messages.AddFlagged(0x4, member);
    const modulecore::TextSource texts = [](UINT id) { return id == 21215 ? std::string("Members %s.") : ""; };
    EXPECT_EQ(messages.Text(1, texts, 0),
              "Members 101, 102, 103, 104, 105, 106, 107, 108, 109, 110 ... .");
}

// The index-th list counting after every list, empty or not; when the walk finds none, list 8.
TEST(SnipMessageLists, TheIndexWalk)
{
    const struct {
        const char* what;
        std::vector<LONG> flags;  // one point each
        int index;
        int list;  // 0-based
    } cases[] = {
        {"index 0, list 1 empty", {0x4}, 0, 0},
        {"index 0, list 1 not empty", {0x2}, 0, 7},
        {"first of lists 2 and 5", {0x4, 0x20}, 1, 1},
        {"second of lists 2 and 5", {0x4, 0x20}, 2, 4},
        {"beyond", {0x4, 0x20}, 3, 7},
        {"negative", {0x4}, -1, 7},
        {"none at all", {}, 1, 7},
    };
    for (const auto& c : cases) {
        CollectedMessages messages(steelru::kMessageLists.lists, steelru::kMessageLists.walk);
        LONG member = 1;
        for (LONG flags : c.flags) messages.AddFlagged(flags, member++);
        EXPECT_EQ(messages.Find(c.index), c.list) << c.what;
    }
}

class SnipMessageCollectionTest : public steelru::testing::SnipDriverTest {};

// Collecting the same calculation twice keeps each member once in every flagged list.
TEST_F(SnipMessageCollectionTest, CollectingTwiceKeepsTheMemberOnce)
{
    model_->itemNumber = 17;
    model_->calcParams = host::CaseValues{1, {{1, 0x2 | 0x80 | 0x200}, {2, 1}}, {}, {}};
    Bind(&steelru::testing::CreateCaseDrivenCheck);
    ASSERT_EQ(driver_->Calculate(), 3);
    driver_->CollectMessages();
    driver_->CollectMessages();
    const codefw::MessageLists& lists = driver_->GetMessageLists();
    ASSERT_EQ(lists.size(), 8u);
    for (std::size_t list : {0u, 6u, 7u}) EXPECT_EQ(lists[list], (std::vector<LONG>{17})) << list;
    for (std::size_t list : {1u, 2u, 3u, 4u, 5u}) EXPECT_TRUE(lists[list].empty()) << list;
    EXPECT_EQ(driver_->GetMessageCount(), 3);
}

}  // namespace

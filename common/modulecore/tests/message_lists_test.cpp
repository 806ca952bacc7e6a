#include "common/modulecore/message_lists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using modulecore::CollectedMessages;
using modulecore::kNoMessageList;
using modulecore::MessageListKind;
using modulecore::MessageRule;
using modulecore::MessageWalk;

constexpr MessageListKind kKinds[] = {{0x2, 100}, {0x4, 101}, {0x10, 102}};

constexpr LONG kReasonA = 500;
constexpr LONG kReasonB = 501;

// A language library of the test: its strings by number.
modulecore::TextSource Texts()
{
    static const std::map<UINT, std::string> strings = {
        {100, "Members %s: first"}, {102, "Members %s: third, 100%%"}, {400, "Not checkable because %s: %s"},
        {500, "no section"},
    };
    return [](UINT id) {
        auto found = strings.find(id);
        return found == strings.end() ? std::string() : found->second;
    };
}

TEST(MessageLists, AddUniqueIntKeepsEachNumberOnce)
{
    std::vector<LONG> list;
    for (LONG n : {4, 7, 4, 0, 7, 0}) modulecore::AddUniqueInt(list, n);
    EXPECT_EQ(list, (std::vector<LONG>{4, 7, 0}));
}

TEST(MessageLists, FlagsRaiseTheirListsOnly)
{
    CollectedMessages messages(kKinds);
    messages.AddFlagged(0x2 | 0x10 | 0x8, 12);
    messages.AddFlagged(0x10, 13);
    messages.AddFlagged(0x10, 12);
    messages.Add(1, 14);
    messages.Add(3, 15);  // no such list
    EXPECT_EQ(messages.FlagLists(), (modulecore::ItemLists{{12}, {14}, {12, 13}}));
    EXPECT_EQ(messages.Count(), 3);
}

// A "set" list holds the items whose latest point raised its bit; an "add" list keeps them.
TEST(MessageLists, ASetListDropsAnItemWhoseLatestPointClearedTheBit)
{
    constexpr MessageListKind kinds[] = {{0x2, 100, MessageRule::kSet}, {0x4, 101, MessageRule::kAdd}};
    CollectedMessages messages(kinds);
    messages.AddFlagged(0x2 | 0x4, 7);
    messages.AddFlagged(0x2 | 0x4, 8);
    messages.AddFlagged(0x0, 7);  // a later point of item 7 raises nothing
    EXPECT_EQ(messages.FlagLists(), (modulecore::ItemLists{{8}, {7, 8}}));
    messages.AddFlagged(0x2, 7);
    EXPECT_EQ(messages.FlagLists()[0], (std::vector<LONG>{8, 7}));
}

TEST(MessageLists, ReasonListsFollowInTheOrderTheyFirstOccur)
{
    CollectedMessages messages(kKinds);
    messages.AddReason(kReasonB, 3);
    messages.AddReason(modulecore::kNoReason, 4);
    messages.AddReason(kReasonA, 4);
    messages.AddReason(kReasonB, 5);
    messages.AddReason(kReasonB, 3);
    ASSERT_EQ(messages.Reasons().size(), 2u);
    EXPECT_EQ(messages.Reasons()[0].reason, kReasonB);
    EXPECT_EQ(messages.Reasons()[0].items, (std::vector<LONG>{3, 5}));
    EXPECT_EQ(messages.Reasons()[1].items, (std::vector<LONG>{4}));
    EXPECT_EQ(messages.Count(), 2);
}

// Lists: empty, raised, raised; then reasons A and B.
CollectedMessages Collected(MessageWalk walk)
{
    CollectedMessages messages(kKinds, walk);
    messages.Add(1, 1);
    messages.Add(2, 2);
    messages.AddReason(kReasonA, 3);
    messages.AddReason(kReasonB, 4);
    return messages;
}

TEST(MessageLists, TheIndexCountsNonEmptyListsFromOne)
{
    const struct {
        const char* walk;
        MessageWalk settings;
        int found[7];  // for index -1 to 5
    } cases[] = {
        {"no fallback", {}, {kNoMessageList, kNoMessageList, 1, 2, 3, 4, kNoMessageList}},
        // The count is compared after the first list too, which is empty: index 0 finds it.
        {"compared after every list, last list taken", {true, 2}, {2, 0, 1, 2, 3, 4, 2}},
    };
    for (const auto& c : cases) {
        const CollectedMessages messages = Collected(c.settings);
        for (int index = -1; index <= 5; ++index)
            EXPECT_EQ(messages.Find(index), c.found[index + 1]) << c.walk << ", index " << index;
    }
}

TEST(MessageLists, IndexZeroFindsTheFirstListOnlyWhenItIsEmpty)
{
    CollectedMessages messages(kKinds, {true, 2});
    messages.Add(0, 9);
    EXPECT_EQ(messages.Find(0), 2);  // the fallback
    EXPECT_EQ(messages.Find(1), 0);
}

TEST(MessageLists, TextsFormatTheNumbersAsData)
{
    CollectedMessages messages(kKinds);
    for (LONG n = 1; n <= 11; ++n) messages.Add(0, n);
    messages.Add(2, 42);
    messages.AddReason(kReasonA, 3);
    messages.AddReason(kReasonA, 8);
    messages.AddReason(kReasonB, 5);
    EXPECT_EQ(messages.Text(0, Texts(), 400), "Members 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ... : first");
    EXPECT_EQ(messages.Text(1, Texts(), 400), "");  // no string 101
    EXPECT_EQ(messages.Text(2, Texts(), 400), "Members 42: third, 100%");
    EXPECT_EQ(messages.Text(3, Texts(), 400), "Not checkable because no section: 3, 8");
    EXPECT_EQ(messages.Text(4, Texts(), 400), "Not checkable because : 5");  // no string 501
    EXPECT_EQ(messages.Text(5, Texts(), 400), "");
    EXPECT_EQ(messages.Text(kNoMessageList, Texts(), 400), "");
    EXPECT_EQ(messages.Text(2, {}, 400), "");  // no library
}

}  // namespace

// Flag messages sit between the lists and the reasons, count only once raised, stay raised, and
// show their string as it is, "%s" and all.
TEST(MessageLists, RaisedFlagMessagesFollowTheListsAndPrecedeTheReasons)
{
    constexpr UINT flagTexts[] = {102, 100};
    CollectedMessages messages(kKinds, {}, flagTexts);
    messages.AddFlagged(0x4, 7);
    messages.AddReason(kReasonA, 7);
    EXPECT_EQ(messages.Count(), 2);
    messages.RaiseFlag(1);
    messages.RaiseFlag(1);
    messages.RaiseFlag(2);  // no such flag
    EXPECT_FALSE(messages.FlagRaised(0));
    EXPECT_TRUE(messages.FlagRaised(1));
    EXPECT_EQ(messages.Count(), 3);
    // Lists 0..2, flags 3..4, reasons from 5.
    EXPECT_EQ(messages.Find(1), 1);
    EXPECT_EQ(messages.Find(2), 4);
    EXPECT_EQ(messages.Find(3), 5);
    EXPECT_EQ(messages.Find(4), kNoMessageList);
    EXPECT_EQ(messages.Text(4, Texts(), 400), "Members %s: first");
    EXPECT_EQ(messages.Text(5, Texts(), 400), "Not checkable because no section: 7");
    EXPECT_EQ(messages.Text(6, Texts(), 400), "");
}

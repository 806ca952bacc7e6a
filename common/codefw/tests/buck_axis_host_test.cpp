/*
 * Checks how a buckling axis block is exchanged with the host's BucklingData object, by comparing
 * the logged host calls with expected lists. Writing sends a clear, the settings, optional axis
 * options and then items 1 to 6; reading takes the items first and the settings and options last.
 * The fault tests walk along the same lists, fail one call at a time and expect the exchange to
 * end there with 0. A change to the order of calls must be matched in kSentCalls or
 * ExpectedCalls().
 */
#include "common/codefw/buck_axis_host.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/codefw/tests/memb_def_test_support.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/buckling_data.h"
#include "host/objects/host_object.h"

namespace {

using codefw::BuckAxisBlock;
using host::BucklingData;
using host::Call;
using hostexchange::CallsUpTo;
using hostexchange::NthOfItsSlot;

// The two blocks a definition holds, y and z.
struct AxisBlocks {
    BuckAxisBlock buckAxisY;
    BuckAxisBlock buckAxisZ;
};

class BuckAxisHostTest : public hostexchange::HostExchangeTest {
protected:
    platform::ComPtr<BucklingData> host_ = host::CreateHostObject<BucklingData>();
};

// Items with one number, with several, with values only, with several and values, default, one.
BuckAxisBlock SentBlock()
{
    // Array index i is host item i + 1, so itemList[1] here shows up as item 2 in kSentCalls.
    // Index 4 is left alone to show what a default item sends.
    BuckAxisBlock b;
    // In order: mode1, mode2, factor1 to factor4, and a last value that has no call of its own but
    // goes out as the second argument of the factor3 and factor4 calls.
    b.settings = {3, 1, 0.7, 0.8, 0.25, 0.75, 0};
    b.itemList[0] = {5}, b.itemKindA[0] = 2, b.itemKindB[0] = 3;
    b.itemList[1] = {7, 8, 9}, b.itemKindB[1] = 1;
    b.itemHasValues[2] = 1, b.itemValue1[2] = 2.5, b.itemValue2[2] = 1e-5, b.itemKindA[2] = 2;
    b.itemList[3] = {10, 11}, b.itemHasValues[3] = 1, b.itemValue1[3] = 3.0, b.itemValue2[3] = 0.5;
    b.itemKindB[3] = 3;
    b.itemList[5] = {12};
    return b;
}

// An item sends its kinds first, then its numbers, then its values with value 2 before value 1.
// One number goes by SlotPutListValue with the number itself; several go by SlotPutList, whose log
// entry shows only the item, so their contents must be checked on the host's items. Item 5 has
// neither and sends just its default kinds 1 and 2. Tests address this list by index: 0 to 6 are
// the clear and the settings, so adding a call shifts the 7 and 11 used below.
const std::vector<Call> kSentCalls = {
    {BucklingData::SlotClear, ""},
    {BucklingData::SlotPutMode1, "3"}, {BucklingData::SlotPutMode2, "1"},
    {BucklingData::SlotPutFactor1, "0.7"}, {BucklingData::SlotPutFactor2, "0.8"},
    {BucklingData::SlotPutFactor3, "0.25, 0"}, {BucklingData::SlotPutFactor4, "0.75, 0"},
    {BucklingData::SlotPutItemKindA, "1, 2"}, {BucklingData::SlotPutItemKindB, "1, 3"},
    {BucklingData::SlotPutListValue, "1, 5"},
    {BucklingData::SlotPutItemKindA, "2, 1"}, {BucklingData::SlotPutItemKindB, "2, 1"},
    {BucklingData::SlotPutList, "2"},
    {BucklingData::SlotPutItemKindA, "3, 2"}, {BucklingData::SlotPutItemKindB, "3, 2"},
    {BucklingData::SlotPutItemValue2, "3, 1e-05"}, {BucklingData::SlotPutItemValue1, "3, 2.5"},
    {BucklingData::SlotPutItemKindA, "4, 1"}, {BucklingData::SlotPutItemKindB, "4, 3"},
    {BucklingData::SlotPutList, "4"},
    {BucklingData::SlotPutItemValue2, "4, 0.5"}, {BucklingData::SlotPutItemValue1, "4, 3"},
    {BucklingData::SlotPutItemKindA, "5, 1"}, {BucklingData::SlotPutItemKindB, "5, 2"},
    {BucklingData::SlotPutItemKindA, "6, 1"}, {BucklingData::SlotPutItemKindB, "6, 2"},
    {BucklingData::SlotPutListValue, "6, 12"},
};

TEST_F(BuckAxisHostTest, WriteSendsTheBlockInTheHostsOrder)
{
    AxisBlocks record;
    record.buckAxisY = SentBlock();
    ASSERT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisY, host_.Get()), 1);
    EXPECT_EQ(host_->Log().Calls(), kSentCalls);
    // Each longer list arrives alone, though one stream carries both.
    EXPECT_EQ(host_->ItemAt(2).list, (std::vector<LONG>{7, 8, 9}));
    EXPECT_EQ(host_->ItemAt(4).list, (std::vector<LONG>{10, 11}));
    EXPECT_EQ(host_->ItemAt(1).list, std::vector<LONG>{5});
    EXPECT_EQ(host_->ItemAt(3).value2, 1e-5);
    // Items 2 and 4 both need a stream, yet one is created and used again for the second.
    ASSERT_EQ(classes_->StreamsCreated(), 1u);
}

// The two blocks of a definition must not be mixed up: only z is filled, so the full list shows
// that z was sent, and mode1 of 2, the default, shows that y was.
TEST_F(BuckAxisHostTest, SendsTheBlockItIsGiven)
{
    AxisBlocks record;
    record.buckAxisZ = SentBlock();
    host_->Log().Clear();
    ASSERT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisZ, host_.Get()), 1);
    EXPECT_EQ(host_->Log().Calls(), kSentCalls);
    host_->Log().Clear();
    ASSERT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisY, host_.Get()), 1);
    EXPECT_EQ(host_->Log().ArgsOf(BucklingData::SlotPutMode1), std::vector<std::string>{"2"});
}

TEST_F(BuckAxisHostTest, WriteStopsAtTheFirstFailedOperation)
{
    AxisBlocks record;
    record.buckAxisY = SentBlock();
    for (std::size_t failed = 0; failed < kSentCalls.size(); ++failed) {
        auto host = host::CreateHostObject<BucklingData>();
        // A slot can occur several times in the list, so the fault needs the occurrence as well:
        // index 10 is the second SlotPutItemKindA call.
        host->Log().FailCall(kSentCalls[failed].slot, NthOfItsSlot(kSentCalls, failed), E_FAIL);
        EXPECT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisY, host.Get()), 0) << failed;
        // CallsUpTo includes the failing call itself: for index 0 the log holds just the clear.
        EXPECT_EQ(host->Log().Calls(), CallsUpTo(kSentCalls, failed)) << failed;
    }
}

TEST_F(BuckAxisHostTest, WriteFailsWhenNoListStreamCanBeMade)
{
    WithoutHostClasses();
    AxisBlocks record;
    record.buckAxisY = SentBlock();
    // Item 2 is the first with more than one number, so the missing stream stops the write there:
    // calls 0 to 11 are logged and SlotPutList is not.
    EXPECT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisY, host_.Get()), 0);
    EXPECT_EQ(host_->Log().Calls(), CallsUpTo(kSentCalls, 11));  // item 2's kinds were sent

    record.buckAxisY.itemList[1] = {7};  // one number needs no stream
    record.buckAxisY.itemList[3] = {};
    EXPECT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisY, host_.Get()), 1);
    EXPECT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisY, nullptr), 0);
}

// Fills the host with data to read. The list sizes in ExpectedCalls() must follow the items set in
// SetUp.
class BuckAxisFromHostTest : public BuckAxisHostTest {
protected:
    void SetUp() override
    {
        BuckAxisHostTest::SetUp();
        auto item = [&](LONG code, std::vector<LONG> list, double v1, double v2, LONG kindA, LONG kindB) {
            BucklingData::Item& it = host_->ItemAt(code);
            it.list = std::move(list), it.value1 = v1, it.value2 = v2, it.kindA = kindA, it.kindB = kindB;
        };
        item(1, {4, 6}, 2.0, 3.0, 2, 3);
        item(2, {}, 0.0, 3.0, 3, 0);  // kinds out of range
        item(3, {}, 0.0, 0.0, 1, 1);
        item(4, {9}, -1.0, 0.0, 2, 2);
        item(6, {}, -5.0, 0.0, 2, 4);
        host_->AxisSettings() = {5, 6, 0.1, 0.2, 0.3, 0.4, 9};
        // A filled block, not an empty one, lets the tests see which old values a read replaces
        // and which it keeps.
        membdeftest::FillBlock(before_, 1);
    }

    // List sizes 2, 0, 0, 1, 0, 0 of items 1..6: count, elements, value 2, value 1, kinds.
    static std::vector<Call> ExpectedCalls()
    {
        const int listSizes[] = {2, 0, 0, 1, 0, 0};
        std::vector<Call> calls;
        for (LONG c = 1; c <= 6; ++c) {
            const std::string code = std::to_string(c);
            // Codes 1 to 6 fetch list elements and 7 to 12 the element counts: item 1 is asked
            // with 7 for its count of 2, then twice with 1. Those two calls look alike in the log
            // though they bring 4 and 6.
            calls.push_back({BucklingData::SlotGetListValue, std::to_string(c + 6)});
            for (int k = 0; k < listSizes[c - 1]; ++k) calls.push_back({BucklingData::SlotGetListValue, code});
            for (int slot : {BucklingData::SlotGetItemValue2, BucklingData::SlotGetItemValue1,
                             BucklingData::SlotGetItemKindA, BucklingData::SlotGetItemKindB})
                calls.push_back({slot, code});
        }
        for (int slot : {BucklingData::SlotGetMode1, BucklingData::SlotGetMode2, BucklingData::SlotGetFactor1,
                         BucklingData::SlotGetFactor2, BucklingData::SlotGetFactor3, BucklingData::SlotGetFactor4})
            calls.push_back({slot, ""});
        return calls;
    }

    BuckAxisBlock before_;
};

TEST_F(BuckAxisFromHostTest, ReadTakesTheHostsItemsAndSettings)
{
    BuckAxisBlock block = before_;
    ASSERT_EQ(codefw::ReadBuckAxisFromHost(host_.Get(), block), 1);
    EXPECT_EQ(host_->Log().Calls(), ExpectedCalls());

    BuckAxisBlock expected;
    expected.itemList = {std::vector<LONG>{4, 6}, {}, {}, {9}, {}, {}};
    // Values are taken over even where the flag stays 0: item 6 gets its -5, and item 1 its 2 and
    // 3 beside a list.
    expected.itemValue1 = {2.0, 0.0, 0.0, -1.0, 0.0, -5.0};
    expected.itemValue2 = {3.0, 3.0, 0.0, 0.0, 0.0, 0.0};
    // Values only where there is no list and one of them is above 0.
    expected.itemHasValues = {0, 1, 0, 0, 0, 0};
    // Kinds the host gives out of range (3 for A; 0 and 4 for B) keep the block's 1, 3 and 1.
    expected.itemKindA = {2, 1, 1, 2, 1, 2};
    expected.itemKindB = {3, 3, 1, 2, 2, 1};
    expected.settings = {5, 6, 0.1, 0.2, 0.3, 0.4, 9};
    EXPECT_EQ(block, expected);
}

TEST_F(BuckAxisFromHostTest, ReadFailsAtAnyFailedOperationAndTheKeptFormChangesNothing)
{
    // With this host's lists that is 39 calls: five for each of the six items, three list elements
    // and six settings.
    const std::vector<Call> calls = ExpectedCalls();
    for (std::size_t failed = 0; failed < calls.size(); ++failed) {
        host_->Log().Clear();
        host_->Log().ClearFaults();
        host_->Log().FailCall(calls[failed].slot, NthOfItsSlot(calls, failed), E_FAIL);
        BuckAxisBlock block = before_;
        EXPECT_EQ(codefw::ReadBuckAxisFromHost(host_.Get(), block), 0) << failed;
        EXPECT_EQ(host_->Log().Calls(), CallsUpTo(calls, failed)) << failed;

        // Clear empties the log but leaves the fault set, so the same call fails again for the
        // second form.
        host_->Log().Clear();
        block = before_;
        EXPECT_EQ(codefw::TryReadBuckAxisFromHost(host_.Get(), block), 0) << failed;
        EXPECT_EQ(block, before_) << failed;
    }
    BuckAxisBlock block;
    EXPECT_EQ(codefw::ReadBuckAxisFromHost(nullptr, block), 0);
}

TEST_F(BuckAxisHostTest, BlockComesBackAsItWent)
{
    // Consistent: values flagged exactly where an item has no list and a positive value.
    BuckAxisBlock sent = SentBlock();
    // Index 3 held a list and values together. A read flags values only where there is no list, so
    // the flag would come back as 0 and the blocks would differ.
    sent.itemHasValues[3] = 0, sent.itemValue1[3] = 0.0, sent.itemValue2[3] = 0.0;
    AxisBlocks record;
    record.buckAxisZ = sent;
    ASSERT_EQ(codefw::WriteBuckAxisToHost(record.buckAxisZ, host_.Get()), 1);
    BuckAxisBlock read;
    ASSERT_EQ(codefw::TryReadBuckAxisFromHost(host_.Get(), read), 1);
    EXPECT_EQ(read, sent);
}

// The axis options of a module that keeps them travel after the settings, in slots 32, 34, 36
// (written) and 31, 33, 35 (read); without them the exchange is the one above.
TEST_F(BuckAxisHostTest, AxisOptionsAreSentAfterTheSettings)
{
    const codefw::AxisOptions options{0, 2, -3};
    ASSERT_EQ(codefw::WriteBuckAxisToHost(SentBlock(), host_.Get(), &options), 1);
    // Calls 0 to 6 are the clear and the six settings, so the options take places 7 to 9 and the
    // items start at 10.
    std::vector<Call> expected(kSentCalls.begin(), kSentCalls.begin() + 7);
    expected.insert(expected.end(), {{32, "0"}, {34, "2"}, {36, "-3"}});
    expected.insert(expected.end(), kSentCalls.begin() + 7, kSentCalls.end());
    EXPECT_EQ(host_->Log().Calls(), expected);
    EXPECT_EQ(host_->AxisSettings().axisOptions, (std::array<LONG, 3>{0, 2, -3}));

    for (std::size_t failed = 7; failed < 10; ++failed) {
        auto host = host::CreateHostObject<BucklingData>();
        host->Log().FailCall(expected[failed].slot, 1, E_FAIL);
        EXPECT_EQ(codefw::WriteBuckAxisToHost(SentBlock(), host.Get(), &options), 0) << failed;
        EXPECT_EQ(host->Log().Calls(), CallsUpTo(expected, failed)) << failed;
    }
}

TEST_F(BuckAxisFromHostTest, AxisOptionsAreReadAfterTheSettings)
{
    host_->AxisSettings().axisOptions = {0, 7, 1};
    BuckAxisBlock block = before_;
    codefw::AxisOptions options{5, 5, 5};
    ASSERT_EQ(codefw::ReadBuckAxisFromHost(host_.Get(), block, &options), 1);
    std::vector<Call> expected = ExpectedCalls();
    expected.insert(expected.end(), {{31, ""}, {33, ""}, {35, ""}});
    EXPECT_EQ(host_->Log().Calls(), expected);
    EXPECT_EQ(options, (codefw::AxisOptions{0, 7, 1}));
    EXPECT_EQ(block.settings, (codefw::BuckSettings{5, 6, 0.1, 0.2, 0.3, 0.4, 9}));

    // A failed option read fails the read; the kept form changes neither the block nor the options.
    const std::size_t settingsEnd = expected.size() - 3;
    for (std::size_t failed = settingsEnd; failed < expected.size(); ++failed) {
        host_->Log().Clear();
        host_->Log().ClearFaults();
        // By then the items and the settings have been read, so the unchanged block shows that the
        // Try form hands over nothing until the last option has arrived.
        host_->Log().FailCall(expected[failed].slot, 1, E_FAIL);
        block = before_;
        options = {5, 5, 5};
        EXPECT_EQ(codefw::TryReadBuckAxisFromHost(host_.Get(), block, &options), 0) << failed;
        EXPECT_EQ(host_->Log().Calls(), CallsUpTo(expected, failed)) << failed;
        EXPECT_EQ(block, before_) << failed;
        EXPECT_EQ(options, (codefw::AxisOptions{5, 5, 5})) << failed;
    }
}

TEST_F(BuckAxisHostTest, BlockAndOptionsComeBackAsTheyWent)
{
    BuckAxisBlock sent = SentBlock();
    sent.itemHasValues[3] = 0, sent.itemValue1[3] = 0.0, sent.itemValue2[3] = 0.0;
    const codefw::AxisOptions options{0, 1, 0};
    ASSERT_EQ(codefw::WriteBuckAxisToHost(sent, host_.Get(), &options), 1);
    BuckAxisBlock read;
    codefw::AxisOptions readOptions = codefw::kClearedAxisOptions;
    ASSERT_EQ(codefw::TryReadBuckAxisFromHost(host_.Get(), read, &readOptions), 1);
    EXPECT_EQ(read, sent);
    EXPECT_EQ(readOptions, options);
    // A module without options leaves the host's as the clearing left them.
    ASSERT_EQ(codefw::WriteBuckAxisToHost(sent, host_.Get()), 1);
    // The write starts with a clear, which sets the options back to 1 from the 0, 1, 0 stored
    // before.
    EXPECT_EQ(host_->AxisSettings().axisOptions, (std::array<LONG, 3>{1, 1, 1}));
}

}  // namespace

/*
 * Checks how the calculation points of a record go to a points editor and come back. A write
 * clears the four lists, sends the options and then each list with its enabled flag; a read takes
 * the options first and then the lists. The two halves treat failure differently: a failed option
 * call fails the whole transfer, while a failed list call only shortens that list. The tests
 * compare the editor's call log with a full list of expected calls, so order and arguments count
 * as well as the result. Positions in that list are used as indexes for planting failures.
 */
#include "common/modulecore/points_editor_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/call_log.h"
#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"

namespace {

using host::Call;
using host::PointsEditor;
using hostexchange::CallsUpTo;
using hostexchange::NthOfItsSlot;
using modulecore::PointList;
using modulecore::PointLists;

// The part of a member definition that goes to the editor and comes back, with the defaults of
// a new definition: every list enabled and option 1 set on each.
struct PointsRecord {
    LONG pointFlags = 255;
    // points[n - 1] holds list n, since the editor numbers its lists from 1.
    PointLists points{};

    bool operator==(const PointsRecord&) const = default;
};

// A definition with its flags and every list away from the defaults.
PointsRecord SampleRecord()
{
    PointsRecord r;
    r.pointFlags = 0x1235;
    r.points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    r.points[2] = {{0.4, 0.6}, {-1.0, 0.65}};
    r.points[3] = {{0.3, 0.5}, {-1.0, 0.4}};
    return r;
}

// This wrapper and those after it unpack a record into the separate arguments of the module's
// functions. The inner calls must stay qualified, because the wrappers hide the functions of the
// same name.
int WriteCalcPointOptions(const PointsRecord& r, HostPointsEditor* editor)
{
    return modulecore::WriteCalcPointOptions(r.pointFlags, editor);
}
// Returns nothing, as the list step has no result to pass on: a refused list call doesn't fail the
// write.
void WriteCalcPointLists(const PointsRecord& r, HostPointsEditor* editor)
{
    modulecore::WriteCalcPointLists(r.pointFlags, r.points, editor);
}
int WriteCalcPoints(const PointsRecord& r, HostPointsEditor* editor)
{
    return modulecore::WriteCalcPoints(r.pointFlags, r.points, editor);
}
int ReadCalcPoints(HostPointsEditor* editor, PointsRecord& r)
{
    return modulecore::ReadCalcPoints(editor, r.pointFlags, r.points);
}
// Unlike ReadCalcPoints, this form is expected to leave the record as it was when an option read
// fails.
int TryReadCalcPoints(HostPointsEditor* editor, PointsRecord& r)
{
    return modulecore::TryReadCalcPoints(editor, r.pointFlags, r.points);
}

class PointsHostTest : public ::testing::Test {
protected:
    const host::CallLogging logging_;  // the tests read the calls the host objects received

    platform::ComPtr<PointsEditor> editor_ = host::CreateHostObject<PointsEditor>();
};

// pointFlags 0x1235: lists 1 and 3 enabled; option 1 of lists 1 and 2, option 2 of list 2,
// option 3 of list 1. Two points in list 1, one in list 3.
PointsRecord SentRecord()
{
    PointsRecord r;
    r.pointFlags = 0x1235;
    r.points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    r.points[2] = {{0.4, 0.6}, {-1.0, 0.65}};
    return r;
}

// Tests refer to these calls by index: 0 to 3 clear the lists, 4 to 15 put the options, and 16 to
// 24 send the lists. Adding or moving a call means changing kLastOptionCall and the cases of the
// failed list steps. An enabled flag is sent as its bit, so list 3 gets 4 and not 1.
const std::vector<Call> kSentCalls = {
    {PointsEditor::SlotClearPoints, "1"}, {PointsEditor::SlotClearPoints, "2"},
    {PointsEditor::SlotClearPoints, "3"}, {PointsEditor::SlotClearPoints, "4"},
    // The option bits go as they are: 0x10, 0x20, 0x200, 0x1000.
    {PointsEditor::SlotPutOption, "1, 1, 16"}, {PointsEditor::SlotPutOption, "2, 1, 32"},
    {PointsEditor::SlotPutOption, "3, 1, 0"}, {PointsEditor::SlotPutOption, "4, 1, 0"},
    {PointsEditor::SlotPutOption, "1, 2, 0"}, {PointsEditor::SlotPutOption, "2, 2, 512"},
    {PointsEditor::SlotPutOption, "3, 2, 0"}, {PointsEditor::SlotPutOption, "4, 2, 0"},
    {PointsEditor::SlotPutOption, "1, 3, 4096"}, {PointsEditor::SlotPutOption, "2, 3, 0"},
    {PointsEditor::SlotPutOption, "3, 3, 0"}, {PointsEditor::SlotPutOption, "4, 3, 0"},
    {PointsEditor::SlotPutEnabled, "1, 1"},
    {PointsEditor::SlotPutPoint, "1, 1, 0.25, 1"}, {PointsEditor::SlotPutPoint, "1, 2, 0.5, 0.8"},
    {PointsEditor::SlotPutPoint, "1, 3, -1, 0.7"},
    {PointsEditor::SlotPutEnabled, "2, 0"},
    {PointsEditor::SlotPutEnabled, "3, 4"},
    {PointsEditor::SlotPutPoint, "3, 1, 0.4, 0.6"}, {PointsEditor::SlotPutPoint, "3, 2, -1, 0.65"},
    {PointsEditor::SlotPutEnabled, "4, 0"},
};
// Four clears and twelve options make sixteen calls, so the last has index 15.
constexpr std::size_t kLastOptionCall = 15;

TEST_F(PointsHostTest, WriteSendsOptionsThenLists)
{
    ASSERT_EQ(WriteCalcPoints(SentRecord(), editor_.Get()), 1);
    EXPECT_EQ(editor_->Log().Calls(), kSentCalls);
    // Two points make three entries: the closing one at -1.0 is sent like the others, because its
    // second value, 0.7, has to arrive too.
    EXPECT_EQ(editor_->ListAt(1).entries.size(), 3u);
    EXPECT_EQ(editor_->ListAt(1).entries.back(), (PointsEditor::Entry{-1.0, 0.7}));
}

TEST_F(PointsHostTest, TheTwoWriteStepsMakeTheWholeWrite)
{
    ASSERT_EQ(WriteCalcPointOptions(SentRecord(), editor_.Get()), 1);
    EXPECT_EQ(editor_->Log().Calls(), CallsUpTo(kSentCalls, kLastOptionCall));
    // The log is not cleared between the steps, so it must now hold the option calls followed by
    // the list calls, exactly as after one whole write.
    WriteCalcPointLists(SentRecord(), editor_.Get());
    EXPECT_EQ(editor_->Log().Calls(), kSentCalls);
}

TEST_F(PointsHostTest, FailedOptionStepFailsTheWrite)
{
    for (std::size_t failed = 0; failed <= kLastOptionCall; ++failed) {
        auto editor = host::CreateHostObject<PointsEditor>();
        // Faults are counted per slot, so the overall index has to be converted: index 4 is the
        // fifth call but the first PutOption. A new editor for each pass keeps earlier faults and
        // counts out of it.
        editor->Log().FailCall(kSentCalls[failed].slot, NthOfItsSlot(kSentCalls, failed), E_FAIL);
        EXPECT_EQ(WriteCalcPoints(SentRecord(), editor.Get()), 0) << failed;
        // The failed call is itself logged and must be the last one; no list is sent after it.
        EXPECT_EQ(editor->Log().Calls(), CallsUpTo(kSentCalls, failed)) << failed;
    }
    EXPECT_EQ(WriteCalcPoints(SentRecord(), nullptr), 0);
}

// A refused enabled flag skips that list; a refused entry ends it; the write still succeeds.
TEST_F(PointsHostTest, FailedListStepSkipsOnlyThatList)
{
    struct Case {
        std::size_t failed;
        std::vector<std::size_t> skipped;  // calls of kSentCalls not made
    };
    // Call 16 is the enabled flag of list 1, and its three entries go unsent. Call 18 is that
    // list's second entry, so the closing one is lost. Call 21 is the flag of list 3, with two
    // entries. Call 24 is the last of the write, so nothing is left to skip.
    const Case cases[] = {
        {16, {17, 18, 19}},
        {18, {19}},
        {21, {22, 23}},
        {24, {}},
    };
    for (const Case& c : cases) {
        auto editor = host::CreateHostObject<PointsEditor>();
        editor->Log().FailCall(kSentCalls[c.failed].slot, NthOfItsSlot(kSentCalls, c.failed), E_FAIL);
        EXPECT_EQ(WriteCalcPoints(SentRecord(), editor.Get()), 1) << c.failed;
        std::vector<Call> expected;
        for (std::size_t i = 0; i < kSentCalls.size(); ++i)
            if (std::find(c.skipped.begin(), c.skipped.end(), i) == c.skipped.end()) expected.push_back(kSentCalls[i]);
        EXPECT_EQ(editor->Log().Calls(), expected) << c.failed;
    }
}

class PointsFromHostTest : public PointsHostTest {
protected:
    void SetUp() override
    {
        // Fills the editor's lists directly instead of through its calls, so the log is still
        // empty when a test starts reading.
        auto list = [&](LONG n, std::vector<PointsEditor::Entry> entries, LONG enabled, std::array<LONG, 3> options) {
            PointsEditor::List& l = editor_->ListAt(n);
            l.entries = std::move(entries), l.enabled = enabled, l.options = options;
        };
        // The three options are given in the order 1 to 3. Other values than 1 appear on purpose,
        // 7 for list 2 and -1 for list 4: anything but zero must set the option's bit.
        list(1, {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}}, 1, {1, 0, 1});
        list(2, {{0.0, 2.0}, {0.6, 0.9}, {-1.0, 1.1}}, 0, {0, 7, 0});  // a point at 0 is no point
        list(3, {}, 1, {0, 0, 0});
        list(4, {{-1.0, 0.5}}, 1, {0, 0, -1});  // no points: the enabled flag is not asked
    }

    static std::vector<Call> ExpectedCalls()
    {
        // The options are asked with the list changing fastest, which gives twelve calls with
        // indexes 0 to 11. Tests rely on this when they fail the nth option read or cut the
        // expected calls at 11.
        std::vector<Call> calls;
        for (const char* option : {"1", "2", "3"})
            for (const char* list : {"1", "2", "3", "4"})
                calls.push_back({PointsEditor::SlotGetOption, std::string(list) + ", " + option});
        // What is asked of a list depends on its count. List 2 is not enabled, yet its entries are
        // read; list 3 has no entries and list 4 only the closing one, so nothing follows their
        // counts.
        const std::vector<Call> lists = {
            {PointsEditor::SlotGetPointCount, "1"}, {PointsEditor::SlotGetEnabled, "1"},
            {PointsEditor::SlotGetPoint, "1, 1"},   {PointsEditor::SlotGetPoint, "1, 2"},
            {PointsEditor::SlotGetPoint, "1, 3"},   {PointsEditor::SlotGetPointCount, "2"},
            {PointsEditor::SlotGetEnabled, "2"},    {PointsEditor::SlotGetPoint, "2, 1"},
            {PointsEditor::SlotGetPoint, "2, 2"},   {PointsEditor::SlotGetPoint, "2, 3"},
            {PointsEditor::SlotGetPointCount, "3"}, {PointsEditor::SlotGetPointCount, "4"},
        };
        calls.insert(calls.end(), lists.begin(), lists.end());
        return calls;
    }
};

TEST_F(PointsFromHostTest, ReadTakesFlagsAndPoints)
{
    // Starts from a record with other flags and with points in lists 1, 3 and 4, so leftovers of
    // the old contents would show.
    PointsRecord record = SampleRecord();
    ASSERT_EQ(ReadCalcPoints(editor_.Get(), record), 1);
    EXPECT_EQ(editor_->Log().Calls(), ExpectedCalls());

    PointsRecord expected = SampleRecord();
    // Options: 0x10 and 0x1000 of list 1, 0x200 of list 2, 0x8000 of list 4; enabled: list 1.
    expected.pointFlags = 0x9211;
    expected.points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    // The entry at position 0 is dropped, while the closing entry keeps its value 1.1.
    expected.points[1] = {{0.6, 0.9}, {-1.0, 1.1}};
    expected.points[2] = {};
    // The editor's list 4 holds just a closing entry. It comes back as an empty list, its 0.5 is
    // not kept, and its enabled flag stays off although the editor has it on.
    expected.points[3] = {};
    EXPECT_EQ(record, expected);
}

// The options replace the flag word; the lists only add their enabled bits to it, so that a
// caller can clear the options between the two steps.
TEST_F(PointsFromHostTest, TheTwoReadStepsMakeTheWholeRead)
{
    // None of these bits may survive the option step: the result is 0x9210, the sum of 0x10,
    // 0x200, 0x1000 and 0x8000.
    LONG flags = 0x0F00;
    PointLists lists = SampleRecord().points;
    ASSERT_EQ(modulecore::ReadCalcPointOptions(editor_.Get(), flags), 1);
    EXPECT_EQ(flags, 0x9210);
    EXPECT_EQ(editor_->Log().Calls(), CallsUpTo(ExpectedCalls(), 11));
    // A bit set between the steps must survive the second one, which adds just 0x1 for list 1 and
    // gives 0x0101.
    flags = 0x0100;
    modulecore::ReadCalcPointLists(editor_.Get(), flags, lists);
    EXPECT_EQ(editor_->Log().Calls(), ExpectedCalls());
    EXPECT_EQ(flags, 0x0101);
    EXPECT_EQ(lists[1], (PointList{{0.6, 0.9}, {-1.0, 1.1}}));
    EXPECT_TRUE(lists[3].empty());
    EXPECT_EQ(modulecore::ReadCalcPointOptions(nullptr, flags), 0);
    EXPECT_EQ(flags, 0x0101);
}

TEST_F(PointsFromHostTest, FailedOptionReadFailsAndTheKeptFormChangesNothing)
{
    const std::vector<Call> calls = ExpectedCalls();
    for (std::size_t failed = 0; failed < 12; ++failed) {
        // The editor is shared by the passes. Clear restarts the call count and ClearFaults
        // removes the fault of the pass before; without both, the read would stop at the wrong
        // call.
        editor_->Log().Clear();
        editor_->Log().ClearFaults();
        editor_->Log().FailCall(PointsEditor::SlotGetOption, static_cast<int>(failed + 1), E_FAIL);
        PointsRecord record = SampleRecord();
        EXPECT_EQ(ReadCalcPoints(editor_.Get(), record), 0) << failed;
        EXPECT_EQ(editor_->Log().Calls(), CallsUpTo(calls, failed)) << failed;

        // Only the log is cleared here. The fault stays planted, so the second form fails at the
        // same option read as the first.
        editor_->Log().Clear();
        record = SampleRecord();
        EXPECT_EQ(TryReadCalcPoints(editor_.Get(), record), 0) << failed;
        EXPECT_EQ(record, SampleRecord()) << failed;
    }
    PointsRecord record;
    EXPECT_EQ(ReadCalcPoints(nullptr, record), 0);
}

TEST_F(PointsFromHostTest, FailedListCallsLeaveThatListShort)
{
    struct Case {
        int slot;
        int nth;
        PointList list1;
        LONG enabledBit;
    };
    // Failing the count or the enabled flag leaves list 1 empty and not enabled. A failed second
    // entry is left out and reading goes on to the closing one, but a failed third entry leaves
    // the list without its end. List 1 is read first, so these call numbers all fall on it.
    const Case cases[] = {
        {PointsEditor::SlotGetPointCount, 1, {}, 0},
        {PointsEditor::SlotGetEnabled, 1, {}, 0},
        {PointsEditor::SlotGetPoint, 2, {{0.25, 1.0}, {-1.0, 0.7}}, 1},
        {PointsEditor::SlotGetPoint, 3, {{0.25, 1.0}, {0.5, 0.8}}, 1},  // no end entry
    };
    for (const Case& c : cases) {
        editor_->Log().Clear();
        editor_->Log().ClearFaults();
        editor_->Log().FailCall(c.slot, c.nth, E_FAIL);
        PointsRecord record;
        ASSERT_EQ(ReadCalcPoints(editor_.Get(), record), 1) << c.slot;
        EXPECT_EQ(record.points[0], c.list1) << c.slot;
        EXPECT_EQ(record.pointFlags & 0x1, c.enabledBit) << c.slot;
        // List 2 still arrives complete, with one point and its closing entry, so a failure in
        // list 1 doesn't spread.
        EXPECT_EQ(record.points[1].size(), 2u) << c.slot;
    }
}

TEST_F(PointsHostTest, ThreePointsGoAsFourEntriesAndComeBackAlike)
{
    // Lists without points take part in the round trip too: the option of list 3 must return
    // although that list is empty.
    PointsRecord sent;
    sent.pointFlags = 0x0042;  // list 2 enabled, option 1 of list 3
    sent.points[1] = {{0.2, 1.0}, {0.5, 0.9}, {0.75, 0.8}, {-1.0, 0.7}};
    ASSERT_EQ(WriteCalcPoints(sent, editor_.Get()), 1);
    ASSERT_EQ(editor_->ListAt(2).entries.size(), 4u);
    EXPECT_EQ(editor_->ListAt(2).entries[3].position, -1.0);

    // The new record starts with flags 255, so getting back exactly 0x0042 also shows that the
    // default bits were replaced and not added to.
    PointsRecord read;
    ASSERT_EQ(ReadCalcPoints(editor_.Get(), read), 1);
    EXPECT_EQ(read.points, sent.points);
    EXPECT_EQ(read.pointFlags, sent.pointFlags);
}

}  // namespace

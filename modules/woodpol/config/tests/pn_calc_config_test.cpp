// woodpol's calculation configuration: the record's start values, the OK of the dialog, the three
// channels of the host's stream read whole or not at all, and the exchange with the reference
// host's configuration object in the host's order around the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codefw/module_context.h"
#include "host/objects/calc_config.h"
#include "host/objects/data_stream.h"
#include "modules/woodpol/config/pn_calc_config_exchange.h"
#include "modules/woodpol/config/pn_calc_config_record.h"
#include "modules/woodpol/config/pn_calc_config_stream.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using host::CalcConfig;
using host::DataStream;
using platform::ComPtr;
using woodpol::CalcConfigRecord;

ComPtr<HostDataStream> NewStream()
{
    ComPtr<HostDataStream> stream;
    EXPECT_EQ(platform::ComObject<DataStream>::Create(nullptr, stream.Out()), S_OK);
    return stream;
}

DataStream& Host(const ComPtr<HostDataStream>& stream) { return *static_cast<DataStream*>(stream.Get()); }

void Fill(HostDataStream* stream, const std::vector<LONG>& longs, const std::vector<double>& doubles,
          const std::vector<std::string>& texts)
{
    ASSERT_EQ(stream->Reset(), S_OK);
    for (LONG value : longs) ASSERT_EQ(stream->WriteLong(value), S_OK);
    for (double value : doubles) ASSERT_EQ(stream->WriteDouble(value), S_OK);
    for (const std::string& value : texts) ASSERT_EQ(stream->WriteString(platform::BStr(value).Get()), S_OK);
}

// A record whose stream lists differ from any a test reads.
CalcConfigRecord Held()
{
    CalcConfigRecord record;
    record.StreamLongs = {9};
    record.StreamDoubles = {9.5};
    record.StreamTexts = {"held"};
    record.Item2 = 4;
    return record;
}

TEST(PnCalcConfigRecord, StartsWithTheDefaultsOfItsTable)
{
    const CalcConfigRecord record;
    EXPECT_EQ(record.Options, (std::array<LONG, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(record.ListCount, 3);
    EXPECT_EQ(record.Real2, 1.0);
    EXPECT_EQ(record.Item1, 1);
    EXPECT_EQ(record.Item3, 1);
    EXPECT_EQ(record.LimitSlenderness, 150.0);
    EXPECT_EQ(record.Item2, 0);
    EXPECT_EQ(record.Item13, 1);
    EXPECT_EQ(record.Item4, 0);
    EXPECT_EQ(record.Points, modulecore::CalcPointsSettings{});
    EXPECT_EQ(record.Item14, 0);
    EXPECT_EQ(record.PairA, 0);
    EXPECT_EQ(record.PairB, 0);
    EXPECT_TRUE(record.StreamLongs.empty());
    EXPECT_TRUE(record.StreamDoubles.empty());
    EXPECT_TRUE(record.StreamTexts.empty());
    EXPECT_TRUE(record.GroupEntries.empty());
}

// The long 1 only into an empty list: two OKs leave one long, and a list the host filled stays.
TEST(PnCalcConfigRecord, ConfirmingAppendsTheLongOneOnlyToAnEmptyList)
{
    CalcConfigRecord record;
    woodpol::ConfirmEdit(record);
    woodpol::ConfirmEdit(record);
    EXPECT_EQ(record.StreamLongs, std::vector<LONG>{1});
    record.StreamLongs = {7, 0};
    woodpol::ConfirmEdit(record);
    EXPECT_EQ(record.StreamLongs, (std::vector<LONG>{7, 0}));
}

TEST(PnConfigStream, EveryValueOfTheThreeChannelsIsRead)
{
    const ComPtr<HostDataStream> stream = NewStream();
    Fill(stream.Get(), {3, -4, 0}, {2.5}, {"a", ""});
    stream->Seek(STREAM_CHANNEL_LONGS, 2);  // a read starts from the channels' start
    CalcConfigRecord record = Held();
    ASSERT_EQ(woodpol::ReadConfigStream(stream.Get(), record), 1);
    EXPECT_EQ(record.StreamLongs, (std::vector<LONG>{3, -4, 0}));
    EXPECT_EQ(record.StreamDoubles, std::vector<double>{2.5});
    EXPECT_EQ(record.StreamTexts, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(record.Item2, 4);  // the rest of the record is not the stream's

    Fill(stream.Get(), {}, {}, {});
    ASSERT_EQ(woodpol::ReadConfigStream(stream.Get(), record), 1);
    EXPECT_EQ(record, CalcConfigRecord{.Item2 = 4});
}

// A stream that fails part-way (a count, a value of any channel) leaves the record as it was.
TEST(PnConfigStream, ACutStreamLeavesTheRecordUnchanged)
{
    const int failures[][2] = {{DataStream::SlotGetCount, 1}, {DataStream::SlotGetCount, 3},
                               {DataStream::SlotReadLong, 2},  {DataStream::SlotReadDouble, 1},
                               {DataStream::SlotReadString, 2}, {DataStream::SlotSeek, 1}};
    for (const auto& [slot, nth] : failures) {
        const ComPtr<HostDataStream> stream = NewStream();
        Fill(stream.Get(), {3, -4}, {2.5}, {"a", "b"});
        Host(stream).Log().FailCall(slot, nth, E_FAIL);
        CalcConfigRecord record = Held();
        EXPECT_EQ(woodpol::ReadConfigStream(stream.Get(), record), 0) << slot << " " << nth;
        EXPECT_EQ(record, Held()) << slot << " " << nth;
    }
    CalcConfigRecord record = Held();
    EXPECT_EQ(woodpol::ReadConfigStream(nullptr, record), 0);
    EXPECT_EQ(record, Held());
}

// A failed write ends its own list; the next lists are still written, and the write says it failed.
TEST(PnConfigStream, AFailedWriteEndsItsListOnly)
{
    CalcConfigRecord record;
    record.StreamLongs = {1, 2, 3};
    record.StreamDoubles = {0.5, 0.25};
    record.StreamTexts = {"x"};
    const ComPtr<HostDataStream> stream = NewStream();
    EXPECT_TRUE(woodpol::WriteConfigStream(record, stream.Get()));
    CalcConfigRecord back;
    ASSERT_EQ(woodpol::ReadConfigStream(stream.Get(), back), 1);
    EXPECT_EQ(back, record);

    const ComPtr<HostDataStream> failing = NewStream();
    Host(failing).Log().FailCall(DataStream::SlotWriteLong, 2, E_FAIL);
    EXPECT_FALSE(woodpol::WriteConfigStream(record, failing.Get()));
    ASSERT_EQ(woodpol::ReadConfigStream(failing.Get(), back), 1);
    EXPECT_EQ(back.StreamLongs, std::vector<LONG>{1});
    EXPECT_EQ(back.StreamDoubles, record.StreamDoubles);
    EXPECT_EQ(back.StreamTexts, record.StreamTexts);
}

class PnCalcConfigExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(platform::ComObject<CalcConfig>::Create(nullptr, config_.Out()), S_OK);
        stream_ = NewStream();
        CalcConfig::State& state = Host().Data();
        for (LONG i = 0; i < CalcConfig::kLongCount; ++i) state.longs[static_cast<std::size_t>(i)] = 101 + i;
        state.doubles = {80.0, 0.9};
        state.pointCount = 7;
        state.points = {0.25, 0.5};
        state.selectedGroup = 5;
        state.selectedPosition = 2;
        state.own = {.longs = {1}, .doubles = {2.5}};
        state.groups = {{5, {"A", "B"}}, {7, {"C"}}};
    }
    CalcConfig& Host() { return *static_cast<CalcConfig*>(config_.Get()); }

    ComPtr<HostCalcConfig> config_;
    ComPtr<HostDataStream> stream_;
};

TEST_F(PnCalcConfigExchange, TheRecordReadsEveryItemOfTheHost)
{
    CalcConfigRecord record;
    ASSERT_EQ(woodpol::ReadPnCalcConfig(config_.Get(), stream_.Get(), record), 1);
    EXPECT_EQ(record.Item1, 101);
    EXPECT_EQ(record.Item2, 102);
    EXPECT_EQ(record.Item3, 103);
    EXPECT_EQ(record.Item4, 104);
    EXPECT_EQ(record.Points.options, (std::array<LONG, 7>{105, 106, 107, 108, 109, 110, 111}));
    EXPECT_EQ(record.Points.absolutePositions, 112);
    EXPECT_EQ(record.Item13, 113);
    EXPECT_EQ(record.Item14, 114);
    EXPECT_EQ(record.Options, (std::array<LONG, 6>{115, 116, 117, 118, 119, 120}));
    EXPECT_EQ(record.ListCount, 7);
    EXPECT_EQ(record.LimitSlenderness, 80.0);  // the stream holds a long
    EXPECT_EQ(record.Real2, 0.9);
    EXPECT_EQ(record.Points.positions, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(record.PairA, 5);
    EXPECT_EQ(record.PairB, 2);
    EXPECT_EQ(record.StreamLongs, std::vector<LONG>{1});
    EXPECT_EQ(record.StreamDoubles, std::vector<double>{2.5});
    EXPECT_EQ(record.GroupEntries,
              (std::vector<codefw::CalcConfigEntry>{{5, 1, "A"}, {5, 1, "B"}, {7, 1, "C"}}));

    // The host's order: the items, the selection, the list count, real 1 before real 2, the point
    // count, the stream, the points, then the groups.
    std::vector<int> slots;
    for (int i = 0; i < 20; ++i) slots.push_back(CalcConfig::SlotGetLong);
    for (int slot : {CalcConfig::SlotGetSelection, CalcConfig::SlotGetPointCount, CalcConfig::SlotGetDouble,
                     CalcConfig::SlotGetDouble, CalcConfig::SlotGetPointListCount, CalcConfig::SlotGetModuleData,
                     CalcConfig::SlotGetPoint, CalcConfig::SlotGetPoint, CalcConfig::SlotGetGroupCount})
        slots.push_back(slot);
    Host().Log().StartLogging();
    Host().Log().Clear();
    ASSERT_EQ(woodpol::ReadPnCalcConfig(config_.Get(), stream_.Get(), record), 1);
    std::vector<int> seen;
    for (const host::Call& call : Host().Log().Calls()) seen.push_back(call.slot);
    ASSERT_GE(seen.size(), slots.size());
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(slots.size())), slots);
    EXPECT_EQ(Host().Log().ArgsOf(CalcConfig::SlotGetDouble), (std::vector<std::string>{"1", "2"}));
}

// A stream without longs was never confirmed: the limit slenderness stays 150.0, whatever real
// item 1 the host gives.
TEST_F(PnCalcConfigExchange, WithoutStreamLongsTheLimitSlendernessStaysAtItsDefault)
{
    Host().Data().own = {.longs = {}, .doubles = {2.5}};
    CalcConfigRecord record;
    ASSERT_EQ(woodpol::ReadPnCalcConfig(config_.Get(), stream_.Get(), record), 1);
    EXPECT_EQ(record.LimitSlenderness, 150.0);
}

TEST_F(PnCalcConfigExchange, AFailedReadLeavesTheRecordUnchanged)
{
    const int failures[][2] = {{CalcConfig::SlotGetLong, 2},       {CalcConfig::SlotGetSelection, 1},
                               {CalcConfig::SlotGetPointCount, 1}, {CalcConfig::SlotGetDouble, 2},
                               {CalcConfig::SlotGetModuleData, 1}, {CalcConfig::SlotGetPoint, 2},
                               {CalcConfig::SlotGetGroupId, 2},    {CalcConfig::SlotGetEntryText, 3}};
    for (const auto& [slot, nth] : failures) {
        Host().Log().ClearFaults();
        Host().Log().Clear();
        Host().Log().FailCall(slot, nth, E_FAIL);
        CalcConfigRecord record = Held();
        EXPECT_EQ(woodpol::ReadPnCalcConfig(config_.Get(), stream_.Get(), record), 0) << slot;
        EXPECT_EQ(record, Held()) << slot;
    }
}

TEST_F(PnCalcConfigExchange, TheRecordIsWrittenBackInTheHostsOrder)
{
    CalcConfigRecord record;
    ASSERT_EQ(woodpol::ReadPnCalcConfig(config_.Get(), stream_.Get(), record), 1);
    record.Item2 = 0;
    record.LimitSlenderness = 120.0;
    record.Real2 = 0.8;
    record.ListCount = 4;
    record.PairA = 7;
    record.PairB = 1;
    record.Points.positions = {0.1};
    record.StreamDoubles = {1.5, 3.0};
    Host().Log().StartLogging();
    Host().Log().Clear();
    ASSERT_EQ(woodpol::WritePnCalcConfig(record, config_.Get(), stream_.Get()), 1);

    std::vector<int> slots;
    for (int i = 0; i < 20; ++i) slots.push_back(CalcConfig::SlotPutLong);
    for (int slot : {CalcConfig::SlotPutPointCount, CalcConfig::SlotPutDouble, CalcConfig::SlotPutDouble,
                     CalcConfig::SlotPutSelection, CalcConfig::SlotClearPoints, CalcConfig::SlotAppendPoint,
                     CalcConfig::SlotPutModuleData})
        slots.push_back(slot);
    std::vector<int> seen;
    for (const host::Call& call : Host().Log().Calls()) seen.push_back(call.slot);
    EXPECT_EQ(seen, slots);
    EXPECT_EQ(Host().Log().ArgsOf(CalcConfig::SlotPutDouble), (std::vector<std::string>{"1, 120", "2, 0.8"}));
    const CalcConfig::State& state = Host().Data();
    EXPECT_EQ(state.longs[1], 0);  // item 2
    EXPECT_EQ(state.pointCount, 4);
    EXPECT_EQ(state.points, std::vector<double>{0.1});
    EXPECT_EQ(state.own.longs, std::vector<LONG>{1});
    EXPECT_EQ(state.own.doubles, (std::vector<double>{1.5, 3.0}));
}

// A failed call before the stream is handed over: the host does not take it.
TEST_F(PnCalcConfigExchange, AFailedWriteHandsNoStream)
{
    const CalcConfigRecord record;
    for (int slot : {CalcConfig::SlotPutLong, CalcConfig::SlotPutDouble, CalcConfig::SlotClearPoints}) {
        Host().Log().ClearFaults();
        Host().Log().Clear();
        Host().Log().FailCall(slot, 1, E_FAIL);
        EXPECT_EQ(woodpol::WritePnCalcConfig(record, config_.Get(), stream_.Get()), 0) << slot;
        EXPECT_EQ(Host().Log().CountOf(CalcConfig::SlotPutModuleData), 0) << slot;
    }
    Host().Log().ClearFaults();
    EXPECT_EQ(woodpol::WritePnCalcConfig(record, config_.Get(), stream_.Get()), 1);
}

// What the dialog of the test saw and what it does: it cancels, after setting the limit
// slenderness, or confirms.
struct DialogPlay {
    double seenLimit = 0.0;
    double setLimit = 0.0;
    bool confirm = false;
    int runs = 0;
};
DialogPlay g_play;

INT_PTR PlayDialog(HWND, CalcConfigRecord& record, codefw::ModuleContext&)
{
    ++g_play.runs;
    g_play.seenLimit = record.LimitSlenderness;
    record.LimitSlenderness = g_play.setLimit;
    if (!g_play.confirm) return 2;  // cancelled
    woodpol::ConfirmEdit(record);
    return 1;
}

// A stream without longs opens the dialog with 150.0 whatever real item 1 is; the value the dialog
// leaves is written back, cancelled or not, and two confirmations leave one long in the stream.
TEST_F(PnCalcConfigExchange, TheDialogsRecordIsWrittenBackWhateverItsEnd)
{
    codefw::ModuleContext context;
    Host().Data().own = {};
    g_play = {.seenLimit = 0.0, .setLimit = 120.0, .confirm = false, .runs = 0};
    EXPECT_EQ(woodpol::EditPnCalcConfig(&PlayDialog, HWND{}, config_.Get(), stream_.Get(), context), 1);
    EXPECT_EQ(g_play.seenLimit, 150.0);
    EXPECT_EQ(Host().Data().doubles[0], 120.0);
    EXPECT_TRUE(Host().Data().own.longs.empty());

    g_play.confirm = true;
    g_play.setLimit = 110.0;
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(woodpol::EditPnCalcConfig(&PlayDialog, HWND{}, config_.Get(), stream_.Get(), context), 1);
    EXPECT_EQ(g_play.seenLimit, 110.0);  // the second run: the stream holds the long 1 now
    EXPECT_EQ(Host().Data().own.longs, std::vector<LONG>{1});
    EXPECT_EQ(Host().Data().doubles[0], 110.0);

    // A failed read runs no dialog and writes nothing.
    Host().Log().FailCall(CalcConfig::SlotGetSelection, 1, E_FAIL);
    EXPECT_EQ(woodpol::EditPnCalcConfig(&PlayDialog, HWND{}, config_.Get(), stream_.Get(), context), 0);
    EXPECT_EQ(g_play.runs, 3);
    EXPECT_EQ(Host().Log().CountOf(CalcConfig::SlotPutLong), 0);
}

}  // namespace

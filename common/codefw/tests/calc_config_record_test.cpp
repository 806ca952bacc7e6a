// The calculation configuration record: its defaults, and its exchange with a host configuration
// object of the test that logs every call and can fail any of them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/codefw/calc_config_record.h"
#include "common/codefw/co_norm_code_service_config.h"
#include "common/codefw/testing/calc_config_test_table.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

using codefw::CalcConfigRecord;
using R = CalcConfigRecord;
constexpr const codefw::CalcConfigTable& kTable = codefwtest::kTwoAndTwoCalcConfig;

// Plays the host configuration object. Each slot except 21 goes through log.Serve, which gets the
// slot number, the effect as a lambda and the arguments to record, so a test can look up or fail a
// call by its slot. Getters record only their inputs. Host item numbers start at 1, while the
// vectors here start at 0.
class FakeCalcConfig : public platform::ComClass<HostCalcConfig> {
public:
    using Interface = HostCalcConfig;

    // Keyed by host item number; operator[] in the getters gives 0 for an item that was not set
    // and adds it to the map.
    std::map<LONG, LONG> longs;
    std::map<LONG, double> doubles;
    // Differs from the record's default of 3, so a read that took effect can be told from one that
    // did not.
    SHORT pointCount = 5;
    std::vector<double> points;
    LONG group = 0, position = 0;
    std::vector<LONG> ownLongs;
    std::vector<double> ownDoubles;
    std::map<LONG, std::vector<std::string>> entries;  // by group id
    host::CallLog log;

    HRESULT PutLong(LONG i, LONG v) override
    {
        return log.Serve(
            7, [&] { return longs[i] = v, S_OK; }, i, v);
    }
    HRESULT GetLong(LONG i, LONG* v) override
    {
        return log.Serve(
            8, [&] { return *v = longs[i], S_OK; }, i);
    }
    HRESULT PutPointCount(SHORT c) override
    {
        return log.Serve(
            9, [&] { return pointCount = c, S_OK; }, c);
    }
    HRESULT GetPointCount(SHORT* c) override
    {
        return log.Serve(10, [&] { return *c = pointCount, S_OK; });
    }
    HRESULT PutDouble(LONG i, double v) override
    {
        return log.Serve(
            11, [&] { return doubles[i] = v, S_OK; }, i, v);
    }
    HRESULT GetDouble(LONG i, double* v) override
    {
        return log.Serve(
            12, [&] { return *v = doubles[i], S_OK; }, i);
    }
    HRESULT ClearPoints() override
    {
        return log.Serve(13, [&] { return points.clear(), S_OK; });
    }
    HRESULT GetPointListCount(LONG* c) override
    {
        return log.Serve(14, [&] { return *c = static_cast<LONG>(points.size()), S_OK; });
    }
    HRESULT AppendPoint(double p) override
    {
        return log.Serve(
            15, [&] { return points.push_back(p), S_OK; }, p);
    }
    HRESULT GetPoint(LONG i, double* p) override
    {
        // Item 1 is points[0]. at() throws for a number out of range instead of reading beyond the
        // vector.
        return log.Serve(
            16, [&] { return *p = points.at(static_cast<std::size_t>(i - 1)), S_OK; }, i);
    }
    HRESULT PutSelection(LONG g, LONG p) override
    {
        return log.Serve(
            17, [&] { return group = g, position = p, S_OK; }, g, p);
    }
    HRESULT GetSelection(LONG* g, LONG* p) override
    {
        return log.Serve(18, [&] { return *g = group, *p = position, S_OK; });
    }
    HRESULT PutModuleData(HostDataStream* stream) override
    {
        // No argument is logged for the stream; its content is compared through ownLongs and
        // ownDoubles.
        return log.Serve(19, [&] { return TakeOwnData(stream); });
    }
    HRESULT GetModuleData(HostDataStream* stream) override
    {
        return log.Serve(20, [&] { return GiveOwnData(stream); });
    }
    HRESULT Reserved21() override { return E_NOTIMPL; }
    HRESULT GetGroupCount(LONG* c) override
    {
        return log.Serve(22, [&] { return *c = static_cast<LONG>(entries.size()), S_OK; });
    }
    HRESULT GetGroupId(LONG i, LONG* g) override
    {
        // The map is sorted, so with SetUp's groups number 1 gives id 7 and number 2 gives 9. The
        // number must lie between 1 and the group count, or next walks out of the map.
        return log.Serve(
            23, [&] { return *g = std::next(entries.begin(), i - 1)->first, S_OK; }, i);
    }
    HRESULT GetEntryCount(LONG g, LONG* c) override
    {
        // Takes the group's id, as GetGroupId returned it, not its number; an unknown id makes
        // at() throw.
        return log.Serve(
            24, [&] { return *c = static_cast<LONG>(entries.at(g).size()), S_OK; }, g);
    }
    HRESULT GetEntryText(LONG g, LONG k, BSTR* t) override
    {
        // k counts from 1 within the group. The string is newly allocated, and by COM rules the
        // caller frees it.
        return log.Serve(
            25, [&] { return *t = platform::AllocBstr(entries.at(g).at(k - 1)), S_OK; }, g, k);
    }

private:
    HRESULT GiveOwnData(HostDataStream* stream)
    {
        // The tests use one stream for reads and writes, so what an earlier exchange left must go
        // before the numbers are written.
        stream->Reset();
        for (LONG v : ownLongs)
            stream->WriteLong(v);
        for (double v : ownDoubles)
            stream->WriteDouble(v);
        return S_OK;
    }
    // Replaces the stored numbers with what the stream holds. The counts bound the loops, and the
    // seeks make the reading start at the first number wherever the writer left the channel.
    HRESULT TakeOwnData(HostDataStream* stream)
    {
        ownLongs.clear();
        ownDoubles.clear();
        LONG count = 0;
        stream->GetCount(STREAM_CHANNEL_LONGS, &count);
        stream->Seek(STREAM_CHANNEL_LONGS, 0);
        // emplace_back() adds a zero and returns a reference to it, which ReadLong then fills in
        // place.
        for (LONG i = 0; i < count; ++i)
            stream->ReadLong(&ownLongs.emplace_back());
        stream->GetCount(STREAM_CHANNEL_DOUBLES, &count);
        stream->Seek(STREAM_CHANNEL_DOUBLES, 0);
        for (LONG i = 0; i < count; ++i)
            stream->ReadDouble(&ownDoubles.emplace_back());
        return S_OK;
    }
};

class CalcConfigTest : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        config_ = host::CreateHostObject<FakeCalcConfig>();
        stream_ = host::CreateHostObject<host::DataStream>();
        // Long item n holds 100 + n, so a field's value tells which item it came from. Item 2 is
        // set as well, which lets a test see that it is not overwritten.
        for (LONG i = 1; i <= 20; ++i)
            config_->longs[i] = 100 + i;
        config_->doubles = {{1, 300.0}, {2, 0.9}};
        config_->points = {0.25, 0.5};
        config_->group = 7;
        config_->position = 2;
        // One long and one double more than kTable has fields for.
        config_->ownLongs = {1, 2, 3};
        config_->ownDoubles = {4.5, 5.5, 6.5};
        // Three entries in two groups whose ids, 7 and 9, differ from their numbers 1 and 2.
        config_->entries = {{7, {"a", "b"}}, {9, {"c"}}};
    }

    platform::ComPtr<FakeCalcConfig> config_;
    platform::ComPtr<host::DataStream> stream_;
};

TEST(CalcConfigRecordTest, Defaults)
{
    const CalcConfigRecord r(kTable);
    for (LONG option : r.options15to20)
        EXPECT_EQ(option, 1);
    EXPECT_EQ(r.pointCount, 3);
    EXPECT_EQ(r.value2, 1.0);
    EXPECT_EQ(r.value1, 125.0);  // the table's
    EXPECT_EQ(r.option1, 1);
    EXPECT_EQ(r.option3, 1);
    EXPECT_EQ(r.option13, 1);
    EXPECT_EQ(r.option4, 0);
    EXPECT_EQ(r.option14, 0);
    EXPECT_EQ(r.ownLong0, 0);
    EXPECT_EQ(r.ownLong1, 0);
    EXPECT_EQ(r.ownDouble0, 0.0);
    EXPECT_EQ(r.ownDouble1, 0.0);
    for (LONG option : r.points.options)
        EXPECT_EQ(option, 0);
    EXPECT_EQ(r.points.absolutePositions, 0);
    EXPECT_TRUE(r.points.positions.empty());
    EXPECT_EQ(r.selectedGroup, 0);
    EXPECT_EQ(r.selectedPosition, 0);
    EXPECT_TRUE(r.entries.empty());
}

// Clear is not a full reset: the positions stay, so code that wants no points must empty that list
// too.
TEST(CalcConfigRecordTest, ClearZeroesThePointLongsOnly)
{
    codefw::CalcPointsSettings points;
    points.options.fill(1);
    points.absolutePositions = 1;
    points.positions = {0.5};
    points.Clear();
    for (LONG option : points.options)
        EXPECT_EQ(option, 0);
    EXPECT_EQ(points.absolutePositions, 0);
    EXPECT_EQ(points.positions, std::vector<double>{0.5});
}

TEST_F(CalcConfigTest, ReadsEveryFieldInTheHostsOrder)
{
    CalcConfigRecord r(kTable);
    ASSERT_EQ(codefw::ReadCalcConfig(kTable, config_.Get(), stream_.Get(), r), 1);
    EXPECT_EQ(r.option1, 101);
    EXPECT_EQ(r.option3, 103);
    EXPECT_EQ(r.option4, 104);
    // options[k] is long item 5 + k, up to item 11 for options[6]; items 12 to 14 are the single
    // fields, and options15to20[k] is item 15 + k.
    EXPECT_EQ(r.points.options[0], 105);
    EXPECT_EQ(r.points.options[6], 111);
    EXPECT_EQ(r.points.absolutePositions, 112);
    EXPECT_EQ(r.option13, 113);
    EXPECT_EQ(r.option14, 114);
    EXPECT_EQ(r.options15to20[0], 115);
    EXPECT_EQ(r.options15to20[5], 120);
    EXPECT_EQ(r.selectedGroup, 7);
    EXPECT_EQ(r.selectedPosition, 2);
    EXPECT_EQ(r.pointCount, 5);
    EXPECT_EQ(r.value2, 0.9);
    EXPECT_EQ(r.value1, 300.0);
    EXPECT_EQ(r.points.positions, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(r.ownLong0, 1);
    EXPECT_EQ(r.ownLong1, 2);  // the third is skipped
    EXPECT_EQ(r.ownDouble0, 4.5);
    EXPECT_EQ(r.ownDouble1, 5.5);
    // The groups are flattened into one list, with the number starting again at 1 in the second
    // group: (7, 1, a), (7, 2, b), (9, 1, c).
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries[1].group, 7);
    EXPECT_EQ(r.entries[1].number, 2);
    EXPECT_EQ(r.entries[1].text, "b");
    EXPECT_EQ(r.entries[2].group, 9);
    EXPECT_EQ(r.entries[2].number, 1);
    EXPECT_EQ(r.entries[2].text, "c");
    // Longs 1, 3, 4, 5 to 20: never 2.
    EXPECT_EQ(config_->log.ArgsOf(8).front(), "1");
    EXPECT_EQ(config_->log.ArgsOf(8)[1], "3");
    EXPECT_EQ(config_->log.CountOf(8), 19);
}

// An empty stream is not an error: the read returns 1 and the fields keep their start values.
TEST_F(CalcConfigTest, NoOwnDataLeavesTheOwnValuesAtTheirDefaults)
{
    config_->ownLongs.clear();
    config_->ownDoubles.clear();
    CalcConfigRecord r(kTable);
    ASSERT_EQ(codefw::ReadCalcConfig(kTable, config_.Get(), stream_.Get(), r), 1);
    EXPECT_EQ(r.ownLong0, 0);
    EXPECT_EQ(r.ownLong1, 0);
    EXPECT_EQ(r.ownDouble0, 0.0);
}

TEST_F(CalcConfigTest, TheFirstFailedHostCallStopsTheRead)
{
    // The slots a read uses; 7, 9, 11, 13, 15, 17 and 19 belong to the write. The fault is set on
    // the first call of the slot, and the failing call must be the last one logged.
    for (int slot : {8, 10, 12, 14, 16, 18, 20, 22, 23, 24, 25}) {
        config_->log.Clear();
        config_->log.ClearFaults();
        config_->log.FailCall(slot, 1, E_FAIL);
        CalcConfigRecord r(kTable);
        EXPECT_EQ(codefw::ReadCalcConfig(kTable, config_.Get(), stream_.Get(), r), 0) << slot;
        const auto& calls = config_->log.Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().slot, slot);
    }
    // The point count fails before anything of the points or the entries is read.
    config_->log.Clear();
    config_->log.ClearFaults();
    config_->log.FailCall(10, 1, E_FAIL);
    CalcConfigRecord r(kTable);
    EXPECT_EQ(codefw::ReadCalcConfig(kTable, config_.Get(), stream_.Get(), r), 0);
    EXPECT_EQ(r.pointCount, 3);
    EXPECT_TRUE(r.points.positions.empty());
    EXPECT_EQ(codefw::ReadCalcConfig(kTable, nullptr, stream_.Get(), r), 0);
    EXPECT_EQ(codefw::ReadCalcConfig(kTable, config_.Get(), nullptr, r), 0);
}

TEST_F(CalcConfigTest, WritesBackWhatItRead)
{
    CalcConfigRecord r(kTable);
    ASSERT_EQ(codefw::ReadCalcConfig(kTable, config_.Get(), stream_.Get(), r), 1);
    // Changes fields of several kinds, so the checks below tell written values from ones that were
    // there already; untouched fields must go back as read.
    r.option4 = 0;
    r.points.positions = {0.1, 0.2, 0.3};
    r.selectedPosition = 1;
    r.ownLong1 = 9;
    // Drops the calls of the read, which would otherwise appear in the order below.
    config_->log.Clear();
    ASSERT_EQ(codefw::WriteCalcConfig(kTable, r, config_.Get(), stream_.Get()), 1);
    EXPECT_EQ(config_->longs[4], 0);
    EXPECT_EQ(config_->longs[2], 102);  // never written
    EXPECT_EQ(config_->longs[20], 120);
    EXPECT_EQ(config_->pointCount, 5);
    EXPECT_EQ(config_->doubles[2], 0.9);
    EXPECT_EQ(config_->group, 7);
    EXPECT_EQ(config_->position, 1);
    // Exactly the new three: the points are cleared in slot 13 before the first is appended, or
    // 0.25 and 0.5 would stand in front.
    EXPECT_EQ(config_->points, (std::vector<double>{0.1, 0.2, 0.3}));
    // The host's third long, 3, is gone, since the write sends just the table's fields.
    EXPECT_EQ(config_->ownLongs, (std::vector<LONG>{1, 9}));
    EXPECT_EQ(config_->ownDoubles, (std::vector<double>{4.5, 5.5}));
    // Longs, point count, doubles, selection, points, own data: the host's order.
    std::vector<int> order;
    // Repeats of a slot in a row count once: the 19 calls for the longs become one 7.
    for (const host::Call& call : config_->log.Calls())
        if (order.empty() || order.back() != call.slot) order.push_back(call.slot);
    EXPECT_EQ(order, (std::vector<int>{7, 9, 11, 17, 13, 15, 19}));
}

TEST_F(CalcConfigTest, AFailedWriteStopsAndKeepsWhatWasWritten)
{
    const CalcConfigRecord r(kTable);
    // Slot 11 comes after the longs and the point count and before the selection, so the failure
    // falls in the middle; nothing is rolled back.
    config_->log.FailCall(11, 1, E_FAIL);
    EXPECT_EQ(codefw::WriteCalcConfig(kTable, r, config_.Get(), stream_.Get()), 0);
    EXPECT_EQ(config_->longs[1], 1);   // written before
    EXPECT_EQ(config_->pointCount, 3);  // written before
    EXPECT_EQ(config_->group, 7);      // not reached
    EXPECT_EQ(config_->log.CountOf(19), 0);
}

// The own data follows the module's table, not a fixed layout: here a double, then a long.
TEST_F(CalcConfigTest, OwnDataGoesWhereTheTablePutsIt)
{
    constexpr modulecore::RecordField<R> kDoubleThenLong[] = {
        modulecore::Field<R, &R::ownDouble1>(),
        modulecore::Field<R, &R::ownLong1>(),
    };
    const codefw::CalcConfigTable table{.value1 = -1.0, .ownData = kDoubleThenLong};
    CalcConfigRecord r(table);
    EXPECT_EQ(r.value1, -1.0);
    ASSERT_EQ(codefw::ReadCalcConfig(table, config_.Get(), stream_.Get(), r), 1);
    // The channels are counted apart: the table's only long field takes the host's first long, 1,
    // and its only double field the first double, 4.5. The other two fields keep 0.
    EXPECT_EQ(r.ownLong0, 0);
    EXPECT_EQ(r.ownLong1, 1);
    EXPECT_EQ(r.ownDouble0, 0.0);
    EXPECT_EQ(r.ownDouble1, 4.5);
    r.ownLong1 = 8;
    r.ownDouble1 = 2.5;
    ASSERT_EQ(codefw::WriteCalcConfig(table, r, config_.Get(), stream_.Get()), 1);
    EXPECT_EQ(config_->ownLongs, std::vector<LONG>{8});
    EXPECT_EQ(config_->ownDoubles, std::vector<double>{2.5});
}

// A table without own data reads none and hands back an empty stream.
TEST_F(CalcConfigTest, NoOwnDataInTheTableExchangesNone)
{
    const codefw::CalcConfigTable table{};
    CalcConfigRecord r(table);
    // 6 is neither the start value nor the host's 1, so it shows that the read left the field
    // alone.
    r.ownLong0 = 6;
    ASSERT_EQ(codefw::ReadCalcConfig(table, config_.Get(), stream_.Get(), r), 1);
    EXPECT_EQ(r.ownLong0, 6);
    EXPECT_EQ(r.ownDouble0, 0.0);
    ASSERT_EQ(codefw::WriteCalcConfig(table, r, config_.Get(), stream_.Get()), 1);
    // The call is still made, and its empty stream wipes the numbers the host had stored.
    EXPECT_EQ(config_->log.CountOf(19), 1);
    EXPECT_TRUE(config_->ownLongs.empty());
    EXPECT_TRUE(config_->ownDoubles.empty());
}

}  // namespace

namespace {

// A made-up module whose own data is four longs and three doubles with start values of its own,
// and whose double item 1 stays with the module.
constexpr modulecore::RecordField<R> kFourAndThree[] = {
    modulecore::Field<R, &R::ownLong0>(),   modulecore::Field<R, &R::ownLong1>(),
    modulecore::Field<R, &R::ownLong2>(),   modulecore::Field<R, &R::ownLong3>(),
    modulecore::Field<R, &R::ownDouble0>(), modulecore::Field<R, &R::ownDouble1>(),
    modulecore::Field<R, &R::ownDouble2>(),
};
// The starts are given per channel in field order: ownLongStarts[2] is for ownLong2. longBeyond
// and doubleBeyond answer for items outside the table, and exchangesValue1 = false keeps double
// item 1 out of both read and write.
constexpr codefw::CalcConfigTable kFourAndThreeTable{.value1 = 7.0,
                                                     .exchangesValue1 = false,
                                                     .ownData = kFourAndThree,
                                                     .ownLongStarts = {3, 0, 5, 2},
                                                     .ownDoubleStarts = {11.5, 0.0, -2.0},
                                                     .longBeyond = 9,
                                                     .doubleBeyond = 0.25};

TEST(CalcConfigRecordTest, ANewRecordTakesTheTablesStartValues)
{
    const CalcConfigRecord r(kFourAndThreeTable);
    EXPECT_EQ(r.ownLong0, 3);
    EXPECT_EQ(r.ownLong2, 5);
    EXPECT_EQ(r.ownLong3, 2);
    EXPECT_EQ(r.ownDouble0, 11.5);
    EXPECT_EQ(r.ownDouble2, -2.0);
    EXPECT_EQ(r.value1, 7.0);
}

// Item k of a channel is the table's k-th own field of that channel; beyond them the table's
// value for items it has not.
TEST(CalcConfigRecordTest, OwnItemStartsFollowTheTable)
{
    // Items count from 0, so item 4 is the first beyond the four longs; -1 counts as beyond too
    // and gives 9, not a read before the array.
    EXPECT_EQ(codefw::OwnLongStart(kFourAndThreeTable, 0), 3);
    EXPECT_EQ(codefw::OwnLongStart(kFourAndThreeTable, 2), 5);
    EXPECT_EQ(codefw::OwnLongStart(kFourAndThreeTable, 4), 9);
    EXPECT_EQ(codefw::OwnLongStart(kFourAndThreeTable, -1), 9);
    EXPECT_EQ(codefw::OwnDoubleStart(kFourAndThreeTable, 2), -2.0);
    EXPECT_EQ(codefw::OwnDoubleStart(kFourAndThreeTable, 3), 0.25);
    // Interleaved in the table, each channel in its own order: the second long is ownLong1.
    EXPECT_EQ(codefw::OwnLongStart(kTable, 1), 0);
    EXPECT_EQ(codefw::OwnDoubleStart(kTable, 2), 0.0);
    EXPECT_EQ(codefw::OwnLongStart(codefw::kNoCalcConfig, 0), 0);
}

TEST_F(CalcConfigTest, DoubleItemOneStaysWithAModuleThatKeepsIt)
{
    CalcConfigRecord r(kFourAndThreeTable);
    ASSERT_EQ(codefw::ReadCalcConfig(kFourAndThreeTable, config_.Get(), stream_.Get(), r), 1);
    EXPECT_EQ(r.value1, 7.0);
    EXPECT_EQ(r.value2, 0.9);
    EXPECT_EQ(config_->log.ArgsOf(12), (std::vector<std::string>{"2"}));
    EXPECT_EQ(r.ownLong2, 3);  // the host's third long
    EXPECT_EQ(r.ownLong3, 2);  // the host wrote three: the start value stays
    EXPECT_EQ(r.ownDouble2, 6.5);
    // Changed so that a write that sent it would replace the host's 300.
    r.value1 = 99.0;
    config_->log.Clear();
    ASSERT_EQ(codefw::WriteCalcConfig(kFourAndThreeTable, r, config_.Get(), stream_.Get()), 1);
    EXPECT_EQ(config_->doubles[1], 300.0);
    EXPECT_EQ(config_->log.CountOf(11), 1);
    // The write sends four longs though the host gave three: ownLong3 adds its start value 2.
    EXPECT_EQ(config_->ownLongs, (std::vector<LONG>{1, 2, 3, 2}));
    EXPECT_EQ(config_->ownDoubles, (std::vector<double>{4.5, 5.5, 6.5}));
}

}  // namespace

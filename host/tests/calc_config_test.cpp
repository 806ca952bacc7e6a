/*
 * Exercises the configuration object directly, through the calls a module makes, and compares the
 * results with its plain Data() record. Tests fill that record by hand and read it back through
 * the getters, or call the setters and look into the record. Module data travels through a
 * separate DataStream, in both directions. Indexes start at 1, and a refused call must leave the
 * caller's variables and the stored data as they were.
 */
#include "host/objects/calc_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/tests/host_test_support.h"

using host::CalcConfig;

namespace {

// The slot numbers the module calls by.
static_assert(CalcConfig::SlotPutLong == 7 && CalcConfig::SlotGetPoint == 16);
static_assert(CalcConfig::SlotGetModuleData == 20 && CalcConfig::SlotGetEntryText == 25);

class HostCalcConfigTest : public ::testing::Test {
protected:
    platform::ComPtr<CalcConfig> config_ = host::CreateHostObject<CalcConfig>();
    platform::ComPtr<host::DataStream> stream_ = host::CreateHostObject<host::DataStream>();
};

TEST_F(HostCalcConfigTest, IndexesOutsideTheirTablesAreRefused)
{
    // The 7s and the null text are markers: a refused getter that wrote anything would change
    // them, which the checks near the end would show.
    LONG l = 7;
    double d = 7.0;
    LONG group = 7;
    BSTR text = nullptr;
    config_->Data().points = {0.5};
    // One group with id 4 and one entry, so position 2, id 5 and entry 2 are each just outside
    // what exists.
    config_->Data().groups = {{4, {"a"}}};
    // 20 is the last long index and 21 the first one refused; 0 is refused as well because
    // counting starts at 1.
    EXPECT_EQ(config_->PutLong(20, 3), S_OK);
    EXPECT_EQ(config_->GetLong(20, &l), S_OK);
    EXPECT_EQ(l, 3);
    EXPECT_EQ(config_->PutLong(21, 1), E_INVALIDARG);
    EXPECT_EQ(config_->GetLong(0, &l), E_INVALIDARG);
    EXPECT_EQ(config_->PutDouble(3, 1.0), E_INVALIDARG);
    EXPECT_EQ(config_->GetDouble(0, &d), E_INVALIDARG);
    EXPECT_EQ(config_->GetPoint(2, &d), E_INVALIDARG);
    EXPECT_EQ(config_->GetPoint(0, &d), E_INVALIDARG);
    EXPECT_EQ(config_->GetGroupId(2, &group), E_INVALIDARG);
    // Two different misses: 5 is no group's id, while 4 is a known id whose entry 2 does not
    // exist.
    EXPECT_EQ(config_->GetEntryText(5, 1, &text), E_INVALIDARG);
    EXPECT_EQ(config_->GetEntryText(4, 2, &text), E_INVALIDARG);
    // Still the 3 read from index 20, so the refused read of index 0 did not touch it.
    EXPECT_EQ(l, 3);
    EXPECT_EQ(d, 7.0);
    EXPECT_EQ(group, 7);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(config_->GetLong(1, nullptr), E_POINTER);
    EXPECT_EQ(config_->GetModuleData(nullptr), E_POINTER);
    EXPECT_EQ(config_->Reserved21(), E_NOTIMPL);
}

TEST_F(HostCalcConfigTest, GroupsAnswerByIndexAndTheirEntriesById)
{
    // The ids 9 and 4 differ from the positions 1 and 2, so a mix-up of index and id cannot pass:
    // position 2 gives id 4, and id 9 gives the first group's two entries.
    config_->Data().groups = {{9, {"x", "y"}}, {4, {"z"}}};
    LONG count = 0, group = 0;
    ASSERT_EQ(config_->GetGroupCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(config_->GetGroupId(2, &group), S_OK);
    EXPECT_EQ(group, 4);
    ASSERT_EQ(config_->GetEntryCount(9, &count), S_OK);
    EXPECT_EQ(count, 2);
    BSTR text = nullptr;
    ASSERT_EQ(config_->GetEntryText(9, 2, &text), S_OK);
    EXPECT_EQ(hosttest::TakeText(text), "y");
}

TEST_F(HostCalcConfigTest, ModuleDataGoesOutAsTheStreamAndComesBackWhole)
{
    config_->Data().own = {{1, 2}, {3.5}};
    stream_->WriteLong(99);  // rewritten, not appended to
    ASSERT_EQ(config_->GetModuleData(stream_.Get()), S_OK);
    LONG longs = 0, doubles = 0;
    stream_->GetCount(STREAM_CHANNEL_LONGS, &longs);
    stream_->GetCount(STREAM_CHANNEL_DOUBLES, &doubles);
    // Two longs, not three: the 99 written beforehand is gone.
    EXPECT_EQ(longs, 2);
    EXPECT_EQ(doubles, 1);

    stream_->Reset();
    stream_->WriteLong(5);
    stream_->WriteDouble(0.25);
    stream_->WriteDouble(0.5);
    LONG skipped = 0;
    stream_->ReadLong(&skipped);  // the whole channel counts, wherever its read position is
    ASSERT_EQ(config_->PutModuleData(stream_.Get()), S_OK);
    // The stream's content replaces the earlier {1, 2} and {3.5} instead of being added to them.
    EXPECT_EQ(config_->Data().own.longs, std::vector<LONG>{5});
    EXPECT_EQ(config_->Data().own.doubles, (std::vector<double>{0.25, 0.5}));
}

TEST_F(HostCalcConfigTest, AnInjectedFailureIsLoggedAndChangesNothing)
{
    // No StartLogging is needed here: with a fault set, the calls are logged, as the last check
    // relies on.
    config_->Log().FailCall(CalcConfig::SlotAppendPoint, 2, E_FAIL);
    EXPECT_EQ(config_->AppendPoint(0.1), S_OK);
    EXPECT_EQ(config_->AppendPoint(0.2), E_FAIL);
    EXPECT_EQ(config_->AppendPoint(0.3), S_OK);
    // The refused 0.2 is absent from the points but present in the log, so the log shows attempts
    // and not effects.
    EXPECT_EQ(config_->Data().points, (std::vector<double>{0.1, 0.3}));
    EXPECT_EQ(config_->Log().ArgsOf(CalcConfig::SlotAppendPoint), (std::vector<std::string>{"0.1", "0.2", "0.3"}));
}

}  // namespace

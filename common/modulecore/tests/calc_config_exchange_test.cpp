/*
 * Tests how longs and points travel between a module's own record and the host's CalcConfig
 * object. A table pairs host indexes with record fields, and one table serves both directions. The
 * tests set the host object's data directly, run the exchange, then look at the record, the data
 * and the log of calls received. Failures are injected by the number of the call, which shows
 * where an exchange stops.
 */
#include "common/modulecore/calc_config_exchange.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/modulecore/calc_points_settings.h"
#include "host/objects/calc_config.h"
#include "host/objects/call_log.h"
#include "host/objects/host_object.h"

namespace {

using host::CalcConfig;
using modulecore::CalcPointsSettings;

// A small record with a long of its own beside nested settings, so the table needs a direct
// member, a nested member and an array element.
struct Config {
    LONG first = 0;
    CalcPointsSettings points;

    bool operator==(const Config&) const = default;
};

using C = Config;
using P = CalcPointsSettings;

// Turns a path of member pointers and array indexes into a field: F<&C::points, &P::options, 0>
// stands for points.options[0].
template <auto... Path>
constexpr modulecore::RecordField<C> F = modulecore::Field<C, Path...>();

// Out of index order on purpose: the table gives the order of the calls.
constexpr modulecore::ConfigLongField<C> kLongs[] = {
    {4, F<&C::first>},
    {12, F<&C::points, &P::absolutePositions>},
    {5, F<&C::points, &P::options, 0>},
};
static_assert(modulecore::AllConfigLongs<C>(kLongs));

class CalcConfigExchangeTest : public ::testing::Test {
protected:
    // Declared before config_ because members are built in that order, so this object exists
    // before the host object is created.
    const host::CallLogging logging_;  // the tests read the calls the host objects received

    platform::ComPtr<CalcConfig> config_ = host::CreateHostObject<CalcConfig>();
};

TEST_F(CalcConfigExchangeTest, LongsTravelByIndexInTableOrder)
{
    // Host indexes count from 1 and the vector from 0, hence index 4 is longs[3].
    config_->Data().longs[3] = 7;    // index 4
    config_->Data().longs[11] = 1;   // index 12
    config_->Data().longs[4] = -2;   // index 5
    Config read;
    ASSERT_TRUE(modulecore::GetConfigLongs<C>(config_.Get(), kLongs, read));
    EXPECT_EQ(read.first, 7);
    EXPECT_EQ(read.points.absolutePositions, 1);
    EXPECT_EQ(read.points.options[0], -2);
    EXPECT_EQ(config_->Log().ArgsOf(CalcConfig::SlotGetLong), (std::vector<std::string>{"4", "12", "5"}));

    read.first = 9;
    ASSERT_TRUE(modulecore::PutConfigLongs<C>(read, config_.Get(), kLongs));
    // Only first was changed, to 9; the other two go back with the values read above.
    EXPECT_EQ(config_->Log().ArgsOf(CalcConfig::SlotPutLong), (std::vector<std::string>{"4, 9", "12, 1", "5, -2"}));
}

TEST_F(CalcConfigExchangeTest, TheFirstFailedCallStopsTheLongs)
{
    config_->Data().longs[3] = 7;
    config_->Data().longs[11] = 1;
    // The second call is the one for index 12. Index 4 has been read by then, and index 5 is never
    // asked for, so the count of 2 includes the failed call.
    config_->Log().FailCall(CalcConfig::SlotGetLong, 2, E_FAIL);
    Config read;
    EXPECT_FALSE(modulecore::GetConfigLongs<C>(config_.Get(), kLongs, read));
    EXPECT_EQ(read.first, 7);  // read before the failure
    EXPECT_EQ(read.points.absolutePositions, 0);
    EXPECT_EQ(config_->Log().CountOf(CalcConfig::SlotGetLong), 2);

    config_->Log().FailCall(CalcConfig::SlotPutLong, 1, E_FAIL);
    EXPECT_FALSE(modulecore::PutConfigLongs<C>(read, config_.Get(), kLongs));
    EXPECT_EQ(config_->Log().CountOf(CalcConfig::SlotPutLong), 1);
}

TEST_F(CalcConfigExchangeTest, PointsAreReplacedOnReadAndAppendedOnWrite)
{
    config_->Data().points = {0.25, 0.5, 1.0};
    // The old 9.0 must be gone after the read, which shows that the points replace the contents
    // and are not added to them.
    std::vector<double> positions{9.0};
    ASSERT_TRUE(modulecore::GetConfigPoints(config_.Get(), 3, positions));
    EXPECT_EQ(positions, (std::vector<double>{0.25, 0.5, 1.0}));
    EXPECT_FALSE(modulecore::GetConfigPoints(config_.Get(), 4, positions));  // no point 4
    EXPECT_EQ(positions, (std::vector<double>{0.25, 0.5, 1.0}));

    ASSERT_TRUE(modulecore::AppendConfigPoints({2.0, 3.0}, config_.Get()));
    EXPECT_EQ(config_->Data().points, (std::vector<double>{0.25, 0.5, 1.0, 2.0, 3.0}));
    // Calls are counted over the object's life: 2.0 and 3.0 were calls 1 and 2, so 4.0 fails as
    // call 3. Had 5.0 been tried after it, the size would be 6.
    config_->Log().FailCall(CalcConfig::SlotAppendPoint, 3, E_FAIL);  // the first of the next two
    EXPECT_FALSE(modulecore::AppendConfigPoints({4.0, 5.0}, config_.Get()));
    EXPECT_EQ(config_->Data().points.size(), 5u);
}

TEST(CalcPointsSettings, ClearZeroesTheLongsAndKeepsThePoints)
{
    CalcPointsSettings settings;
    // All seven options are set, so one that Clear missed would show.
    settings.options.fill(1);
    settings.absolutePositions = 1;
    settings.positions = {0.5};
    settings.Clear();
    EXPECT_EQ(settings.options, (std::array<LONG, 7>{}));
    EXPECT_EQ(settings.absolutePositions, 0);
    EXPECT_EQ(settings.positions, std::vector<double>{0.5});
}

}  // namespace

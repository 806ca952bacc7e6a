// The code service's configuration slot over the reference host's configuration object: what it
// reads, what it writes back and in which order, and how it fails.
#include <string>
#include <vector>

#include "modules/steeljp/tests/calc_config_fixture.h"

namespace steeljp_test {
namespace {

using Slot = host::CalcConfig::Slot;

// Gives the host object a recognisable value behind each slot, so that a write in the log can be
// traced to the field it came from.
class CalcConfigService : public CalcConfigTest {
protected:
    void SetUp() override
    {
        CalcConfigTest::SetUp();
        host::CalcConfig::State& s = config_->Data();
        // Host longs are numbered from 1 but stored from 0: number 1 goes to index 0 and gets 1,
        // number 2 to index 1 and gets 0.
        for (LONG i = 1; i <= host::CalcConfig::kLongCount; ++i)
            s.longs[static_cast<std::size_t>(i - 1)] = i % 2;
        s.longs[12] = 0;  // option 13
        s.doubles = {300.0, 0.9};  // value 1, value 2
        // Differs on purpose from the two stored points: the count and the point list travel
        // through separate slots, and 9(7) in the expected writes shows the count is not taken
        // from the list.
        s.pointCount = 7;
        s.points = {0.25, 0.5};
        s.selectedGroup = 7;
        s.selectedPosition = 2;
        // Own long 0 (short-term loading) on; the doubles are the torsion values of a manual
        // verification.
        s.own = {{1, 0, 9}, {12.5, 0.75}};
        s.groups = {{5, {"Permanent", "Snow"}}, {7, {"Wind", "Earthquake"}}};
    }
};

// Cancel still answers 1 and writes everything. Long 2 is absent from the sequence, value 2 goes
// before value 1, and the points are cleared before they are appended one by one.
TEST_F(CalcConfigService, CancelWritesTheValuesBackInTheHostsOrder)
{
    ASSERT_EQ(Edit([](const DialogDriver& d) { EXPECT_TRUE(d.Cancel()); }), 1);
    EXPECT_EQ(configRuns_, 1);
    const std::vector<std::string> writes = CallsOf({Slot::SlotPutLong, Slot::SlotPutPointCount, Slot::SlotPutDouble,
                                                     Slot::SlotPutSelection, Slot::SlotClearPoints,
                                                     Slot::SlotAppendPoint, Slot::SlotPutModuleData});
    const std::vector<std::string> expected = {
        "7(1, 1)",  "7(3, 1)",  "7(4, 0)",    "7(5, 1)",       "7(6, 0)",   "7(7, 1)",   "7(8, 0)",
        "7(9, 1)",  "7(10, 0)", "7(11, 1)",   "7(12, 0)",      "7(13, 0)",  "7(14, 0)",  "7(15, 1)",
        "7(16, 0)", "7(17, 1)", "7(18, 0)",   "7(19, 1)",      "7(20, 0)",  "9(7)",      "11(2, 0.9)",
        "11(1, 300)", "17(7, 2)", "13()",     "15(0.25)",      "15(0.5)",   "19()",
    };
    EXPECT_EQ(writes, expected);
    const host::CalcConfig::State& s = config_->Data();
    EXPECT_EQ(s.points, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(s.own.longs, (std::vector<LONG>{1, 0}));  // the first two longs are the module's
    EXPECT_EQ(s.own.doubles, (std::vector<double>{12.5, 0.75}));  // the torsion values survive
}

TEST_F(CalcConfigService, ReadsEverythingBeforeTheDialogOpens)
{
    // A copy of the log taken when the dialog opens, because the log goes on growing with the
    // writes that follow Cancel.
    std::vector<host::Call> before;
    ASSERT_EQ(Edit([&](const DialogDriver& d) {
                  before = config_->Log().Calls();
                  EXPECT_TRUE(d.Cancel());
              }),
              1);
    // Runs of the same slot collapse to one entry, so the many long reads show as a single 8,
    // while 23, 24, 25 appears twice, once for each of the two groups.
    std::vector<int> slots;
    for (const host::Call& call : before)
        if (slots.empty() || slots.back() != call.slot) slots.push_back(call.slot);
    // Longs, selection, count, doubles, point-list count, own data, points, then the groups.
    EXPECT_EQ(slots, (std::vector<int>{8, 18, 10, 12, 14, 20, 16, 22, 23, 24, 25, 23, 24, 25}));
    // These look at the whole log, so they also show that neither the doubles nor the entry texts
    // are read again after the dialog has opened.
    EXPECT_EQ(config_->Log().ArgsOf(Slot::SlotGetDouble), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(config_->Log().ArgsOf(Slot::SlotGetEntryText),
              (std::vector<std::string>{"5, 1", "5, 2", "7, 1", "7, 2"}));
}

TEST_F(CalcConfigService, NoOwnDataOnTheHostWritesZeros)
{
    // Both vectors become empty, yet two longs and two doubles are written back.
    config_->Data().own = {};
    ASSERT_EQ(Edit([](const DialogDriver& d) { EXPECT_TRUE(d.Ok()); }), 1);
    EXPECT_EQ(config_->Data().own.longs, (std::vector<LONG>{0, 0}));
    EXPECT_EQ(config_->Data().own.doubles, (std::vector<double>{0.0, 0.0}));
}

TEST_F(CalcConfigService, AFailedReadShowsNothingAndWritesNothing)
{
    // The nth call of the slot fails. Point 2 is the last of the two points, and entry text 4 is
    // the last text of the second group, so late failures are covered too.
    const struct {
        Slot slot;
        int nth;
    } cases[] = {
        {Slot::SlotGetPointCount, 1},
        {Slot::SlotGetLong, 19},  // long 20, the last
        {Slot::SlotGetModuleData, 1},
        {Slot::SlotGetPoint, 2},
        {Slot::SlotGetEntryText, 4},
    };
    for (const auto& c : cases) {
        config_->Log().ClearFaults();
        // PutCount and the other counts run over the log, so each case has to start with an empty
        // one.
        config_->Log().Clear();
        config_->Log().FailCall(c.slot, c.nth, E_FAIL);
        // A result of 0 means the slot answered S_OK and reported nothing written; Edit gives -1
        // when the slot itself fails.
        EXPECT_EQ(Edit([](const DialogDriver& d) { EXPECT_TRUE(d.Ok()); }), 0) << c.slot;
        EXPECT_EQ(configRuns_, 0) << c.slot;
        EXPECT_EQ(PutCount(), 0) << c.slot;
    }
}

TEST_F(CalcConfigService, AFailedWriteStopsThereAndKeepsWhatWasWritten)
{
    // The selection comes after the longs, count and doubles and before the points and own data,
    // so this failure splits the write sequence in the middle.
    config_->Log().FailCall(Slot::SlotPutSelection, 1, E_FAIL);
    ASSERT_EQ(Edit([](const DialogDriver& d) {
                  EXPECT_TRUE(d.Type(kValue1Edit, "200"));
                  EXPECT_TRUE(d.Ok());
              }),
              0);
    EXPECT_EQ(config_->Data().doubles[0], 200.0);  // written before the failure
    EXPECT_EQ(config_->Log().CountOf(Slot::SlotClearPoints), 0);
    EXPECT_EQ(config_->Log().CountOf(Slot::SlotPutModuleData), 0);
}

TEST_F(CalcConfigService, WithoutAHostObjectNothingIsShown)
{
    // Starts at a value that is neither 0 nor 1, so the check below proves the out value was
    // really set.
    LONG written = 5;
    platform::ui::ScopedScriptedUser user([&](CDialog&) { ++configRuns_; });
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, &written), S_OK);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(configRuns_, 0);
    EXPECT_EQ(service_->EditCalcConfiguration(0, config_.Get(), nullptr), E_POINTER);
    // The second call did pass a host object, so the missing out pointer must be refused before
    // any host call is made.
    EXPECT_TRUE(config_->Log().Calls().empty());
}

}  // namespace
}  // namespace steeljp_test

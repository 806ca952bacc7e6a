// woodpol's calculation driver over the fake accessors: the answers it maps from the check, the
// fire flags and failed host reads that make a point not checked, its two sticky flags, the
// eleven message lists with their "set" and "add" rules, the reasons of the points not checked,
// and the point selection it keeps in the record.
#include <gtest/gtest.h>

#include <vector>

#include "common/codefw/co_norm_memb_calc.h"
#include "common/modulecore/tests/stream_channels.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/calc/pn_message_lists.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_result_stream.h"
#include "modules/woodpol/calc/testing/pn_members.h"

namespace {

using woodpol::CODE_Result;
using woodpol::MCAL_Norm;
using woodpol::testing::PnFakeAccessors;
using Members = std::vector<LONG>;

class PnDriverTest : public ::testing::Test {
protected:
    PnDriverTest() { woodpol::testing::SetUpC24Beam(in); }

    // The members of flag list `list` (0-based).
    Members List(std::size_t list) const { return driver.Messages().FlagLists().at(list); }

    // Records member m with the record's flags set to `flags`, as after a check.
    void Record(LONG flags, LONG m)
    {
        in.record.Status = woodpol::kStatusPassed;
        in.record.Flags = flags;
        driver.RecordMessages(m);
    }

    PnFakeAccessors in;
    MCAL_Norm driver{in};
};

TEST(PnDriverAnswers, EachStatusHasItsAnswer)
{
    EXPECT_EQ(woodpol::AnswerOf(woodpol::kStatusLimitFailed), woodpol::kAnswerLimitSlenderness);
    EXPECT_EQ(woodpol::AnswerOf(woodpol::kStatusFailed), woodpol::kAnswerFails);
    EXPECT_EQ(woodpol::AnswerOf(woodpol::kStatusPassed), woodpol::kAnswerPasses);
    for (int other : {-2, -3, 2, 3}) EXPECT_EQ(woodpol::AnswerOf(other), woodpol::kAnswerNotChecked) << other;
}

// The calculation object's slot 18 gives the host the status of woodpol's answers: -3 the limit
// slenderness was reached, 0 the point fails, 1 it passes, -2 not checked.
TEST(PnDriverStatus, TheHostSeesTheStatusOfEachAnswer)
{
    EXPECT_EQ(codefw::HostStatusOfDriver(woodpol::kAnswerLimitSlenderness), -3);
    EXPECT_EQ(codefw::HostStatusOfDriver(woodpol::kAnswerFails), 0);
    EXPECT_EQ(codefw::HostStatusOfDriver(woodpol::kAnswerPasses), 1);
    EXPECT_EQ(codefw::HostStatusOfDriver(woodpol::kAnswerNotChecked), -2);
    for (int status : {-3, -2, 2, 7}) EXPECT_EQ(codefw::HostStatusOfDriver(woodpol::AnswerOf(status)), -2) << status;
}

// An unsupported section: not checked, the sticky flag set once and kept, the member in no list.
TEST_F(PnDriverTest, AnUnsupportedSectionSetsTheStickyFlagOnly)
{
    in.shape = 20;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_EQ(in.record.Status, woodpol::kStatusNotCheckable);
    EXPECT_TRUE(driver.UnsupportedFlag());
    driver.RecordMessages(4);
    EXPECT_EQ(driver.Messages().Count(), 1);  // the flag's message 13 only
    for (std::size_t list = 0; list < 11; ++list) EXPECT_TRUE(List(list).empty()) << list;

    in.shape = 31;
    driver.Calculate();
    driver.RecordMessages(5);
    EXPECT_TRUE(driver.UnsupportedFlag());
}

// Shape 56 in fire: the check's 0 becomes not checked, the record's Status -2, and the member
// stays in list 4 after later points that succeed.
TEST_F(PnDriverTest, FireChecksImpossibleMakeThePointNotChecked)
{
    in.fireSituation = 1;
    in.shape = 56;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_EQ(in.record.Status, woodpol::kStatusNotCheckable);
    EXPECT_EQ(in.record.Flags, woodpol::kFlagFireShape56);
    EXPECT_FALSE(driver.UnsupportedFlag());
    driver.RecordMessages(9);
    EXPECT_EQ(List(3), Members{9});
    Record(0, 9);
    EXPECT_EQ(List(3), Members{9});
}

// The fire flags 0x80, 0x800 and 0x100 turn any result into not checked, stored in the record;
// the other fire flags do not.
TEST(PnDriverFireFlags, FireChecksImpossibleTurnAnyResultIntoNotChecked)
{
    for (LONG flag : {woodpol::kFlagFireShape56, woodpol::kFlagFireSectionGone, woodpol::kFlagFireCornerRadius}) {
        for (int status : {woodpol::kStatusPassed, woodpol::kStatusFailed, woodpol::kStatusLimitFailed}) {
            CODE_Result r;
            r.Flags = flag | woodpol::kFlagFireLongRounding;
            r.Status = status;
            EXPECT_EQ(woodpol::NotCheckedOnFireFlags(status, r), woodpol::kStatusNotCheckable) << flag;
            EXPECT_EQ(r.Status, woodpol::kStatusNotCheckable) << flag;
        }
    }
    CODE_Result r;
    r.Flags = woodpol::kFlagFireLongRounding | woodpol::kFlagFireGroup2 | woodpol::kFlagTaperInFire;
    EXPECT_EQ(woodpol::NotCheckedOnFireFlags(woodpol::kStatusPassed, r), woodpol::kStatusPassed);
    EXPECT_EQ(r.Status, woodpol::kStatusPassed);
}

// A host read that failed behind the accessors: not checked with its reason, whatever the check
// made of the stand-in values.
TEST_F(PnDriverTest, AFailedHostReadMakesThePointNotChecked)
{
    in.shape = 20;
    in.failedReadReason = codefw::kReasonUnreadSection;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_EQ(in.record.Status, woodpol::kStatusNotCheckable);
    EXPECT_EQ(in.record.NotCheckableReason(), codefw::kReasonUnreadSection);
    EXPECT_EQ(in.record.Flags, 0);
    EXPECT_FALSE(driver.UnsupportedFlag());
}

// A point not checkable for a reason: its member in the list of that reason, once.
TEST_F(PnDriverTest, APointNotCheckableIsListedUnderItsReason)
{
    in.def.Anetto = 0.0;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    driver.RecordMessages(12);
    driver.Calculate();
    driver.RecordMessages(12);
    in.def.Anetto = 1.0;
    in.def.gammaM0 = 0.0;
    driver.Calculate();
    driver.RecordMessages(13);
    const auto& reasons = driver.Messages().Reasons();
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[0].reason, woodpol::kReasonInvalidNetArea);
    EXPECT_EQ(reasons[0].items, Members{12});
    EXPECT_EQ(reasons[1].reason, woodpol::kReasonInvalidPartialFactor);
    EXPECT_EQ(reasons[1].items, Members{13});
}

// Each list and its rule: a member raised by its flag is listed once; a point without the flag
// drops it from a "set" list and leaves it in an "add" list. Lists 4 to 6 (fire) add.
TEST_F(PnDriverTest, EachListFollowsItsRule)
{
    struct Case {
        LONG flag;
        bool kept;
    };
    const Case cases[] = {{0x8, false},   {0x20, false},  {0x40, false},   {0x80, true},
                          {0x800, true},  {0x100, true},  {0x200, false},  {0x1000, false},
                          {0x2000, false}, {0x4000, false}};
    for (std::size_t list = 0; list < std::size(cases); ++list) {
        PnFakeAccessors a;
        MCAL_Norm d(a);
        a.record.Flags = cases[list].flag;
        d.RecordMessages(21);
        d.RecordMessages(21);
        d.RecordMessages(22);
        EXPECT_EQ(d.Messages().FlagLists().at(list), (Members{21, 22})) << list;
        for (std::size_t other = 0; other < 11; ++other)
            if (other != list) {
                EXPECT_TRUE(d.Messages().FlagLists().at(other).empty()) << list << " " << other;
            }
        a.record.Flags = 0;
        d.RecordMessages(21);
        EXPECT_EQ(d.Messages().FlagLists().at(list), cases[list].kept ? (Members{21, 22}) : (Members{22})) << list;
    }
}

// List 11: lateral buckling switched on in the definition and no lateral-buckling check made.
TEST_F(PnDriverTest, List11NeedsLateralBucklingSwitchedOn)
{
    in.def.LaterBuck = 0;
    Record(woodpol::kFlagNoLateralBuckling, 3);
    EXPECT_TRUE(List(10).empty());
    in.def.LaterBuck = 1;
    Record(woodpol::kFlagNoLateralBuckling, 3);
    EXPECT_EQ(List(10), Members{3});
    Record(0, 3);
    EXPECT_TRUE(List(10).empty());
    in.hasDefinition = false;
    Record(woodpol::kFlagNoLateralBuckling, 3);
    EXPECT_TRUE(List(10).empty());
}

// A member that fails lateral-buckling applicability at one point and not at the next leaves
// list 1.
TEST_F(PnDriverTest, ASetListDropsAMemberOnItsNextPoint)
{
    Record(woodpol::kFlagLateralIzAboveIy, 6);
    Record(woodpol::kFlagLateralIzAboveIy, 7);
    EXPECT_EQ(List(0), (Members{6, 7}));
    Record(0, 6);
    EXPECT_EQ(List(0), Members{7});
}

TEST_F(PnDriverTest, RecordingMarksTheRecordAndRaisesTheWarningFlag)
{
    EXPECT_FALSE(driver.WarningFlag());
    Record(0, 1);
    EXPECT_EQ(in.record.MessagesRecorded, 1);
    EXPECT_FALSE(driver.WarningFlag());
    Record(woodpol::kFlagNoDurationClass, 1);
    EXPECT_TRUE(driver.WarningFlag());
    Record(0, 1);
    EXPECT_TRUE(driver.WarningFlag());
    EXPECT_EQ(driver.Messages().Count(), 1);  // the flag's message 12 only
    for (std::size_t list = 0; list < 11; ++list) EXPECT_TRUE(List(list).empty()) << list;
}

// The four ints of the selection, negative ones included, are kept through a check (the reset
// leaves the text block) and travel in the record's stream.
TEST_F(PnDriverTest, SelectPointKeepsAllFourInts)
{
    driver.SelectPoint(3, -1, 2147483647, -2147483647 - 1);
    driver.Calculate();
    const std::array<LONG, 4> expected{3, -1, 2147483647, -2147483647 - 1};
    EXPECT_EQ(in.record.Text.Selection, expected);
    CODE_Result read;
    auto stream = hostexchange::StreamWith(hostexchange::WrittenBy(in.record, woodpol::WriteResultsRecord));
    ASSERT_EQ(woodpol::ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(read.Text.Selection, expected);
}

TEST_F(PnDriverTest, GetRatioIsTheRecordsRatio)
{
    in.record.Ratio = 0.625;
    EXPECT_EQ(driver.GetRatio(), 0.625);
}

TEST(PnMessageLists, TheElevenListsInMessageOrder)
{
    const auto kinds = woodpol::MessageListKinds();
    ASSERT_EQ(kinds.size(), 11u);
    const UINT strings[] = {21344, 21345, 21346, 21347, 21418, 21420, 21421, 21423, 21439, 24576, 24638};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i].stringId, strings[i]) << i;
    // The list-11 bit is none of the record's.
    EXPECT_EQ(woodpol::kMessageLateralNotChecked & 0xFFFF, 0);
    EXPECT_EQ(woodpol::MessageFlags(0x4, 1), 0x4 | woodpol::kMessageLateralNotChecked);
    EXPECT_EQ(woodpol::MessageFlags(0x4, 0), 0x4);
    EXPECT_EQ(woodpol::MessageFlags(0x8, 1), 0x8);
}

}  // namespace

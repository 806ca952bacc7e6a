// The member calculation object driven as the host drives it: definition object and host data
// bound, points calculated, deflections over the load cases, results object and messages.
// Ratios are worked by hand beside each test.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/memb_calc_object_fixture.h"
#include "platform/com/bstr.h"

namespace {

using timberfw::kStatusFailed;
using timberfw::kStatusNotChecked;
using timberfw::kStatusPassed;
using timberfwtest::MembCalcObjectTest;

constexpr double kCalcTol = 1e-12;

// Texts of the message lists as the module's language library holds them; 21347 carries
// conversions a printf would misread.
constexpr const char* kMessageScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21347 "Round sections in fire for members: %s"
  21418 "%d%% of members: %s %n"
  21760 "Design data not valid for members: %s"
  21761 "Host data could not be read for members: %s"
  24577 "Lateral buckling not checked for members: %s"
END
)";

using timberfwtest::CountOf;
using timberfwtest::KindOf;
using timberfwtest::TextOf;

TEST_F(MembCalcObjectTest, FixedAnswers)
{
    const struct {
        const char* name;
        HRESULT (IQDsnMembCalc::*slot)(LONG*);
        LONG answer;
    } cases[] = {
        {"calculates", &IQDsnMembCalc::CanCalculate, 1},   {"adjoining", &IQDsnMembCalc::CanUseAdjoining, 0},
        {"groups", &IQDsnMembCalc::CanGroupDesign, 1},     {"optimises", &IQDsnMembCalc::CanOptimise, 0},
        {"reports", &IQDsnMembCalc::CanReport, 1},         {"needs forces", &IQDsnMembCalc::GetNeedsForces, 1},
    };
    for (const auto& c : cases) {
        LONG out = 99;
        EXPECT_EQ((Calc().*c.slot)(&out), S_OK) << c.name;
        EXPECT_EQ(out, c.answer) << c.name;
        EXPECT_EQ((Calc().*c.slot)(nullptr), E_POINTER) << c.name;
    }
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
}

TEST_F(MembCalcObjectTest, NullOutPointersAnswerEPointer)
{
    Bind("core_beam.json");
    double value = 0.0;
    EXPECT_EQ(calc_->Calculate(nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetRatio(nullptr), E_POINTER);
    EXPECT_EQ(calc_->CheckSection(objects_.loadCases.Get(), nullptr), E_POINTER);
    EXPECT_EQ(calc_->CheckDeflections(1.0, 1.0, nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetDeflectionRatio(nullptr), E_POINTER);
    EXPECT_EQ(calc_->CreateResults(nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetMessageCount(nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetMessageText(1, 0, nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetMessageKind(1, nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetRatio(&value), S_OK);
}

// core beam, 100 x 200 solid C24, My = 9 kNm, medium-term (kmod 0.8), gammaM 1.3, h = 200 mm so
// kh = 1: sigma = 9e3 / (0.1 * 0.2^2 / 6) = 13.5 MPa, fmd = 0.8 * 24 / 1.3 = 14.769 MPa,
// ratio = 13.5 * 1.3 / (0.8 * 24) = 0.9140625: passes the host's 1.0, fails 0.9.
TEST_F(MembCalcObjectTest, StatusAndRatioOfAHandWorkedBeam)
{
    const struct {
        double allowed;
        LONG status;
    } cases[] = {{1.0, kStatusPassed}, {0.9, kStatusFailed}};
    for (const auto& c : cases) {
        Bind("core_beam.json");
        model_->calcParams->reals[2] = c.allowed;
        Rebind();
        EXPECT_EQ(Calculate(), c.status) << c.allowed;
        double ratio = 0.0;
        ASSERT_EQ(calc_->GetRatio(&ratio), S_OK);
        EXPECT_NEAR(ratio, 0.9140625, kCalcTol) << c.allowed;
    }
    EXPECT_EQ(CountOf(Calc()), 0);
}

// A run that stopped is not checked: status -2, never the ratio of 0 as a pass, and the member
// in the list of its bit, a kind-2 message.
TEST_F(MembCalcObjectTest, StoppedRunsAreNotChecked)
{
    const struct {
        const char* name;
        const char* file;
        void (*change)(host::MemberModel&);
        int list;
    } cases[] = {
        {"round section in fire", "core_beam.json", &RoundSectionInFire, 4},
        {"fmk 0 under My", "core_beam.json", &NoBendingStrength, 12},
        {"no buckling segment holds the point", "core_point_outside_segment.json", [](host::MemberModel&) {}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembCalc>::Create(nullptr, calc_.Out()), S_OK);
        BindChanged(c.file, c.change, 7);
        EXPECT_EQ(Calculate(), kStatusNotChecked);
        EXPECT_EQ(List(c.list), std::vector<LONG>{7});
        EXPECT_EQ(CountOf(Calc()), 1);
        EXPECT_EQ(KindOf(Calc(), 1), 2);
    }
}

// An admissible ratio outside the range of a design factor is made up: the beam of 0.914 is not
// checked, neither passed at 1e13 nor failed at 1e-13.
TEST_F(MembCalcObjectTest, AdmissibleRatioOutsideTheRangeOfAFactor)
{
    for (const double allowed : {1e13, 1e-13, 0.0}) {
        Bind("core_beam.json");
        model_->calcParams->reals[2] = allowed;
        Rebind();
        EXPECT_EQ(Calculate(), kStatusNotChecked) << allowed;
    }
}

// The same member calculated twice enters its list once.
TEST_F(MembCalcObjectTest, SameMemberTwiceListedOnce)
{
    BindChanged("core_beam.json", &RoundSectionInFire);
    EXPECT_EQ(Calculate(), kStatusNotChecked);
    EXPECT_EQ(Calculate(), kStatusNotChecked);
    EXPECT_EQ(List(4), std::vector<LONG>{1});
}

// Twelve members in the list: the first ten, then " ... ".
TEST_F(MembCalcObjectTest, TwelveMembersListTheFirstTen)
{
    Write("timberfw_001.dll", kMessageScript);
    BindHost();
    BindChanged("core_beam.json", &RoundSectionInFire);
    for (LONG member = 1; member <= 12; ++member) {
        model_->itemNumber = member;
        Rebind();
        EXPECT_EQ(Calculate(), kStatusNotChecked);
    }
    EXPECT_EQ(TextOf(Calc(), 1), "Round sections in fire for members: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ... ");
}

// The text of a list added for stopped runs, in the module's language library.
TEST_F(MembCalcObjectTest, TextOfAnAddedList)
{
    Write("timberfw_001.dll", kMessageScript);
    BindHost();
    BindChanged("core_beam.json", &NoBendingStrength, 3);
    EXPECT_EQ(Calculate(), kStatusNotChecked);
    EXPECT_EQ(TextOf(Calc(), 1), "Design data not valid for members: 3");
}

// A language text is never a printf format: %d takes the numbers, %% is %, %s has nothing left,
// %n stays as it is.
TEST(Eu5MessageLists, TextsAreFormattedSafely)
{
    timberfw::Eu5MessageLists lists;
    lists.AddStopped(timberfw::kFlagFireSectionGone, 4);
    lists.AddStopped(timberfw::kFlagFireSectionGone, 8);
    auto texts = [](UINT id) { return id == 21418 ? std::string("%d%% of members: %s %n") : std::string(); };
    EXPECT_EQ(lists.Text(lists.Find(1), texts), "4, 8% of members:  %n");
}

// Without a host client, or without its language library, the text is empty.
TEST_F(MembCalcObjectTest, NoClientNoText)
{
    BindChanged("core_beam.json", &NoBendingStrength);
    EXPECT_EQ(Calculate(), kStatusNotChecked);
    EXPECT_EQ(TextOf(Calc(), 1), "");
    BindHost();
    EXPECT_EQ(TextOf(Calc(), 1), "");
}

// The walk counts non-empty lists after every list, an empty one too; no match takes list 11.
// Lists 4 (kind 2) and 12 (kind 2) hold numbers here.
TEST_F(MembCalcObjectTest, MessageIndexWalk)
{
    Write("timberfw_001.dll", kMessageScript);
    BindHost();
    BindChanged("core_beam.json", &RoundSectionInFire, 5);
    EXPECT_EQ(Calculate(), kStatusNotChecked);
    BindChanged("core_beam.json", &NoBendingStrength, 6);
    EXPECT_EQ(Calculate(), kStatusNotChecked);
    ASSERT_EQ(CountOf(Calc()), 2);
    const struct {
        LONG index;
        const char* text;
        LONG kind;
    } cases[] = {
        {1, "Round sections in fire for members: 5", 2},
        {2, "Design data not valid for members: 6", 2},
        {0, "", 1},  // list 1 is empty: the count 0 matches there, and it has no text
        {3, "Lateral buckling not checked for members: ", 1},
        {-1, "Lateral buckling not checked for members: ", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(Calc(), c.index), c.text) << c.index;
        EXPECT_EQ(KindOf(Calc(), c.index), c.kind) << c.index;
    }
}

// Slot 26 with 1 marks the results final and adds the notes; bit 0x2 adds nothing while the
// definition does not check lateral buckling (LaterBuck 3). Any other value changes nothing.
TEST_F(MembCalcObjectTest, FinalResultsAddTheNotes)
{
    Bind("core_beam.json");
    EXPECT_EQ(Calculate(), kStatusPassed);
    ASSERT_TRUE(timberfw::HasFlag(Object().Engine().GetResultsRecord().CheckFlags, timberfw::kFlagNoLateralBuckling));
    EXPECT_EQ(calc_->UpdateMessages(0), S_OK);
    EXPECT_EQ(Object().Engine().GetResultsRecord().FinalResults, 0);
    EXPECT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(Object().Engine().GetResultsRecord().FinalResults, 1);
    EXPECT_EQ(CountOf(Calc()), 0);
    EXPECT_TRUE(List(11).empty());
}

// The note lists by bit, and list 11 only while lateral buckling is checked.
TEST(Eu5MessageLists, NotesByBit)
{
    const struct {
        SHORT flags;
        bool lateral;
        int list;  // 1-based; 0: none
    } cases[] = {
        {0x8, true, 1},     {0x20, true, 2},    {0x40, true, 0},    {0x200, true, 7},  {0x1000, true, 8},
        {0x2000, true, 9},  {0x4000, true, 10}, {0x2, true, 11},    {0x2, false, 0},   {0x80, true, 0},
        {0x400, true, 0},   {0x10, true, 0},
    };
    for (const auto& c : cases) {
        timberfw::Eu5MessageLists lists;
        lists.AddNotes(c.flags, 9, c.lateral);
        for (int list = 1; list <= 13; ++list)
            EXPECT_EQ(lists.Lists()[list - 1].size(), list == c.list ? 1u : 0u) << c.flags << " list " << list;
    }
}

TEST(Eu5MessageLists, StoppedRunsByBit)
{
    const struct {
        SHORT flags;
        int list;
    } cases[] = {{0x40, 3}, {0x80, 4}, {0x800, 5}, {0x100, 6}, {0x400, 12}, {0x10, 13}, {0x8, 0}, {0x2, 0}};
    for (const auto& c : cases) {
        timberfw::Eu5MessageLists lists;
        lists.AddStopped(c.flags, 9);
        for (int list = 1; list <= 13; ++list)
            EXPECT_EQ(lists.Lists()[list - 1].size(), list == c.list ? 1u : 0u) << c.flags << " list " << list;
        EXPECT_EQ(lists.Kind(lists.Find(1)), c.list != 0 ? 2 : 1) << c.flags;
    }
}

}  // namespace

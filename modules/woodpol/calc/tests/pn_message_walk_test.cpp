// The thirteen messages as the host walks them through the calculation object: the eleven lists
// with their numbers, the two flags with their strings as they are, the kind of each, and the
// host's index counting the messages present from 1.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/calc/pn_message_lists.h"
#include "modules/woodpol/calc/testing/pn_members.h"

namespace {

using woodpol::MCAL_Norm;
using woodpol::testing::PnFakeAccessors;

// A language library of the test: the strings of messages 2, 4 and 12.
modulecore::TextSource Texts()
{
    static const std::map<UINT, std::string> strings = {
        {21345, "Lateral buckling not checked (round sections): %s"},
        {21347, "Fire not checked: %s"},
        {24635, "Load-duration class undefined, 100%"},
    };
    return [](UINT id) {
        const auto found = strings.find(id);
        return found == strings.end() ? std::string() : found->second;
    };
}

class PnMessageWalk : public ::testing::Test {
protected:
    PnMessageWalk() { woodpol::testing::SetUpC24Beam(in); }

    void Record(LONG flags, LONG member)
    {
        in.record.Status = woodpol::kStatusPassed;
        in.record.Flags = flags;
        driver.RecordMessages(member);
    }
    // The host's kind of the message found for index; 0 for none.
    LONG KindAt(int index) const
    {
        const int message = driver.Messages().Find(index);
        return message < 0 ? 0 : woodpol::MessageKinds()[static_cast<std::size_t>(message)];
    }
    std::string TextAt(int index) const
    {
        return driver.Messages().Text(driver.Messages().Find(index), Texts(), 0);
    }

    PnFakeAccessors in;
    MCAL_Norm driver{in};
};

// Messages 2 and 12 present only: two messages, the first formatted with its members, the second
// the string unchanged ("%" and all), both notes.
TEST_F(PnMessageWalk, MessagesTwoAndTwelveOnly)
{
    Record(woodpol::kFlagLateralShape56, 7);
    Record(woodpol::kFlagLateralShape56 | woodpol::kFlagNoDurationClass, 9);
    EXPECT_EQ(driver.Messages().Count(), 2);
    EXPECT_EQ(TextAt(1), "Lateral buckling not checked (round sections): 7, 9");
    EXPECT_EQ(TextAt(2), "Load-duration class undefined, 100%");
    EXPECT_EQ(KindAt(1), 1);
    EXPECT_EQ(KindAt(2), 1);
    // Outside 1..count there is no message, index 0 included.
    for (int index : {0, 3, -1}) EXPECT_EQ(driver.Messages().Find(index), modulecore::kNoMessageList) << index;
}

// Twelve members: the first ten, then " ... ".
TEST_F(PnMessageWalk, TwelveMembersShowTheFirstTen)
{
    for (LONG member = 1; member <= 12; ++member) Record(woodpol::kFlagFireShape56, member);
    EXPECT_EQ(TextAt(1), "Fire not checked: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ... ");
}

// Lists 3 to 6 (the tapered beam not of glued laminated timber and the fire checks that could not
// be made: points not checked) are kind 2; the others and both flags are notes.
TEST_F(PnMessageWalk, EachMessageHasItsKind)
{
    const LONG flags[] = {woodpol::kFlagLateralIzAboveIy, woodpol::kFlagLateralShape56,  woodpol::kFlagTaperNotGlulam,
                          woodpol::kFlagFireShape56,      woodpol::kFlagFireSectionGone, woodpol::kFlagFireCornerRadius,
                          woodpol::kFlagFireLongRounding, woodpol::kFlagFireGroup2,      woodpol::kFlagTaperInFire,
                          woodpol::kFlagBuiltUpNotShape45};
    LONG all = woodpol::kFlagNoDurationClass;
    for (LONG flag : flags) all |= flag;
    in.def.LaterBuck = 1;
    Record(all | woodpol::kFlagNoLateralBuckling, 3);
    in.shape = 20;  // not supported: raises message 13
    driver.Calculate();
    ASSERT_EQ(driver.Messages().Count(), 13);
    const LONG expected[] = {1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};
    for (int index = 1; index <= 13; ++index) {
        EXPECT_EQ(driver.Messages().Find(index), index - 1) << index;
        EXPECT_EQ(KindAt(index), expected[index - 1]) << index;
    }
    EXPECT_EQ(woodpol::MessageKinds().size(), 13u);
}

}  // namespace

/*
 * Checks the records in memory, with no archive: the defaults of a new results state, the stop
 * flag kept inside a word, and the independence of copied parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include "hostapi/fwc/calc_records.h"

namespace {

TEST(CalcResultsState, NewStateHasTheHostDefaults)
{
    const CALC_ResultsState state;
    EXPECT_EQ(state.ResultKind, -1);
    EXPECT_EQ(state.CalcStatus, -1);
    EXPECT_EQ(state.HostShortA, -1);
    EXPECT_EQ(state.Flags, 0);
    EXPECT_EQ(state.Unsupported, 0);
    EXPECT_EQ(state.VerifKind, 0);
    EXPECT_FALSE(state.StopOnLimit());
    EXPECT_EQ(state.HostDoubleA, 20.0);
    EXPECT_EQ(state.ResultCode, 0);
    EXPECT_EQ(state.HostShortB, 1);
    EXPECT_EQ(state.HostShortC, 1);
    EXPECT_EQ(state.HostShortD, 0);
    EXPECT_EQ(state.LimitValue, 0.0);
    EXPECT_EQ(state.HostDoubleB, 1000.0);
    EXPECT_EQ(state.HostDoubleC, 1.0);
    EXPECT_EQ(state.PointPosition, 0.0);
    for (const DSNC_BipRange& range : state.Ranges) {
        EXPECT_EQ(range.From, 0.0);
        EXPECT_EQ(range.To, 1.0);
    }
}

// 0x0100 has a bit in the high byte only, so the flag reads false. Setting it gives 0x0101 and
// clearing it gives 0x0100 again: both must leave the high byte alone.
TEST(CalcResultsState, StopOnLimitIsTheLowByteOfItsWord)
{
    CALC_ResultsState state;
    state.StopOnLimitWord = 0x0100;
    EXPECT_FALSE(state.StopOnLimit());
    state.SetStopOnLimit(true);
    EXPECT_EQ(state.StopOnLimitWord, 0x0101);
    EXPECT_TRUE(state.StopOnLimit());
    state.SetStopOnLimit(false);
    EXPECT_EQ(state.StopOnLimitWord, 0x0100);
}

TEST(CalcParam, CopyCarriesItsOwnRecords)
{
    // On the heap so that it can be destroyed before the copies are checked.
    auto original = std::make_unique<CALC_Param>();
    original->HostValue = 3;
    original->Profile.SectionName = "I 300";
    original->Profile.Area = 5.38e-3;
    original->Forces.PointFx = 100.0;
    original->Material.Name = "S235";
    CALC_Param copy(*original);
    CALC_Param assigned;
    assigned = *original;
    // Changed after copying, so a copy that shared a text or record with the original would show
    // the new value.
    original->Profile.SectionName = "changed";
    original->Forces.PointFx = -1.0;
    original->Material.Name.clear();
    original.reset();
    // Copy construction and assignment are separate paths, so both results go through the same
    // checks.
    for (const CALC_Param* param : {&copy, &assigned}) {
        EXPECT_EQ(param->HostValue, 3);
        EXPECT_EQ(param->Profile.SectionName, "I 300");
        EXPECT_EQ(param->Profile.Area, 5.38e-3);
        EXPECT_EQ(param->Forces.PointFx, 100.0);
        EXPECT_EQ(param->Material.Name, "S235");
    }
}

}  // namespace

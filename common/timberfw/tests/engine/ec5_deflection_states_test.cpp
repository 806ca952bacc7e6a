// What the results record says the load cases gave each deflection check, as the engine stores it
// and the results side reads it back: the record's codes hold, above the stop reason's byte, the
// checks without a value (bits 0 to 5 of the states: final y, final z, instantaneous y,
// instantaneous z, displacement x, y) and those without a term (the same bits from 8), and whether
// the set held a variable case (bit 23), beside the check flag that marks any without a value.
#include <gtest/gtest.h>

#include <limits>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/ec5_stop_reasons.h"

namespace {

using timberfw::DeflectionBasis;
using timberfw::DeflectionBasisOf;
using timberfw::EC5_CalcRecord;

TEST(EC5DeflectionStates, StoredAndReadBack)
{
    EC5_CalcRecord record;
    const unsigned instY = timberfw::DeflectionCheckBit(timberfw::kCheckInstY);
    const unsigned finalZ = timberfw::DeflectionCheckBit(timberfw::kCheckFinalZ);
    timberfw::StoreDeflectionStates(record, {.unfounded = finalZ, .noTerms = instY});
    // (0x2 | 0x4 << 8) << 8 = 1026 * 256 = 262656.
    EXPECT_EQ(record.Codes, 262656.0);
    EXPECT_TRUE(timberfw::HasFlag(record.CheckFlags, timberfw::kFlagDeflectionsUnfounded));
    EXPECT_EQ(DeflectionBasisOf(record, timberfw::kCheckFinalY), DeflectionBasis::Found);
    EXPECT_EQ(DeflectionBasisOf(record, timberfw::kCheckFinalZ), DeflectionBasis::Unfounded);
    EXPECT_EQ(DeflectionBasisOf(record, timberfw::kCheckInstY), DeflectionBasis::NoTerms);
    EXPECT_EQ(DeflectionBasisOf(record, timberfw::kCheckDispY), DeflectionBasis::Found);
    EXPECT_FALSE(timberfw::HoldsVariableCase(record));
    // A set that gave the instantaneous checks a variable case: bit 23 of the states, 2^31 of the
    // codes, 262656 + 2147483648 = 2147746304.
    timberfw::StoreDeflectionStates(record, {.unfounded = finalZ, .noTerms = instY, .variableCase = true});
    EXPECT_EQ(record.Codes, 2147746304.0);
    EXPECT_TRUE(timberfw::HoldsVariableCase(record));
    EXPECT_EQ(DeflectionBasisOf(record, timberfw::kCheckInstY), DeflectionBasis::NoTerms);
    // Stored again with every check founded, the flag goes.
    timberfw::StoreDeflectionStates(record, {});
    EXPECT_EQ(record.Codes, 0.0);
    EXPECT_FALSE(timberfw::HasFlag(record.CheckFlags, timberfw::kFlagDeflectionsUnfounded));
    EXPECT_FALSE(timberfw::HoldsVariableCase(record));
}

// A record whose spare value is no set of checks, or that is marked unfounded without naming a
// check (a record of another writer), founds none of its checks.
TEST(EC5DeflectionStates, ARecordThatNamesNoSetOfChecksFoundsNone)
{
    const struct {
        double spare;
        bool marked;
    } cases[] = {
        {0.0, true}, {1.5, false}, {-1.0, false}, {64.0 * 256, false}, {70000.0 * 256, false}, {1e10, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spare);
        EC5_CalcRecord record;
        record.Codes = c.spare;
        if (c.marked) record.CheckFlags = timberfw::kFlagDeflectionsUnfounded;
        for (int check : {timberfw::kCheckFinalY, timberfw::kCheckInstZ, timberfw::kCheckDispX})
            EXPECT_EQ(DeflectionBasisOf(record, check), DeflectionBasis::Unfounded) << check;
    }
    // A spare value of 0, as every record before the deflections were asked holds it: every check
    // founded.
    EXPECT_EQ(DeflectionBasisOf(EC5_CalcRecord{}, timberfw::kCheckFinalY), DeflectionBasis::Found);
}

// The stop reason and the deflection states share the record's codes: each writer keeps the other's.
TEST(EC5DeflectionStates, TheStopReasonBesideThemIsKept)
{
    EC5_CalcRecord record;
    timberfw::StopFor(record, timberfw::kFlagDesignDataInvalid, timberfw::EC5_StopReason::kUppFlangeCoef);
    const unsigned finalY = timberfw::DeflectionCheckBit(timberfw::kCheckFinalY);
    timberfw::StoreDeflectionStates(record, {.unfounded = finalY});
    // 6 | 0x1 << 8 = 262.
    EXPECT_EQ(record.Codes, 262.0);
    EXPECT_EQ(timberfw::StopCode(record), 6u);
    EXPECT_EQ(DeflectionBasisOf(record, timberfw::kCheckFinalY), DeflectionBasis::Unfounded);
    // A second reason does not replace the first; the states stay.
    timberfw::StopFor(record, timberfw::kFlagDesignDataInvalid, timberfw::EC5_StopReason::kBucklingLengthY);
    EXPECT_EQ(record.Codes, 262.0);
}

}  // namespace

/*
 * Checks the factors and names that UNIT_ToUser gives for the user's units, and the text that it
 * makes of a value. The units are set first and taken over when a UNIT_ToUser is made, so the
 * order of those two steps matters in each test; a later change does not reach an existing object.
 * Names that are refused leave the units as they were. The format tests set no units and depend on
 * the precision and the value alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/libs/fwc/tests/user_units_fixture.h"
#include "hostapi/fwc/unit_to_user.h"

namespace {

using fwc::testing::UserUnits;

// Only length, force and stress are chosen. The moment and volume units follow from them: cm and N
// give Ncm and cm3.
struct UnitsCase {
    const char* name;
    const char* length;
    const char* force;
    const char* stress;
    // Factors from m, kN, kN·m, N/mm² and m³, worked by hand.
    double lengthFactor, forceFactor, momentFactor, stressFactor, volumeFactor;
    const char* lengthName;
    const char* forceName;
    const char* momentName;
    const char* stressName;
    const char* volumeName;
};

class UserUnitsTable : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(UserUnitsTable, FactorsAndNames)
{
    const UnitsCase& c = GetParam();
    // Must come before toUser, which takes the units at its construction.
    const UserUnits units(c.length, c.force, c.stress);
    const UNIT_ToUser toUser;
    // EXPECT_DOUBLE_EQ allows a few units in the last place, since factors such as 0.001 have no
    // exact binary form.
    EXPECT_DOUBLE_EQ(toUser.LengthNormToUser(), c.lengthFactor);
    EXPECT_DOUBLE_EQ(toUser.ForceNormToUser(), c.forceFactor);
    EXPECT_DOUBLE_EQ(toUser.MomentNormToUser(), c.momentFactor);
    EXPECT_DOUBLE_EQ(toUser.StressNormToUser(), c.stressFactor);
    EXPECT_DOUBLE_EQ(toUser.ProfVolNormToUser(), c.volumeFactor);
    EXPECT_STREQ(toUser.UserLengthName(), c.lengthName);
    EXPECT_STREQ(toUser.UserForceName(), c.forceName);
    EXPECT_STREQ(toUser.UserMomentName(), c.momentName);
    EXPECT_STREQ(toUser.UserStressName(), c.stressName);
    EXPECT_STREQ(toUser.UserProfVolName(), c.volumeName);
}

// The sets mix the lengths and forces so that a moment factor built from the wrong one shows: cm
// with N gives 1e5, mm with MN gives 1.
INSTANTIATE_TEST_SUITE_P(
    Units, UserUnitsTable,
    ::testing::Values(
        // 1 kN·m = 1 kN·m; 1 N/mm² = 1000 kPa; 1 m³ = 1 m³.
        UnitsCase{"Internal", "m", "kN", "kPa", 1.0, 1.0, 1.0, 1000.0, 1.0, "m", "kN", "kNm", "kPa", "m3"},
        // 1 kN·m = 1000 N × 100 cm = 1e5 N·cm; 1 N/mm² = 1 MPa; 1 m³ = 100³ cm³.
        UnitsCase{"CmNMPa", "cm", "N", "MPa", 100.0, 1000.0, 1.0e5, 1.0, 1.0e6, "cm", "N", "Ncm", "MPa", "cm3"},
        // 1 kN·m = 0.001 MN × 1000 mm = 1 MN·mm; 1 N/mm² = 1e6 Pa; 1 m³ = 1e9 mm³.
        UnitsCase{"MmMNPa", "mm", "MN", "Pa", 1000.0, 0.001, 1.0, 1.0e6, 1.0e9, "mm", "MN", "MNmm", "Pa", "mm3"},
        // N·mm and N/mm²: 1 kN·m = 1e6 N·mm.
        UnitsCase{"MmNMPa", "mm", "N", "MPa", 1000.0, 1000.0, 1.0e6, 1.0, 1.0e9, "mm", "N", "Nmm", "MPa", "mm3"}),
    [](const ::testing::TestParamInfo<UnitsCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* length;
    const char* force;
    const char* stress;
};

class RefusedUnits : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedUnits, ChangeNothing)
{
    const RefusedCase& c = GetParam();
    // The starting units differ from the names in the refused cases, so a change taken over only
    // in part would show. NullForce has a valid "mm" and "kPa", yet cm and MPa must stay.
    const UserUnits units("cm", "N", "MPa");
    // 0 is the answer for refused names.
    EXPECT_EQ(DSN_SetUserUnits(c.length, c.force, c.stress), 0);
    const UNIT_ToUser toUser;
    EXPECT_STREQ(toUser.UserLengthName(), "cm");
    EXPECT_STREQ(toUser.UserForceName(), "N");
    EXPECT_STREQ(toUser.UserStressName(), "MPa");
}

// Each case but the last has one bad name beside two valid ones, so one is enough to refuse all
// three. "kn" differs from the accepted "kN" only in its case.
INSTANTIATE_TEST_SUITE_P(Names, RefusedUnits,
                         ::testing::Values(RefusedCase{"UnknownLength", "km", "kN", "kPa"},
                                           RefusedCase{"OtherCase", "m", "kn", "kPa"},
                                           RefusedCase{"UnknownStress", "m", "kN", "N/mm2"},
                                           RefusedCase{"NullForce", "mm", nullptr, "kPa"},
                                           RefusedCase{"Empty", "", "", ""}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(UnitToUser, KeepsTheUnitsItWasMadeWithAndCopiesKeepTheCopiedOnes)
{
    const UserUnits centimetres("cm", "kN", "kPa");
    const UNIT_ToUser madeInCm;
    // Changes the units while madeInCm exists. If the factor were looked up at each call, madeInCm
    // would now answer 1000 instead of 100.
    const UserUnits millimetres("mm", "kN", "kPa");
    const UNIT_ToUser madeInMm;
    const UNIT_ToUser copy(madeInCm);
    EXPECT_DOUBLE_EQ(madeInCm.LengthNormToUser(), 100.0);
    EXPECT_DOUBLE_EQ(madeInMm.LengthNormToUser(), 1000.0);
    EXPECT_DOUBLE_EQ(copy.LengthNormToUser(), 100.0);
    // Made while mm is set, so the "cm" below can only come from the assignment.
    UNIT_ToUser assigned;
    assigned = madeInCm;
    EXPECT_STREQ(assigned.UserLengthName(), "cm");
}

// precision selects the kind of value, and with it the number of significant digits; only a value
// that names no kind falls back to 6.
struct FormatCase {
    const char* name;
    SHORT precision;
    double value;
    const char* text;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

// Decimals are the significant digits less one less the power of ten, and not below 0. With 4
// digits, 12.3456 has power 1, so 2 decimals: "12.35"; 123456.7 has power 5, so none: "123457".
// The power is that of the rounded value: 9.9996 becomes 10.00, not 10.000. The decimals stop at
// 12, so -1e-20 shows as zero, and a zero loses its minus sign. NaN and infinity give "?".
TEST_P(FormatTable, SignificantDigitsOfTheKind)
{
    const FormatCase& c = GetParam();
    // The temporary UNIT_ToUser lives until the comparison is done, so a text that it holds can
    // still be read there.
    EXPECT_STREQ(UNIT_ToUser().Format(c.precision, c.value), c.text);
}

// Lengths, forces, moments, stresses and moduli show 4 significant digits, plain numbers 3,
// any other precision 6; the whole part is never rounded away.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTable,
    ::testing::Values(FormatCase{"LengthOneWhole", kPrecisionLength, 1.23456, "1.235"},
                      FormatCase{"LengthTwoWhole", kPrecisionLength, 12.3456, "12.35"},
                      FormatCase{"LengthWholeKept", kPrecisionLength, 123456.7, "123457"},
                      FormatCase{"LengthZero", kPrecisionLength, 0.0, "0.000"},
                      FormatCase{"RoundsUpToNextPower", kPrecisionLength, 9.9996, "10.00"},
                      // Next to the places where the digits or log10 move the exponent.
                      FormatCase{"JustBelowRoundingUp", kPrecisionLength, 999.94, "999.9"},
                      FormatCase{"RoundsUpToAThousand", kPrecisionLength, 999.96, "1000"},
                      FormatCase{"PowerOfTen", kPrecisionLength, 1000.0, "1000"},
                      FormatCase{"JustBelowAPowerOfTen", kPrecisionLength, 0.0999999999999, "0.1000"},
                      FormatCase{"SmallPowerOfTen", kPrecisionForce, 1.0e-3, "0.001000"},
                      FormatCase{"RatioRoundsUp", kPrecisionNumber, 0.9996, "1.00"},
                      FormatCase{"NegativeSmall", kPrecisionForce, -0.000123456, "-0.0001235"},
                      FormatCase{"NegativeRoundsToZero", kPrecisionForce, -1.0e-20, "0.000000000000"},
                      FormatCase{"MomentNegative", kPrecisionMoment, -45.678, "-45.68"},
                      FormatCase{"Stress", kPrecisionStress, 235000.0, "235000"},
                      FormatCase{"Modulus", kPrecisionModulus, 0.000557, "0.0005570"},
                      FormatCase{"Ratio", kPrecisionNumber, 0.8567, "0.857"},
                      FormatCase{"RatioOne", kPrecisionNumber, 1.0, "1.00"},
                      FormatCase{"RatioZero", kPrecisionNumber, 0.0, "0.00"},
                      FormatCase{"NegativeZero", kPrecisionNumber, -0.0, "0.00"},
                      FormatCase{"OtherPrecision", 3, 3.14159265, "3.14159"},
                      FormatCase{"NotANumber", kPrecisionNumber, std::numeric_limits<double>::quiet_NaN(), "?"},
                      FormatCase{"Infinite", kPrecisionLength, -std::numeric_limits<double>::infinity(), "?"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

}  // namespace

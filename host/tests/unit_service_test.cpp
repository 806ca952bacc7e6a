/*
 * Checks the unit service that turns module values into display units and writes numbers as text.
 * A fixture holds one service, and its helpers call a slot, expect S_OK and hand back the plain
 * result; tests of refused calls go to the service directly. Init selects the unit system that
 * later factors and names follow, while digits and unit mode are set separately, so the order of
 * these calls within a test matters.
 */
#include "host/objects/unit_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "host/objects/host_object.h"
#include "host/tests/host_test_support.h"

using host::UnitService;
using hosttest::TakeText;

namespace {

// The fixture is built anew for each test, so a system, digit count or mode set in one test does
// not carry over to the next.
class HostUnitServiceTest : public ::testing::Test {
protected:
    double Factor(LONG code)
    {
        // EXPECT_EQ does not stop the test, so a failed call that writes nothing returns -1, which
        // matches no expected factor because they are all positive.
        double factor = -1.0;
        EXPECT_EQ(units_->GetFactor(code, &factor), S_OK) << code;
        return factor;
    }
    std::string Name(LONG code)
    {
        BSTR name = nullptr;
        EXPECT_EQ(units_->GetName(code, &name), S_OK) << code;
        return TakeText(name);
    }
    std::string Format(LONG code, double value)
    {
        BSTR text = nullptr;
        EXPECT_EQ(units_->Format(code, value, &text), S_OK) << code;
        return TakeText(text);
    }

    platform::ComPtr<UnitService> units_ = host::CreateHostObject<UnitService>();
};

// A module value times the factor gives the displayed value: in system 1, code 2, 0.005 m² times
// 1000000 is 5000 mm2.
struct UnitCase {
    LONG system;
    LONG code;
    double factor;  // display units per module unit (m, m², m³, m⁴, m, N, m, N·m, N/m², -)
    const char* name;
};

// 1 m = 1000 mm = 100 cm; areas, moduli and second moments take the square, cube and fourth
// power; 1 N = 0.001 kN; 1 N/m² = 1e-6 N/mm² = 1e-3 kN / 1e4 cm² = 1e-7 kN/cm².
const UnitCase kUnitCases[] = {
    {1, 1, 1000.0, "mm"},
    {1, 2, 1000000.0, "mm2"},
    {1, 3, 1000000000.0, "mm3"},
    {1, 4, 1000000000000.0, "mm4"},
    {1, 5, 1.0, "m"},
    {1, 6, 0.001, "kN"},
    {1, 7, 1000.0, "mm"},
    {1, 8, 0.001, "kNm"},
    {1, 9, 0.000001, "MPa"},
    {1, 10, 1.0, ""},
    {2, 1, 100.0, "cm"},
    {2, 2, 10000.0, "cm2"},
    {2, 3, 1000000.0, "cm3"},
    {2, 4, 100000000.0, "cm4"},
    {2, 5, 1.0, "m"},
    {2, 6, 0.001, "kN"},
    {2, 7, 100.0, "cm"},
    {2, 8, 0.001, "kNm"},
    {2, 9, 0.0000001, "kN/cm2"},
    {2, 10, 1.0, ""},
};

TEST_F(HostUnitServiceTest, FactorsAndNamesOfBothSystems)
{
    for (const UnitCase& c : kUnitCases) {
        // The same service is switched from system 1 to 2 partway through the table, so a factor
        // or name kept from the earlier system would fail here.
        ASSERT_EQ(units_->Init(c.system), S_OK);
        EXPECT_DOUBLE_EQ(Factor(c.code), c.factor) << "system " << c.system << " code " << c.code;
        EXPECT_EQ(Name(c.code), c.name) << "system " << c.system << " code " << c.code;
    }
}

TEST_F(HostUnitServiceTest, StressOfS235InBothSystems)
{
    // 235 N/mm² = 2.35e8 N/m² reads 235 MPa and 23.5 kN/cm².
    EXPECT_DOUBLE_EQ(2.35e8 * Factor(9), 235.0);
    // The check above relies on the default system; from here the factor is 1e-7 instead of 1e-6.
    units_->Init(2);
    EXPECT_DOUBLE_EQ(2.35e8 * Factor(9), 23.5);
}

TEST_F(HostUnitServiceTest, DefaultsToSystemOneBeforeInit)
{
    EXPECT_EQ(units_->UnitSystem(), host::UNIT_SYSTEM_SI);
    EXPECT_EQ(Name(1), "mm");
    EXPECT_DOUBLE_EQ(Factor(9), 1e-6);
}

TEST_F(HostUnitServiceTest, UnknownSystemFailsAndKeepsTheCurrentOne)
{
    // Starting from system 2 rather than the default makes a refused Init that fell back to system
    // 1 visible.
    ASSERT_EQ(units_->Init(2), S_OK);
    for (LONG system : {0, 3, -1}) EXPECT_EQ(units_->Init(system), E_INVALIDARG) << system;
    EXPECT_EQ(units_->UnitSystem(), host::UNIT_SYSTEM_CM);
    EXPECT_EQ(Name(1), "cm");
}

TEST_F(HostUnitServiceTest, UnitCodesOutsideOneToTenFail)
{
    for (LONG code : {0, 11, -1, 100}) {
        // A refused GetFactor leaves the caller's number as it was, so 42.0 must survive.
        double factor = 42.0;
        EXPECT_EQ(units_->GetFactor(code, &factor), E_INVALIDARG) << code;
        EXPECT_EQ(factor, 42.0);
        BSTR text = nullptr;
        EXPECT_EQ(units_->GetName(code, &text), E_INVALIDARG) << code;
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(units_->Format(code, 1.0, &text), E_INVALIDARG) << code;
        EXPECT_EQ(text, nullptr);
    }
}

TEST_F(HostUnitServiceTest, NullOutPointers)
{
    // Code 1 is valid, so the null pointer is the only ground for refusal.
    EXPECT_EQ(units_->GetFactor(1, nullptr), E_POINTER);
    EXPECT_EQ(units_->GetName(1, nullptr), E_POINTER);
    EXPECT_EQ(units_->Format(1, 1.0, nullptr), E_POINTER);
    EXPECT_EQ(units_->GetUnitMode(nullptr), E_POINTER);
}

// Slot 8 says the host's units (1) until the host asks for the module's own (0); the unit
// system chosen by Init does not change it.
TEST_F(HostUnitServiceTest, UnitModeIsTheHostsChoice)
{
    LONG mode = -1;
    ASSERT_EQ(units_->GetUnitMode(&mode), S_OK);
    EXPECT_EQ(mode, 1);
    units_->SetUnitMode(0);
    // Init comes after SetUnitMode so that a mode reset by Init would show up as 1 below.
    units_->Init(2);
    ASSERT_EQ(units_->GetUnitMode(&mode), S_OK);
    EXPECT_EQ(mode, 0);
}

struct FormatCase {
    double value;
    const char* text;
};

// The fewest digits that read back exactly, as a person would write them; exponent form only
// for very small and very large magnitudes.
const FormatCase kFormatCases[] = {
    {0.0, "0"},
    {235.0, "235"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.30000000000000004"},  // the double next above 0.3
    {1.0 / 3.0, "0.3333333333333333"},
    {123456.789, "123456.789"},
    {-2.5, "-2.5"},
    {-0.0001, "-0.0001"},
    {1e-7, "1e-07"},
    {1000000.0, "1000000"},
    {1e20, "1e+20"},
    {-1.5e-12, "-1.5e-12"},
};

TEST_F(HostUnitServiceTest, FormatWritesTheShortestExactNumberWithoutUnit)
{
    // With 0 the text takes as many digits as exactness needs; the default six would turn
    // 123456.789 into 123457.
    units_->SetDisplayDigits(0);
    for (const FormatCase& c : kFormatCases) EXPECT_EQ(Format(9, c.value), c.text) << c.text;
}

TEST_F(HostUnitServiceTest, FormattedTextReadsBackExactlyWithStrtod)
{
    units_->SetDisplayDigits(0);
    const double values[] = {0.1, 1e-7, 123456.789, -98765.4321, 2.35e8 * 1e-7, 1.0 / 3.0, 5e-324,
                             std::numeric_limits<double>::max(), -0.0};
    for (double value : values) {
        const std::string text = Format(1, value);
        char* end = nullptr;
        const double back = std::strtod(text.c_str(), &end);
        // Parsing must end at the terminator: a unit suffix or a decimal comma would stop strtod
        // earlier.
        EXPECT_EQ(*end, '\0') << text;
        // Bytes are compared because -0.0 == 0.0 holds, so a lost minus sign would pass an
        // ordinary comparison.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

// The default display shows six significant digits, and what it shows reads back to itself.
TEST_F(HostUnitServiceTest, DefaultDisplayShowsSixSignificantDigits)
{
    // Rounding keeps the plain form where it can: 1234567 becomes 1234570, filled with a zero, and
    // -0.30000000000000004 drops its trailing zeros to give -0.3.
    const FormatCase cases[] = {
        {134.80813432282503, "134.808"}, {0.8604774531244153, "0.860477"}, {8474.264705882353, "8474.26"},
        {235.0, "235"},                  {1234567.0, "1234570"},            {-0.30000000000000004, "-0.3"},
        {1.23456789e-7, "1.23457e-07"},  {0.0, "0"},
    };
    for (const FormatCase& c : cases) {
        const std::string text = Format(9, c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Format(9, std::strtod(text.c_str(), nullptr)), text);
    }
}

TEST_F(HostUnitServiceTest, LogsTheCallsAndTheirArguments)
{
    units_->Log().StartLogging();
    units_->Init(2);
    double factor = 0.0;
    units_->GetFactor(9, &factor);
    BSTR text = nullptr;
    units_->Format(9, 23.5, &text);
    // The caller owns the text that Format hands out and has to free it.
    SysFreeString(text);
    LONG mode = 0;
    units_->GetUnitMode(&mode);

    // Entries stand in call order and hold only the input arguments; GetUnitMode has just an out
    // pointer, so its text is empty. Comparing the whole list also rules out extra entries.
    const std::vector<host::Call> expected = {
        {UnitService::SlotInit, "2"},
        {UnitService::SlotGetFactor, "9"},
        {UnitService::SlotFormat, "9, 23.5"},
        {UnitService::SlotGetUnitMode, ""},
    };
    EXPECT_EQ(units_->Log().Calls(), expected);
}

}  // namespace

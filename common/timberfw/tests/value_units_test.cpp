/*
 * Checks where the label and factor of a unit kind come from: the module's own table or the host's
 * unit service. The service's unit mode decides, with 0, a failed read or no service giving the
 * table and any other value giving the host's units. Formatting a value has no such second source
 * and yields an empty text without the host. Tests steer the bound context by changing the mode or
 * failing calls on units_.
 */
#include "common/timberfw/value_units.h"

#include <span>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_context.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"

namespace {

using timberfw::EC5_Context;

// The factor turns a kept value into the shown one: 0.25 m under kind 1 becomes 0.25 * 100 = 25
// cm.
struct UnitCase {
    int kind;
    const char* label;
    double factor;
};

// Display units of values kept in m, N and Pa: 1 m = 100 cm, 1 m2 = 1e4 cm2, 1 m3 = 1e6 cm3,
// 1 m4 = 1e8 cm4, 1 N = 0.001 kN, 1 N*m = 0.001 kN*m, 1 Pa = 1e-6 MPa.
constexpr UnitCase kBuiltin[] = {
    {1, "cm", 100.0}, {2, "cm2", 1e4}, {3, "cm3", 1e6},   {4, "cm4", 1e8},   {5, "m", 1.0},   {6, "kN", 0.001},
    {7, "cm", 100.0}, {8, "kN*m", 0.001}, {9, "MPa", 1e-6}, {10, "", 1.0},   {0, "", 1.0},    {11, "", 1.0},
    {-1, "", 1.0},
};

// The reference host's SI display units (mm, kNm, ...): 1 m = 1000 mm, 1 m4 = 1e12 mm4.
constexpr UnitCase kHostSi[] = {
    {1, "mm", 1e3}, {2, "mm2", 1e6}, {4, "mm4", 1e12}, {7, "mm", 1e3}, {8, "kNm", 1e-3}, {9, "MPa", 1e-6}, {10, "", 1.0},
};

class ValueUnits : public ::testing::Test {
protected:
    void SetUp() override
    {
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(units_);
        context_.BindUnits(units_.Get());
    }

    // Takes the context as an argument so that one without a unit service can be checked too.
    void ExpectUnits(const EC5_Context& context, std::span<const UnitCase> cases)
    {
        for (const UnitCase& c : cases) {
            EXPECT_EQ(context.UnitLabel(c.kind), c.label) << c.kind;
            EXPECT_DOUBLE_EQ(context.UnitFactor(c.kind), c.factor) << c.kind;
        }
    }

    // Declared before context_ and so destroyed after it: the service outlives the context bound
    // to it.
    platform::ComPtr<host::UnitService> units_;
    EC5_Context context_;
};

TEST_F(ValueUnits, BuiltInWhenTheHostLeavesThemToTheModule)
{
    units_->SetUnitMode(0);
    ExpectUnits(context_, kBuiltin);
}

TEST_F(ValueUnits, BuiltInWithoutAUnitService)
{
    ExpectUnits(EC5_Context(), kBuiltin);
    EXPECT_TRUE(timberfw::UseBuiltinUnits(nullptr));
}

TEST_F(ValueUnits, TheHostsWhenItsUnitsAreInForce)
{
    units_->SetUnitMode(1);
    ExpectUnits(context_, kHostSi);
    // A negative mode tells a test for "not 0" from one for "above 0".
    units_->SetUnitMode(-3);
    EXPECT_EQ(context_.UnitLabel(1), "mm") << "any value but 0 puts the host's units in force";
}

TEST_F(ValueUnits, AFailedHostCallGivesTheBuiltInEntry)
{
    units_->Log().FailCall(host::UnitService::SlotGetFactor, 0, E_FAIL);
    units_->Log().FailCall(host::UnitService::SlotGetName, 0, E_FAIL);
    // Kind 1 is the telling one, since the host's units would give mm and 1000; kind 9 reads the
    // same in both tables.
    constexpr UnitCase kFallback[] = {{1, "cm", 100.0}, {9, "MPa", 1e-6}};
    ExpectUnits(context_, kFallback);
    // Clears the earlier faults, so that the "cm" below can come only from the failed mode read.
    units_->Log().ClearFaults();
    units_->Log().FailCall(host::UnitService::SlotGetUnitMode, 0, E_FAIL);
    EXPECT_TRUE(timberfw::UseBuiltinUnits(units_.Get()));
    EXPECT_EQ(context_.UnitLabel(1), "cm");
}

TEST_F(ValueUnits, ValuesAreFormattedByTheHostAlone)
{
    units_->SetUnitMode(0);
    // The host formats even in mode 0, and the number is not scaled: the factor 0.001 of kind 6
    // would have given 0.0125.
    EXPECT_EQ(context_.FormatValueUnit(6, 12.5), "12.5");
    EXPECT_EQ(EC5_Context().FormatValueUnit(6, 12.5), "") << "no built-in formatting";
    units_->Log().FailCall(host::UnitService::SlotFormat, 0, E_FAIL);
    EXPECT_EQ(context_.FormatValueUnit(6, 12.5), "");
}

TEST(BuiltinValueUnits, TheTableHoldsKindsOneToTen)
{
    const auto table = timberfw::BuiltinValueUnits();
    ASSERT_EQ(table.size(), 10u);
    // The entry of a kind stands at index kind - 1. Kinds outside 1 to 10, such as 0, 11 and -1,
    // have no entry and get an empty label and factor 1.
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].kind, static_cast<LONG>(i + 1));
}

}  // namespace

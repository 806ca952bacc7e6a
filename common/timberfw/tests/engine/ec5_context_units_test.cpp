// EC5_Context's units: the module's own table or the host's, read through the host data.
#include "common/timberfw/ec5_context.h"

#include <span>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_host_data.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"

namespace {

using timberfw::EC5_Context;
using timberfw::EC5_HostData;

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

class EC5ContextUnits : public ::testing::Test {
protected:
    void SetUp() override
    {
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(units_);
        hostData_.BindUnits(units_.Get());
        context_.Init(&hostData_, nullptr, nullptr, nullptr);
    }

    void ExpectUnits(const EC5_Context& context, std::span<const UnitCase> cases)
    {
        for (const UnitCase& c : cases) {
            EXPECT_EQ(context.UnitLabel(c.kind), c.label) << c.kind;
            EXPECT_DOUBLE_EQ(context.UnitFactor(c.kind), c.factor) << c.kind;
        }
    }

    platform::ComPtr<host::UnitService> units_;
    EC5_HostData hostData_;
    EC5_Context context_;
};

TEST_F(EC5ContextUnits, BuiltInWhenTheHostLeavesThemToTheModule)
{
    units_->SetUnitMode(0);
    ExpectUnits(context_, kBuiltin);
}

TEST_F(EC5ContextUnits, BuiltInWithoutAUnitService)
{
    ExpectUnits(EC5_Context(), kBuiltin);
    EC5_HostData unbound;
    EXPECT_TRUE(unbound.UseBuiltinUnits());
    EC5_Context context;
    context.Init(&unbound, nullptr, nullptr, nullptr);
    ExpectUnits(context, kBuiltin);
    EXPECT_EQ(unbound.GetError(), 0);
}

TEST_F(EC5ContextUnits, TheHostsWhenItsUnitsAreInForce)
{
    units_->SetUnitMode(1);
    ExpectUnits(context_, kHostSi);
    units_->SetUnitMode(-3);
    EXPECT_EQ(context_.UnitLabel(1), "mm") << "any value but 0 puts the host's units in force";
}

// A failed host call answers the host data's failure value (0, empty text) and sets its error
// flag with the slot; it does not fall back to the built-in entry.
TEST_F(EC5ContextUnits, AFailedHostCallAnswersNothingAndSetsTheErrorFlag)
{
    struct FailedCase {
        int slot;
        int kind;
        const char* label;
        double factor;
    };
    constexpr FailedCase kFailed[] = {
        {host::UnitService::SlotGetName, 1, "", 1e3},
        {host::UnitService::SlotGetFactor, 9, "MPa", 0.0},
    };
    for (const FailedCase& c : kFailed) {
        hostData_.Clear();
        units_->Log().ClearFaults();
        units_->Log().FailCall(c.slot, 0, E_FAIL);
        EXPECT_EQ(context_.UnitLabel(c.kind), c.label) << c.slot;
        EXPECT_DOUBLE_EQ(context_.UnitFactor(c.kind), c.factor) << c.slot;
        EXPECT_EQ(hostData_.GetError(), 1) << c.slot;
        EXPECT_EQ(hostData_.GetErrorKind(), timberfw::kErrUnits) << c.slot;
        EXPECT_EQ(hostData_.GetErrorId(), c.slot);
    }
    hostData_.Clear();
    units_->Log().ClearFaults();
    units_->Log().FailCall(host::UnitService::SlotGetUnitMode, 0, E_FAIL);
    EXPECT_TRUE(hostData_.UseBuiltinUnits()) << "a failed mode call counts as 0";
    EXPECT_EQ(context_.UnitLabel(1), "cm");
    EXPECT_EQ(hostData_.GetErrorId(), host::UnitService::SlotGetUnitMode);
}

TEST_F(EC5ContextUnits, ValuesAreFormattedByTheHostAlone)
{
    units_->SetUnitMode(0);
    EXPECT_EQ(context_.FormatValueUnit(6, 12.5), "12.5");
    EXPECT_EQ(EC5_Context().FormatValueUnit(6, 12.5), "") << "no built-in formatting";
    units_->Log().FailCall(host::UnitService::SlotFormat, 0, E_FAIL);
    EXPECT_EQ(context_.FormatValueUnit(6, 12.5), "");
    EXPECT_EQ(hostData_.GetErrorId(), host::UnitService::SlotFormat);
}

}  // namespace

// EC5_HostData's units: the host's or the module's own.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/tests/host_data_fixture.h"

namespace {

using timberfwtest::HostDataFixture;

class EC5HostDataUnitsTest : public HostDataFixture {};

TEST_F(EC5HostDataUnitsTest, TheHostsUnitsUnlessItAsksForTheModulesOwn)
{
    EXPECT_FALSE(data_.UseBuiltinUnits());
    units_->SetUnitMode(0);
    EXPECT_TRUE(data_.UseBuiltinUnits());
    EXPECT_EQ(data_.GetError(), 0);
}

// The host's unit system 1: mm, MPa.
TEST_F(EC5HostDataUnitsTest, FactorsTextsAndValuesOfTheHost)
{
    EXPECT_EQ(data_.GetUnitFactor(1), 1e3);
    EXPECT_EQ(data_.GetUnitFactor(9), 1e-6);
    EXPECT_EQ(data_.UnitLabelText(9), "MPa");
    EXPECT_EQ(data_.FormatUnitValue(9, 23.5), "23.5");
    EXPECT_EQ(data_.UnitLabelText(11), "");  // the host refuses the kind
    EXPECT_EQ(data_.GetErrorKind(), timberfw::kErrUnits);
    EXPECT_EQ(data_.GetErrorId(), 10);
}

// A results object keeps its texts: each value (by kind and exact value) and each unit name is
// asked of the host once, a failed call is asked again and sets the flag again, and a new unit
// service or unit system is asked afresh. Without keeping, every text is asked.
TEST_F(EC5HostDataUnitsTest, KeptTextsAreAskedOfTheHostOnce)
{
    using host::UnitService;
    units_->Log().StartLogging();
    data_.KeepUnitTexts();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(data_.FormatUnitValue(9, 23.5), "23.5");
        EXPECT_EQ(data_.FormatUnitValue(9, -23.5), "-23.5");
        EXPECT_EQ(data_.FormatUnitValue(1, 23.5), "23.5");
        EXPECT_EQ(data_.UnitLabelText(9), "MPa");
    }
    EXPECT_EQ(units_->Log().CountOf(UnitService::SlotFormat), 3);
    EXPECT_EQ(units_->Log().CountOf(UnitService::SlotGetName), 1);

    units_->Log().FailCall(UnitService::SlotFormat, 0, E_FAIL);
    for (int round = 0; round < 2; ++round) {
        data_.Clear();
        EXPECT_EQ(data_.FormatUnitValue(9, 7.0), "");
        EXPECT_EQ(data_.GetError(), 1);
        EXPECT_EQ(data_.GetErrorKind(), timberfw::kErrUnits);
    }
    units_->Log().ClearFaults();
    EXPECT_EQ(data_.FormatUnitValue(9, 7.0), "7");

    units_->Log().Clear();
    data_.ForgetUnitTexts();
    EXPECT_EQ(data_.FormatUnitValue(9, 23.5), "23.5");
    data_.BindUnits(units_.Get());
    EXPECT_EQ(data_.UnitLabelText(9), "MPa");
    EXPECT_EQ(units_->Log().CountOf(UnitService::SlotFormat), 1);
    EXPECT_EQ(units_->Log().CountOf(UnitService::SlotGetName), 1);
}

TEST_F(EC5HostDataUnitsTest, WithoutKeepingEveryTextIsAsked)
{
    units_->Log().StartLogging();
    for (int round = 0; round < 2; ++round) EXPECT_EQ(data_.FormatUnitValue(9, 23.5), "23.5");
    EXPECT_EQ(units_->Log().CountOf(host::UnitService::SlotFormat), 2);
}

}  // namespace

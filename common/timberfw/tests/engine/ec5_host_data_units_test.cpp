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

}  // namespace

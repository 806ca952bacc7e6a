// EC5_HostData's units: the host's or the module's own.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/builtin_units.h"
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

// Base units to display units: 0.25 m is 25 cm (kind 1 and 7 alike), 2.4e7 Pa is 24 MPa.
TEST(BuiltinUnitsTest, FactorsAndTextsByKind)
{
    const struct {
        LONG kind;
        double factor;
        const char* label;
    } cases[] = {
        {1, 100.0, "cm"}, {2, 1e4, "cm2"}, {3, 1e6, "cm3"},     {4, 1e8, "cm4"},  {5, 1.0, "m"},
        {6, 0.001, "kN"}, {7, 100.0, "cm"}, {8, 0.001, "kN*m"}, {9, 1e-6, "MPa"}, {10, 1.0, ""},
        {0, 1.0, ""},     {11, 1.0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timberfw::UnitFactorBuiltin(c.kind), c.factor) << c.kind;
        EXPECT_EQ(timberfw::UnitLabelBuiltin(c.kind), c.label) << c.kind;
    }
    EXPECT_DOUBLE_EQ(0.25 * timberfw::UnitFactorBuiltin(1), 25.0);
    EXPECT_DOUBLE_EQ(2.4e7 * timberfw::UnitFactorBuiltin(9), 24.0);
}

}  // namespace

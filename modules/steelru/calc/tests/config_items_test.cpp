// The configuration items the SNiP checks read: from the own stream that the host fills, the
// start values of a new configuration for items the host does not hold.
#include <gtest/gtest.h>

#include "host/objects/calc_params.h"
#include "modules/steelru/calc/tests/snip_driver_fixture.h"

namespace {

class SnipConfigItemsTest : public steelru::testing::SnipDriverTest {
protected:
    void BindWith(std::vector<LONG> longs, std::vector<double> doubles)
    {
        model_->calcParams = host::CaseValues{1, {}, {}, {std::move(longs), std::move(doubles)}};
        Bind();
    }
};

// Compression kind 9 and tension kind 7 stored; dynamic loads 1 and plastic checks 0 from a new
// configuration; no doubles: the user limits 200 and 250 and gamma n 1.0.
TEST_F(SnipConfigItemsTest, AStreamWithTwoIntsGivesTheStartValuesOfTheRest)
{
    BindWith({9, 7}, {});
    EXPECT_EQ(access_->CompressionLimitKind(), 9);
    EXPECT_EQ(access_->TensionLimitKind(), 7);
    EXPECT_EQ(access_->DynamicLoads(), 1);
    EXPECT_EQ(access_->PlasticAllowed(), 0);
    EXPECT_EQ(access_->CompressionLimitValue(), 200);
    EXPECT_EQ(access_->TensionLimitValue(), 250);
    EXPECT_EQ(access_->GammaN(), 1.0);
    EXPECT_EQ(driver_->GetConfigReal(0), 200.0);
    EXPECT_EQ(driver_->GetConfigReal(1), 250.0);
    EXPECT_FALSE(access_->LimitRefused());
    EXPECT_EQ(driver_->GetError(), 0);
}

TEST_F(SnipConfigItemsTest, ItemsBeyondTheOwnDataReadOne)
{
    BindWith({0, 0, 0, 1}, {150.0, 300.0, 1.1});
    EXPECT_EQ(access_->DynamicLoads(), 0);
    EXPECT_EQ(access_->PlasticAllowed(), 1);
    EXPECT_EQ(driver_->GetConfigInt(4), 1);
    EXPECT_EQ(driver_->GetConfigReal(3), 1.0);
    EXPECT_EQ(driver_->GetConfigInt(-1), 1);
    EXPECT_EQ(driver_->GetError(), 0);
}

// The user limits truncated toward zero; gamma n as the host wrote it.
TEST_F(SnipConfigItemsTest, UserLimitsAreTruncatedTowardZero)
{
    BindWith({9, 7, 1, 0}, {180.9, 220.2, 1.15});
    EXPECT_EQ(access_->CompressionLimitValue(), 180);
    EXPECT_EQ(access_->TensionLimitValue(), 220);
    EXPECT_EQ(access_->GammaN(), 1.15);
    EXPECT_FALSE(access_->LimitRefused());
}

// A limit that is no slenderness at all reads 0 and is marked, never wrapped into an int.
TEST_F(SnipConfigItemsTest, ALimitThatFitsNoIntIsRefused)
{
    for (double limit : {0.5, -200.0, 3.0e9, 1.0e308}) {
        BindWith({9, 7, 1, 0}, {limit, 250.0, 1.0});
        EXPECT_EQ(access_->CompressionLimitValue(), 0) << limit;
        EXPECT_TRUE(access_->LimitRefused()) << limit;
        access_->ClearRefused();
        EXPECT_EQ(access_->TensionLimitValue(), 250) << limit;
        EXPECT_FALSE(access_->LimitRefused()) << limit;
    }
}

TEST_F(SnipConfigItemsTest, AFailedFillIsAnErrorAndZero)
{
    BindWith({9, 7, 0, 1}, {150.0, 300.0, 1.1});
    host_.calcParams->Log().FailCall(host::CalcParams::SlotGetModuleData, 0, E_FAIL);
    EXPECT_EQ(access_->DynamicLoads(), 0);
    EXPECT_EQ(driver_->GetError(), 1);
    driver_->Clear();
    EXPECT_EQ(access_->GammaN(), 0.0);
    EXPECT_EQ(driver_->GetError(), 1);
}

TEST_F(SnipConfigItemsTest, WithoutParametersTheStartValuesWithoutError)
{
    Bind();
    EXPECT_EQ(access_->CompressionLimitKind(), 0);
    EXPECT_EQ(access_->TensionLimitKind(), 0);
    EXPECT_EQ(access_->DynamicLoads(), 1);
    EXPECT_EQ(access_->PlasticAllowed(), 0);
    EXPECT_EQ(access_->CompressionLimitValue(), 200);
    EXPECT_EQ(access_->TensionLimitValue(), 250);
    EXPECT_EQ(access_->GammaN(), 1.0);
    EXPECT_EQ(driver_->GetError(), 0);
}

// The same start values as the configuration record of the module's table.
TEST_F(SnipConfigItemsTest, ANewConfigurationRecordHoldsTheStartValues)
{
    const codefw::CalcConfigRecord record(steelru::kCalcConfig);
    EXPECT_EQ(record.ownLong0, 0);
    EXPECT_EQ(record.ownLong1, 0);
    EXPECT_EQ(record.ownLong2, 1);
    EXPECT_EQ(record.ownLong3, 0);
    EXPECT_EQ(record.ownDouble0, 200.0);
    EXPECT_EQ(record.ownDouble1, 250.0);
    EXPECT_EQ(record.ownDouble2, 1.0);
}

}  // namespace

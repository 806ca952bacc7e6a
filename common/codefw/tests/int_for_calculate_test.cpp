#include "common/codefw/int_for_calculate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/modulecore/tests/host_exchange_fixture.h"
#include "common/codefw/tests/int_test_host.h"
#include "common/codefw/tests/test_host_values.h"
#include "common/codefw/testing/variant_module/variant_record.h"

namespace {

using codefw::INT_ForCalculate;
using host::CalcParams;
using host::Call;

class IntForCalculateTest : public hostexchange::HostExchangeTest {
protected:
    // Limit slenderness 200 (given negative), admissible ratio 0.9, the check switched on,
    // case integer 2 set to 5; the module's own longs 7 and 9.
    std::shared_ptr<host::MemberModel> CaseModel(std::vector<LONG> longs = {7, 9}, LONG kind = 1)
    {
        auto model = inttest::OnePointAt(0.0);
        model->calcParams = host::CaseValues{kind, {{1, 1}, {2, 5}}, {{1, -200.0}, {2, 0.9}}, {std::move(longs), {}}};
        return model;
    }
};

TEST_F(IntForCalculateTest, CaseValuesAreNumbersOneAndTwo)
{
    const host::MemberHostObjects host = inttest::HostOver(CaseModel());
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    data.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(data.GetCaseReal1(), -200.0);
    EXPECT_EQ(data.GetCaseReal2(), 0.9);
    EXPECT_EQ(data.GetCaseInt1(), 1);
    EXPECT_EQ(data.GetCaseInt2(), 5);
    EXPECT_EQ(data.IsCaseKind1(), 1);
    EXPECT_EQ(host.calcParams->Log().Calls(),
              (std::vector<Call>{{12, "1"}, {12, "2"}, {8, "1"}, {8, "2"}, {10, ""}}));
    EXPECT_EQ(data.GetError(), 0);
}

TEST_F(IntForCalculateTest, ACombinationIsNotOfKindOne)
{
    const host::MemberHostObjects host = inttest::HostOver(CaseModel({}, 2));
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    data.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(data.IsCaseKind1(), 0);
    EXPECT_EQ(data.GetError(), 0);
}

TEST_F(IntForCalculateTest, FailedCaseCallsSetTheFlagAndGiveZero)
{
    const struct {
        int slot;
        double (*query)(INT_ForCalculate&);
    } cases[] = {
        {CalcParams::SlotGetCaseReal, [](INT_ForCalculate& d) { return d.GetCaseReal1(); }},
        {CalcParams::SlotGetCaseReal, [](INT_ForCalculate& d) { return d.GetCaseReal2(); }},
        {CalcParams::SlotGetCaseInt, [](INT_ForCalculate& d) { return double(d.GetCaseInt1()); }},
        {CalcParams::SlotGetCaseInt, [](INT_ForCalculate& d) { return double(d.GetCaseInt2()); }},
        {CalcParams::SlotGetCaseKind, [](INT_ForCalculate& d) { return double(d.IsCaseKind1()); }},
        {CalcParams::SlotGetModuleData, [](INT_ForCalculate& d) { return double(d.GetConfigInt0()); }},
    };
    for (const auto& c : cases) {
        const host::MemberHostObjects host = inttest::HostOver(CaseModel());
        host.calcParams->Log().FailCall(c.slot, 0, E_FAIL);
        INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
        data.SetCaseData(host.calcParams.Get());
        EXPECT_EQ(c.query(data), 0.0) << c.slot;
        EXPECT_EQ(data.GetError(), 1) << c.slot;
    }
}

TEST_F(IntForCalculateTest, WithoutParametersEverythingIsZeroAndNoError)
{
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    EXPECT_EQ(data.GetCaseReal1(), 0.0);
    EXPECT_EQ(data.GetCaseReal2(), 0.0);
    EXPECT_EQ(data.GetCaseInt1(), 0);
    EXPECT_EQ(data.GetCaseInt2(), 0);
    EXPECT_EQ(data.IsCaseKind1(), 0);
    EXPECT_EQ(data.GetConfigInt0(), 0);
    EXPECT_EQ(data.GetConfigInt1(), 0);
    EXPECT_EQ(data.GetError(), 0);
}

TEST_F(IntForCalculateTest, ConfigurationIntegersComeThroughTheOwnStream)
{
    const host::MemberHostObjects host = inttest::HostOver(CaseModel({7, 9}));
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    ASSERT_NE(data.GetOwnStream(), nullptr);
    data.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(data.GetConfigInt0(), 7);
    EXPECT_EQ(data.GetConfigInt1(), 9);
    EXPECT_EQ(host.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 2);
    EXPECT_EQ(data.GetError(), 0);
}

TEST_F(IntForCalculateTest, AHostThatWroteFewerItemsGivesZeroWithoutError)
{
    for (const std::vector<LONG>& longs : {std::vector<LONG>{7}, std::vector<LONG>{}}) {
        const host::MemberHostObjects host = inttest::HostOver(CaseModel(longs));
        INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
        data.SetCaseData(host.calcParams.Get());
        EXPECT_EQ(data.GetConfigInt1(), 0) << longs.size();
        EXPECT_EQ(data.GetConfigInt0(), longs.empty() ? 0 : 7);
        EXPECT_EQ(data.GetError(), 0) << longs.size();
    }
}

TEST_F(IntForCalculateTest, WithoutAnOwnStreamTheConfigurationIsAnError)
{
    WithoutHostClasses();
    const host::MemberHostObjects host = inttest::HostOver(CaseModel());
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    ASSERT_EQ(data.GetOwnStream(), nullptr);
    data.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(data.GetConfigInt1(), 0);
    EXPECT_EQ(data.GetError(), 1);
    EXPECT_EQ(host.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 0);
}

TEST_F(IntForCalculateTest, AFailedReadOfTheStreamIsAnError)
{
    classes_->KeepCreated();
    const host::MemberHostObjects host = inttest::HostOver(CaseModel());
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    data.SetCaseData(host.calcParams.Get());
    ASSERT_EQ(classes_->Streams().size(), 1u);
    classes_->Streams()[0]->Log().FailCall(host::DataStream::SlotReadLong, 0, E_FAIL);
    EXPECT_EQ(data.GetConfigInt0(), 0);
    EXPECT_EQ(data.GetError(), 1);
}

}  // namespace

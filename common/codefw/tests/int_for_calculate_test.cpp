/*
 * Checks how INT_ForCalculate reads load case values and module configuration items from the
 * host's calculation parameters. A test builds a member model, wraps it in host objects, binds
 * calcParams with SetCaseData and queries the data object. Case reals, integers and the kind are
 * answered by calcParams directly, while configuration items pass through a stream the data object
 * owns, so both fixtures build on HostExchangeTest and its host classes. Two outcomes are kept
 * apart throughout: a failed call gives zero and sets the error flag, while data the host does not
 * have gives zero or a start value and no error.
 */
#include "common/codefw/int_for_calculate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/modulecore/stream_fields.h"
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
        // In order: the kind, the integers by number, the reals by number, then the module's own
        // longs and doubles. Numbers count from 1, so {2, 0.9} is what GetCaseReal2 returns, while
        // the module's longs are read by index from 0.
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
    // One host call per getter, in the order asked: slot 12 for the reals and slot 8 for the
    // integers, each with its number, and slot 10 for the kind without arguments.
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
    // The clear flag tells this 0, a true answer for kind 2, from the 0 a failed call gives.
    EXPECT_EQ(data.GetError(), 0);
}

TEST_F(IntForCalculateTest, FailedCaseCallsSetTheFlagAndGiveZero)
{
    // The lambdas widen the integer results to double so that one function pointer type serves all
    // the getters.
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
        // A new host and data object for each case, so that neither the forced failure nor the
        // error flag carries over to the next one.
        const host::MemberHostObjects host = inttest::HostOver(CaseModel());
        host.calcParams->Log().FailCall(c.slot, 0, E_FAIL);
        INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
        data.SetCaseData(host.calcParams.Get());
        // The model holds a nonzero answer for each of these queries, so a zero can only come from
        // the failure.
        EXPECT_EQ(c.query(data), 0.0) << c.slot;
        EXPECT_EQ(data.GetError(), 1) << c.slot;
    }
}

TEST_F(IntForCalculateTest, WithoutParametersEverythingIsZeroAndNoError)
{
    // SetCaseData is not called here, so there is no host object to ask, and that must not count
    // as a failed call.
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
    // Two items, two fetches: the second query asks the host again instead of reusing what the
    // first one brought.
    EXPECT_EQ(host.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 2);
    EXPECT_EQ(data.GetError(), 0);
}

TEST_F(IntForCalculateTest, AHostThatWroteFewerItemsGivesZeroWithoutError)
{
    for (const std::vector<LONG>& longs : {std::vector<LONG>{7}, std::vector<LONG>{}}) {
        const host::MemberHostObjects host = inttest::HostOver(CaseModel(longs));
        INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
        data.SetCaseData(host.calcParams.Get());
        // Item 1 is asked for first on purpose of order: with {7} it is past the end and gives 0,
        // and the read of item 0 after it must still find 7.
        EXPECT_EQ(data.GetConfigInt1(), 0) << longs.size();
        EXPECT_EQ(data.GetConfigInt0(), longs.empty() ? 0 : 7);
        EXPECT_EQ(data.GetError(), 0) << longs.size();
    }
}

TEST_F(IntForCalculateTest, WithoutAnOwnStreamTheConfigurationIsAnError)
{
    // Has to come before the data object is built, which then ends up without a stream, as the
    // assertion below confirms.
    WithoutHostClasses();
    const host::MemberHostObjects host = inttest::HostOver(CaseModel());
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    ASSERT_EQ(data.GetOwnStream(), nullptr);
    data.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(data.GetConfigInt1(), 0);
    EXPECT_EQ(data.GetError(), 1);
    // With no stream to take the items, the query fails before it reaches the host, so the error
    // does not come from calcParams.
    EXPECT_EQ(host.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 0);
}

TEST_F(IntForCalculateTest, AFailedReadOfTheStreamIsAnError)
{
    // Needed before the data object is built, so that the stream created for it can be reached
    // through Streams() below.
    classes_->KeepCreated();
    const host::MemberHostObjects host = inttest::HostOver(CaseModel());
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    data.SetCaseData(host.calcParams.Get());
    // A single stream means that Streams()[0] is the data object's own, and the failure set on it
    // hits the read under test.
    ASSERT_EQ(classes_->Streams().size(), 1u);
    classes_->Streams()[0]->Log().FailCall(host::DataStream::SlotReadLong, 0, E_FAIL);
    EXPECT_EQ(data.GetConfigInt0(), 0);
    EXPECT_EQ(data.GetError(), 1);
}

}  // namespace

namespace {

// A made-up module's own data: longs starting 4 and 6, doubles 2.5 and 8.0; further items 3 and
// 0.75.
constexpr modulecore::RecordField<codefw::CalcConfigRecord> kStartsOwnData[] = {
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownLong0>(),
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownLong1>(),
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownDouble0>(),
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownDouble1>(),
};
// The starts stand in for listed items the host did not write, the two beyond values for an index
// outside the list. kStartsOwnData lists two longs and two doubles, so index 2 is already outside:
// GetConfigInt(2) gives 3, not the 0 in ownLongStarts[2].
constexpr codefw::CalcConfigTable kStartsTable{.ownData = kStartsOwnData,
                                               .ownLongStarts = {4, 6, 0, 0},
                                               .ownDoubleStarts = {2.5, 8.0, 0.0},
                                               .longBeyond = 3,
                                               .doubleBeyond = 0.75};

class IntForCalculateItemsTest : public hostexchange::HostExchangeTest {
protected:
    host::MemberHostObjects HostWith(std::vector<LONG> longs, std::vector<double> doubles)
    {
        auto model = inttest::OnePointAt(0.0);
        model->calcParams = host::CaseValues{1, {}, {}, {std::move(longs), std::move(doubles)}};
        return inttest::HostOver(model);
    }
};

TEST_F(IntForCalculateItemsTest, ItemsTheHostHoldsComeFromTheOwnStream)
{
    const host::MemberHostObjects host = HostWith({7, 9}, {1.5, -4.0});
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord, kStartsTable);
    data.SetCaseData(host.calcParams.Get());
    // The host's items all differ from the starts, 9 against 6 here, so a start value returned by
    // mistake would show. Doubles have their own index: GetConfigReal(0) is the first double,
    // although two longs precede it.
    EXPECT_EQ(data.GetConfigInt(1), 9);
    EXPECT_EQ(data.GetConfigReal(0), 1.5);
    EXPECT_EQ(data.GetConfigReal(1), -4.0);
    EXPECT_EQ(host.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 3);
    EXPECT_EQ(data.GetError(), 0);
}

// Fewer items, no parameters bound or an index outside: the start values, and no error.
TEST_F(IntForCalculateItemsTest, ItemsTheHostHasNotAreTheStartValues)
{
    // One long and no doubles: long 0 is the host's 7, long 1 falls back to its start 6, and
    // double 0 to 2.5. Indices 2 and -1 are outside and give 3, or 0.75 for a double.
    const host::MemberHostObjects host = HostWith({7}, {});
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord, kStartsTable);
    data.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(data.GetConfigInt(0), 7);
    EXPECT_EQ(data.GetConfigInt(1), 6);
    EXPECT_EQ(data.GetConfigInt(2), 3);
    EXPECT_EQ(data.GetConfigReal(0), 2.5);
    EXPECT_EQ(data.GetConfigReal(2), 0.75);
    EXPECT_EQ(data.GetConfigInt(-1), 3);
    EXPECT_EQ(data.GetError(), 0);

    INT_ForCalculate unbound(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord, kStartsTable);
    EXPECT_EQ(unbound.GetConfigInt(0), 4);
    EXPECT_EQ(unbound.GetConfigReal(1), 8.0);
    EXPECT_EQ(unbound.GetError(), 0);
}

TEST_F(IntForCalculateItemsTest, AFailedReadOfADoubleIsAnErrorAndZero)
{
    classes_->KeepCreated();
    const host::MemberHostObjects host = HostWith({7}, {1.5});
    INT_ForCalculate data(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord, kStartsTable);
    data.SetCaseData(host.calcParams.Get());
    ASSERT_EQ(classes_->Streams().size(), 1u);
    classes_->Streams()[0]->Log().FailCall(host::DataStream::SlotReadDouble, 0, E_FAIL);
    // A failed read does not fall back to the start value: the host holds 1.5 and the start is
    // 2.5, yet the answer is 0.0.
    EXPECT_EQ(data.GetConfigReal(0), 0.0);
    EXPECT_EQ(data.GetError(), 1);
}

}  // namespace

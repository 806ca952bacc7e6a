// EC5_HostData's load cases over the reference host's load cases object.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "host/objects/load_cases.h"

namespace {

using host::kCaseSetHandle;
using host::kFirstCaseHandle;
using host::LoadCases;
using timberfwtest::HostDataFixture;

class EC5HostDataCasesTest : public HostDataFixture {};

TEST_F(EC5HostDataCasesTest, TheCaseSetAndItsCombinations)
{
    const LONG set = data_.GetCaseSet();
    EXPECT_EQ(set, kCaseSetHandle);
    EXPECT_EQ(data_.GetSetSize(set), 2);
    EXPECT_FALSE(data_.IsSimpleCase());
    EXPECT_EQ(data_.GetCaseName(set, 2, 1), "CO2");
    data_.SelectCaseSet(set);
    data_.SelectCombination(1);
    EXPECT_EQ(data_.CombinationIndex(), 1);
    EXPECT_EQ(data_.GetComponentCount(), 2);
    LONG loadCase = 0;
    double factor = 0.0;
    data_.GetComponent(2, loadCase, factor);
    EXPECT_EQ(loadCase, kFirstCaseHandle + 1);
    EXPECT_EQ(factor, 1.5);
    EXPECT_EQ(data_.GetCaseNumber(loadCase), 2);
    EXPECT_EQ(data_.GetCaseNature(loadCase), 3);  // host nature 2, the third
    EXPECT_EQ(data_.GetLoadDurationClass(loadCase), 3);
    // GetComponent selected the set and the combination again: the whole values are the combination's.
    EXPECT_EQ((std::vector<double>{data_.GetCaseDeflY(), data_.GetCaseDeflZ(), data_.GetCaseDispX(),
                                   data_.GetCaseDispY()}),
              (std::vector<double>{0.0255, 0.0027, 0.004, 0.005}));
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(EC5HostDataCasesTest, GetComponentSelectsTheSetAndTheKeptCombinationFirst)
{
    data_.SelectCaseSet(kCaseSetHandle);
    data_.SelectCombination(2);
    objects_.loadCases->Log().StartLogging();
    LONG loadCase = 0;
    double factor = 0.0;
    data_.GetComponent(1, loadCase, factor);
    const std::vector<host::Call> expected = {
        {LoadCases::SlotGetCaseSet, ""},
        {LoadCases::SlotSelect, "1000"},
        {LoadCases::SlotSelectCombination, "2"},
        {LoadCases::SlotGetComponent, "1"},
    };
    EXPECT_EQ(objects_.loadCases->Log().Calls(), expected);
    EXPECT_EQ(loadCase, kFirstCaseHandle);
    EXPECT_EQ(factor, 1.0);
}

// Nothing selected (the index is -1 from the start): no components, and the host is not asked.
TEST_F(EC5HostDataCasesTest, NoComponentsBeforeACombinationIsSelected)
{
    objects_.loadCases->Log().StartLogging();
    EXPECT_EQ(data_.CombinationIndex(), -1);
    EXPECT_EQ(data_.GetComponentCount(), 0);
    EXPECT_TRUE(objects_.loadCases->Log().Calls().empty());
}

// The case's deflection at point 3 of 11 (x = 0.2): 0.4 of the way to its mid-span value.
TEST_F(EC5HostDataCasesTest, DeflectionOfACaseAtAPoint)
{
    data_.SetPointCount(11);
    EXPECT_NEAR(data_.GetCaseDeflection(kFirstCaseHandle, 3), 0.004, 1e-15);
    EXPECT_NEAR(data_.GetCaseDeflection2(kFirstCaseHandle, 3), 0.0008, 1e-15);
    EXPECT_NEAR(data_.GetCaseDeflection(kFirstCaseHandle + 1, 6), 0.008, 1e-15);
    objects_.loadCases->Log().StartLogging();
    data_.GetCaseDeflection2(kFirstCaseHandle, 4);
    const std::vector<host::Call> expected = {
        {LoadCases::SlotSelect, "2001"}, {LoadCases::SlotSelectPoint, "4"}, {LoadCases::SlotGetValue, "1"}};
    EXPECT_EQ(objects_.loadCases->Log().Calls(), expected);
}

// A simple load case set: one case, and the set's values are the case's.
TEST_F(EC5HostDataCasesTest, ASimpleCase)
{
    auto simple = timberfwtest::LoadTestMember("tapered_beam.json");
    simple->loadCases->combinations.clear();
    simple->loadCases->cases.resize(1);
    Bind(simple);
    EXPECT_TRUE(data_.IsSimpleCase());
    data_.SelectCaseSet(data_.GetCaseSet());
    EXPECT_EQ(data_.GetCaseDeflY(), 0.010);
    EXPECT_EQ(data_.GetCaseName(kCaseSetHandle, 1, 1), "G");
}

// Natures 0 to 6 of the host are 1 to 7, any other none; classes 1 to 5 as given, any other none.
TEST_F(EC5HostDataCasesTest, NaturesMappedAndDurationClassesOutsideTheirCodesNone)
{
    const struct {
        LONG hostNature, nature;
        LONG hostClass, durationClass;
    } cases[] = {
        {0, 1, 0, 0}, {6, 7, 7, 0}, {9, 0, 5, 5}, {-1, 0, 1, 1}, {3, 4, -4, 0},
    };
    for (const auto& c : cases) {
        auto model = timberfwtest::LoadTestMember("tapered_beam.json");
        model->loadCases->cases[0].nature = c.hostNature;
        model->loadCases->cases[0].durationClass = c.hostClass;
        Bind(model);
        EXPECT_EQ(data_.GetCaseNature(kFirstCaseHandle), c.nature) << c.hostNature;
        EXPECT_EQ(data_.GetLoadDurationClass(kFirstCaseHandle), c.durationClass) << c.hostClass;
    }
}

TEST_F(EC5HostDataCasesTest, AFailedNatureIsNoNatureWithTheFlagSet)
{
    objects_.loadCases->Log().FailCall(LoadCases::SlotGetCaseNature, 0, E_FAIL);
    EXPECT_EQ(data_.GetCaseNature(kFirstCaseHandle), timberfw::kNatureNone);
    EXPECT_EQ(data_.GetError(), 1);
}

// Slot 24 of the kept combination; slot 25 by the nature less one, ids 7 and 10 as 0; nature 0
// (none) answers -1 without a host call, a failed call 0 with the flag set.
TEST_F(EC5HostDataCasesTest, CombinationKindAndFactors)
{
    auto model = timberfwtest::LoadTestMember("defl_creep_combination.json");
    model->loadCases->combinations[1].kind = 5;
    model->loadCases->combinationFactors = {{0, {0.11, 0.12}}, {2, {0.5, 0.2}}};
    Bind(model);
    EXPECT_FALSE(data_.CaseKindIs5());  // no combination selected
    data_.SelectCaseSet(kCaseSetHandle);
    data_.SelectCombination(1);
    EXPECT_FALSE(data_.CaseKindIs5());
    data_.SelectCombination(2);
    EXPECT_TRUE(data_.CaseKindIs5());
    EXPECT_EQ(data_.GetCombinationFactor(3, 4), 0.5);  // host nature 2
    EXPECT_EQ(data_.GetCombinationFactor(3, 9), 0.2);
    EXPECT_EQ(data_.GetCombinationFactor(1, 9), 0.12);
    objects_.loadCases->Log().StartLogging();
    EXPECT_EQ(data_.GetCombinationFactor(timberfw::kNatureNone, 4), -1.0);
    EXPECT_EQ(data_.GetCombinationFactor(8, 4), 0.0);
    EXPECT_TRUE(objects_.loadCases->Log().Calls().empty());
    EXPECT_EQ(data_.GetError(), 0);
    data_.GetCombinationFactor(3, 7);
    data_.GetCombinationFactor(3, 10);
    const std::vector<host::Call> asked = {{LoadCases::SlotGetCombinationFactor, "2, 0"},
                                           {LoadCases::SlotGetCombinationFactor, "2, 0"}};
    EXPECT_EQ(objects_.loadCases->Log().Calls(), asked);
    EXPECT_EQ(data_.GetError(), 1);  // the host holds no factor 0
    EXPECT_EQ(data_.GetErrorId(), 25);
    data_.Clear();
    EXPECT_EQ(data_.GetCombinationFactor(2, 4), 0.0);  // host nature 1: none given
    EXPECT_EQ(data_.GetError(), 1);
}

}  // namespace

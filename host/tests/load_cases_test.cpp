/*
 * Drives the load case object of a member through its HRESULT calls, checking what it answers and
 * what it refuses. A test hands it a MemberModel and then reads in one of two ways: directly by
 * handle, or through a selection the object remembers. GetValue needs such a selection: the set
 * and one of its combinations, the set alone when it is a simple case, or a case together with a
 * point count and a point. Handles, combinations and components are looked up in the model given
 * last.
 */
#include "host/objects/load_cases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/tests/host_test_support.h"

namespace {

using host::kCaseSetHandle;
using host::kFirstCaseHandle;
using host::LoadCases;
using host::MemberModel;

// A handle follows the place of a case in the set, not its number: snow has number 3 but stands
// second, so its handle is kFirstCaseHandle + 1.
constexpr LONG kCaseG = kFirstCaseHandle;
constexpr LONG kCaseS = kFirstCaseHandle + 1;

// Leaving out alongZ gives an empty row, which reads as 0 at a point rather than failing.
host::LoadCaseValues Case(LONG number, std::string name, LONG nature, LONG durationClass, std::vector<double> alongY,
                          std::vector<double> alongZ = {})
{
    host::LoadCaseValues c;
    c.number = number;
    c.name = std::move(name);
    c.nature = nature;
    c.durationClass = durationClass;
    c.deflections.alongY = std::move(alongY);
    c.deflections.alongZ = std::move(alongZ);
    return c;
}

// Dead load (case 1) and snow (case 3) on a member, in two combinations.
std::shared_ptr<MemberModel> Combinations()
{
    auto m = std::make_shared<MemberModel>();
    host::LoadCaseSetValues& set = m->loadCases.emplace();
    // emplace() creates the set inside the model and returns a reference to it, so what follows
    // fills the model in place.
    set.id = 77;
    set.cases = {Case(1, "G", 0, 1, {0.0, 0.010, 0.0}, {0.002}), Case(3, "S", 2, 3, {0.0, 0.008, 0.004, 0.0})};
    host::CombinationValues first;
    first.name = "CO1";
    // Each pair is a zero-based place in set.cases and a factor: {1, 1.5} is snow taken 1.5 times,
    // and GetComponent turns the place into the handle kCaseS.
    first.components = {{0, 1.35}, {1, 1.5}};
    first.deflections.wholeY = 0.025;
    first.deflections.wholeZ = -0.003;
    first.deflections.displacementX = 0.011;
    first.deflections.displacementY = 0.012;
    host::CombinationValues second;
    second.name = "CO2";
    second.components = {{0, 1.0}};
    // Only the second combination is given a kind; the first keeps the default, which
    // CombinationKindsAndFactors reads as 0.
    second.kind = 5;
    set.combinations = {first, second};
    // Keyed by nature, with psi0 before psi2: nature 1 holds 0.7 and 0.3.
    set.combinationFactors = {{1, {0.7, 0.3}}, {2, {0.5, 0.2}}};
    return m;
}

// A set of one case and no combinations, the form in which the set handle can be read without
// choosing a combination.
std::shared_ptr<MemberModel> SimpleCase()
{
    auto m = std::make_shared<MemberModel>();
    host::LoadCaseSetValues& set = m->loadCases.emplace();
    set.cases = {Case(4, "Wind", 5, 5, {0.0, 0.006})};
    // The set is read without a point in ASimpleSetIsItsOneCase, so the case carries a whole value
    // besides its row along the member.
    set.cases[0].deflections.wholeY = 0.006;
    return m;
}

// GoogleTest builds a new fixture for each test, so a selection, point count or injected failure
// left in the object can't reach the next one.
class LoadCasesTest : public ::testing::Test {
protected:
    void Use(std::shared_ptr<const MemberModel> model) { cases_->SetModel(std::move(model)); }

    // Takes the getter as a pointer to member, so the getters with one argument and one LONG
    // result share this check. The start value -99 shows up in the caller's comparison if a getter
    // answers S_OK without writing.
    LONG Long(HRESULT (LoadCases::*slot)(LONG, LONG*), LONG arg)
    {
        LONG value = -99;
        EXPECT_EQ(((*cases_.Get()).*slot)(arg, &value), S_OK) << arg;
        return value;
    }
    // Reads from whatever is selected at that moment, so the caller must have made the selection
    // first.
    double Value(LONG component)
    {
        double value = -99.0;
        EXPECT_EQ(cases_->GetValue(component, &value), S_OK) << component;
        return value;
    }

    platform::ComPtr<LoadCases> cases_ = host::CreateHostObject<LoadCases>();
};

TEST_F(LoadCasesTest, CasesAnswerTheirNumberNatureAndDurationClassByHandle)
{
    Use(Combinations());
    LONG id = 0, set = 0;
    ASSERT_EQ(cases_->GetIdentifier(&id), S_OK);
    EXPECT_EQ(id, 77);
    ASSERT_EQ(cases_->GetCaseSet(&set), S_OK);
    EXPECT_EQ(set, kCaseSetHandle);
    EXPECT_EQ(Long(&LoadCases::GetCaseNumber, kCaseG), 1);
    EXPECT_EQ(Long(&LoadCases::GetCaseNumber, kCaseS), 3);
    EXPECT_EQ(Long(&LoadCases::GetCaseNature, kCaseS), 2);
    EXPECT_EQ(Long(&LoadCases::GetDurationClass, kCaseG), 1);
    EXPECT_EQ(Long(&LoadCases::GetDurationClass, kCaseS), 3);
    // The set kind tells the two forms apart: 3 for this set with combinations, 1 for the simple
    // set.
    EXPECT_EQ(Long(&LoadCases::GetSetKind, kCaseSetHandle), 3);
    EXPECT_EQ(Long(&LoadCases::GetSetSize, kCaseSetHandle), 2);
    LONG count = 0;
    // Combinations are counted from 1: the first has two components, the second only the dead
    // load.
    ASSERT_EQ(cases_->GetComponentCount(kCaseSetHandle, 1, &count), S_OK);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(cases_->GetComponentCount(kCaseSetHandle, 2, &count), S_OK);
    EXPECT_EQ(count, 1);
    BSTR name = nullptr;
    ASSERT_EQ(cases_->GetName(kCaseSetHandle, 2, 1, &name), S_OK);
    EXPECT_EQ(hosttest::TakeText(name), "CO2");
}

TEST_F(LoadCasesTest, ASimpleSetIsItsOneCase)
{
    Use(SimpleCase());
    EXPECT_EQ(Long(&LoadCases::GetSetKind, kCaseSetHandle), 1);
    EXPECT_EQ(Long(&LoadCases::GetSetSize, kCaseSetHandle), 1);
    BSTR name = nullptr;
    ASSERT_EQ(cases_->GetName(kCaseSetHandle, 1, 1, &name), S_OK);
    EXPECT_EQ(hosttest::TakeText(name), "Wind");
    ASSERT_EQ(cases_->Select(kCaseSetHandle), S_OK);
    EXPECT_EQ(Value(2), 0.006);
    LONG count = 0;
    // Without combinations even position 1 is out of range, so both calls refuse the argument
    // instead of reporting a missing selection.
    EXPECT_EQ(cases_->GetComponentCount(kCaseSetHandle, 1, &count), E_INVALIDARG);
    EXPECT_EQ(cases_->SelectCombination(1), E_INVALIDARG);
}

TEST_F(LoadCasesTest, TheSelectedCombinationAnswersItsComponentsAndWholeValues)
{
    Use(Combinations());
    ASSERT_EQ(cases_->Select(kCaseSetHandle), S_OK);
    ASSERT_EQ(cases_->SelectCombination(1), S_OK);
    LONG loadCase = 0;
    double factor = 0.0;
    // Components count from 1 as well, so 2 is the pair {1, 1.5}.
    ASSERT_EQ(cases_->GetComponent(2, &loadCase, &factor), S_OK);
    EXPECT_EQ(loadCase, kCaseS);
    EXPECT_EQ(factor, 1.5);
    // Components 2 to 5 are the whole values in y and z, then the displacements in x and y. They
    // come back as stored, so exact comparison holds.
    EXPECT_EQ((std::vector<double>{Value(2), Value(3), Value(4), Value(5)}),
              (std::vector<double>{0.025, -0.003, 0.011, 0.012}));
    // Selecting the set again forgets the combination.
    ASSERT_EQ(cases_->Select(kCaseSetHandle), S_OK);
    double value = 0.0;
    EXPECT_EQ(cases_->GetValue(2, &value), E_FAIL);
    EXPECT_EQ(cases_->GetComponent(1, &loadCase, &factor), E_FAIL);
}

// Deflections along the member are interpolated at count equally spaced points: the snow's
// four values lie at 0, 1/3, 2/3 and 1.
TEST_F(LoadCasesTest, DeflectionsAtThePointsOfTheCount)
{
    Use(Combinations());
    // Points count from 1, so with 11 of them point p lies at (p - 1) / 10: point 4 at 0.3, point
    // 6 at 0.5. The count set here outlasts the Select calls in the loop.
    ASSERT_EQ(cases_->SetPointCount(11), S_OK);
    const struct {
        LONG loadCase;
        LONG point;
        LONG component;
        double expected;
    } cases[] = {
        {kCaseG, 1, 0, 0.0},   {kCaseG, 6, 0, 0.010},  {kCaseG, 11, 0, 0.0},
        {kCaseG, 4, 0, 0.006},                           // x = 0.3: 0.3 / 0.5 of 0.010
        {kCaseG, 4, 1, 0.002},                           // one value: the same everywhere
        {kCaseS, 6, 0, 0.006},                           // x = 0.5 halfway between 0.008 and 0.004
        {kCaseS, 3, 0, 0.0048},                          // x = 0.2: 0.6 of the way to 0.008
        {kCaseS, 6, 1, 0.0},                             // none given
    };
    for (const auto& c : cases) {
        ASSERT_EQ(cases_->Select(c.loadCase), S_OK);
        // The point is chosen after the case, since GetValue combines the two.
        ASSERT_EQ(cases_->SelectPoint(c.point), S_OK);
        // The interpolated values carry rounding, hence a tolerance rather than equality.
        EXPECT_NEAR(Value(c.component), c.expected, 1e-15) << c.loadCase << " " << c.point << " " << c.component;
    }
}

// Slot 24 by set and combination, slot 25 by host nature and id: 4 psi0, 9 psi2.
TEST_F(LoadCasesTest, CombinationKindsAndFactors)
{
    Use(Combinations());
    LONG kind = -1;
    ASSERT_EQ(cases_->GetCombinationKind(kCaseSetHandle, 1, &kind), S_OK);
    EXPECT_EQ(kind, 0);
    ASSERT_EQ(cases_->GetCombinationKind(kCaseSetHandle, 2, &kind), S_OK);
    EXPECT_EQ(kind, 5);
    const struct {
        LONG nature;
        LONG id;
        double expected;
    } factors[] = {{1, 4, 0.7}, {1, 9, 0.3}, {2, 4, 0.5}, {2, 9, 0.2}};
    for (const auto& f : factors) {
        double value = -1.0;
        ASSERT_EQ(cases_->GetCombinationFactor(f.nature, f.id, &value), S_OK) << f.nature << " " << f.id;
        EXPECT_EQ(value, f.expected) << f.nature << " " << f.id;
    }
    double value = -1.0;
    EXPECT_EQ(cases_->GetCombinationFactor(0, 4, &value), E_INVALIDARG);  // no factors of nature 0
    EXPECT_EQ(cases_->GetCombinationFactor(1, 0, &value), E_INVALIDARG);  // an id it does not hold
    EXPECT_EQ(cases_->GetCombinationFactor(1, 4, nullptr), E_POINTER);
    EXPECT_EQ(cases_->GetCombinationKind(kCaseSetHandle, 3, &kind), E_INVALIDARG);
    // A case handle is refused where a set handle is expected, even though it is valid elsewhere.
    EXPECT_EQ(cases_->GetCombinationKind(kCaseG, 1, &kind), E_INVALIDARG);
    Use(SimpleCase());
    EXPECT_EQ(cases_->GetCombinationKind(kCaseSetHandle, 1, &kind), E_INVALIDARG);
    // A member without load cases answers E_FAIL, while a set that merely lacks the asked entry
    // answers E_INVALIDARG.
    Use(std::make_shared<MemberModel>());
    EXPECT_EQ(cases_->GetCombinationFactor(1, 4, &value), E_FAIL);
}

// Missing state, such as no model, no load cases or nothing selected, gives E_FAIL; an argument
// out of range gives E_INVALIDARG; a null result pointer gives E_POINTER.
TEST_F(LoadCasesTest, RefusesWhatItDoesNotHold)
{
    double value = 0.0;
    LONG number = 0;
    EXPECT_EQ(cases_->GetCaseSet(&number), E_FAIL);  // no model
    Use(std::make_shared<MemberModel>());
    EXPECT_EQ(cases_->GetIdentifier(&number), E_FAIL);  // a member without load cases
    Use(Combinations());
    // The set holds two cases, so this handle is the first one past the end.
    EXPECT_EQ(cases_->GetCaseNumber(kFirstCaseHandle + 2, &number), E_INVALIDARG);
    EXPECT_EQ(cases_->GetCaseNumber(kCaseSetHandle, &number), E_INVALIDARG);
    EXPECT_EQ(cases_->GetSetSize(kCaseG, &number), E_INVALIDARG);
    EXPECT_EQ(cases_->Select(5), E_INVALIDARG);
    EXPECT_EQ(cases_->SelectCombination(1), E_FAIL);  // no set selected
    ASSERT_EQ(cases_->Select(kCaseSetHandle), S_OK);
    EXPECT_EQ(cases_->SelectCombination(3), E_INVALIDARG);
    EXPECT_EQ(cases_->SelectCombination(0), E_INVALIDARG);
    BSTR name = nullptr;
    EXPECT_EQ(cases_->GetName(kCaseSetHandle, 1, 2, &name), E_INVALIDARG);
    EXPECT_EQ(cases_->GetName(kCaseSetHandle, 3, 1, &name), E_INVALIDARG);
    EXPECT_EQ(name, nullptr);
    ASSERT_EQ(cases_->Select(kCaseG), S_OK);
    EXPECT_EQ(cases_->GetValue(0, &value), E_FAIL);  // no point selected
    // With no count there is no valid point, so this counts as a bad argument and not as missing
    // state.
    EXPECT_EQ(cases_->SelectPoint(1), E_INVALIDARG);  // no count set
    ASSERT_EQ(cases_->SetPointCount(3), S_OK);
    EXPECT_EQ(cases_->SelectPoint(4), E_INVALIDARG);
    // Components run from 0 to 5. No point has been selected successfully yet, so the answer also
    // shows that the component is checked before the selection.
    EXPECT_EQ(cases_->GetValue(6, &value), E_INVALIDARG);
    EXPECT_EQ(cases_->GetValue(-1, &value), E_INVALIDARG);
    EXPECT_EQ(cases_->SetPointCount(0), E_INVALIDARG);
    EXPECT_EQ(cases_->GetValue(2, nullptr), E_POINTER);
    // No combination is selected here either: the null pointer is reported ahead of that.
    EXPECT_EQ(cases_->GetComponent(1, nullptr, &value), E_POINTER);
    EXPECT_EQ(cases_->Reserved7(), E_NOTIMPL);
}

TEST_F(LoadCasesTest, KeepsTheOptionAndLogsTheCalls)
{
    Use(Combinations());
    cases_->Log().StartLogging();
    LONG set = 0;
    cases_->GetCaseSet(&set);
    cases_->SetOption(4);
    cases_->Select(kCaseSetHandle);
    cases_->SelectCombination(2);
    BSTR name = nullptr;
    cases_->GetName(set, 2, 1, &name);
    SysFreeString(name);
    EXPECT_EQ(cases_->Option(), 4);
    // Only arguments passed in are logged: GetCaseSet has none, and GetName shows its three
    // numbers without the result pointer. The set handle appears as 1000.
    const std::vector<host::Call> expected = {
        {LoadCases::SlotGetCaseSet, ""},       {LoadCases::SlotSetOption, "4"},
        {LoadCases::SlotSelect, "1000"},       {LoadCases::SlotSelectCombination, "2"},
        {LoadCases::SlotGetName, "1000, 2, 1"},
    };
    EXPECT_EQ(cases_->Log().Calls(), expected);
}

TEST_F(LoadCasesTest, AnInjectedFailureIsAnswered)
{
    Use(Combinations());
    // The 2 picks the second call of this slot, so the first one still answers normally.
    cases_->Log().FailCall(LoadCases::SlotGetCaseNature, 2, E_UNEXPECTED);
    LONG nature = -1;
    EXPECT_EQ(cases_->GetCaseNature(kCaseS, &nature), S_OK);
    EXPECT_EQ(cases_->GetCaseNature(kCaseS, &nature), E_UNEXPECTED);
}

// The factory leaves loadCases null for a member without them; otherwise the object comes with its
// model already bound.
TEST(MemberHostObjectsLoadCasesTest, MadeOnlyForAMemberWithLoadCases)
{
    EXPECT_FALSE(host::CreateMemberHostObjects(std::make_shared<MemberModel>()).loadCases);
    const host::MemberHostObjects objects = host::CreateMemberHostObjects(SimpleCase());
    ASSERT_TRUE(objects.loadCases);
    LONG size = 0;
    EXPECT_EQ(objects.loadCases->GetSetSize(kCaseSetHandle, &size), S_OK);
    EXPECT_EQ(size, 1);
}

}  // namespace

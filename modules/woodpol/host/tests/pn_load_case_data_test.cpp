// woodpol's deflection search reads the host's load cases through the accessors: the current case
// set, its kind and entries, the components of a combination, natures, numbers, load-duration
// classes, texts and deflections, from the reference host's load cases.
#include <memory>
#include <string>

#include "common/codefw/not_checkable.h"
#include "host/objects/load_cases.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"
#include "modules/woodpol/host/tests/pn_load_case_models.h"

namespace {

using host::kCaseSetHandle;
using pnhosttest::kCaseG;
using pnhosttest::kCaseS;
using host::LoadCases;

class PnLoadCases : public pnhosttest::PnHostFixture {
protected:
    // Selects item `item` of the current set, as the search does, and reads one of its values.
    double ItemValue(int item, double (woodpol::PnAccessors::*read)())
    {
        in_.SelectCase(kCaseSetHandle);
        in_.SelectItem(item);
        return (in_.*read)();
    }
    std::string ItemText(int item)
    {
        std::string text;
        return in_.GetCaseText(text, kCaseSetHandle, item, 1);
    }
    // Forgets the failures so far and fails every call of slot from now on.
    void FailFromNow(int slot)
    {
        in_.ForgetFailedReads();
        objects_.loadCases->Log().ClearFaults();
        objects_.loadCases->Log().FailCall(slot, 0, E_FAIL);
    }
};

// A set of two combinations (kind 3): two steps and two items; combination 1 has G and S.
TEST_F(PnLoadCases, ASetOfCombinations)
{
    Bind(pnhosttest::CasesModel(true));
    EXPECT_EQ(in_.GetCurrentCase(), kCaseSetHandle);
    EXPECT_EQ(in_.IsCurrentCaseSimple(), 0);
    EXPECT_EQ(in_.GetCombinationStepCount(), 2);
    EXPECT_EQ(in_.GetItemCount(kCaseSetHandle), 2);
    EXPECT_EQ(in_.GetComponentCaseCount(1), 2);
    EXPECT_EQ(in_.GetComponentCaseCount(2), 1);
    int loadCase = 0;
    double factor = 0.0;
    EXPECT_EQ(in_.GetComponentCase(1, 2, &loadCase, &factor), S_OK);
    EXPECT_EQ(loadCase, kCaseS);
    EXPECT_EQ(factor, 1.5);
    EXPECT_EQ(ItemValue(1, &woodpol::PnAccessors::GetDeflectionY), 0.040);
    EXPECT_EQ(ItemValue(2, &woodpol::PnAccessors::GetDisplacementX), -0.006);
    EXPECT_EQ(ItemText(2), "CO2");
    EXPECT_EQ(host_.GetError(), 0);
}

// The cases: nature 0..6 read as 1..7, the user's number, the load-duration class, and the
// deflection at division point 6 of 11 (mid-length: 10 mm in y, none given in z).
TEST_F(PnLoadCases, TheCasesOfASet)
{
    Bind(pnhosttest::CasesModel(true));
    EXPECT_EQ(in_.GetCaseNature(kCaseG), 1);
    EXPECT_EQ(in_.GetCaseNature(kCaseS), 7);
    EXPECT_EQ(in_.GetCaseNumber(kCaseS), 7);
    EXPECT_EQ(in_.GetCaseDurationClass(kCaseG), 1);
    EXPECT_EQ(in_.GetCaseDurationClass(kCaseS), 3);
    in_.SetDivisionCount(11);
    EXPECT_DOUBLE_EQ(in_.GetCaseDeflectionY(kCaseG, 6), 0.010);
    EXPECT_EQ(in_.GetCaseDeflectionZ(kCaseG, 6), 0.0);
    in_.SelectCase(kCaseG);
    EXPECT_EQ(in_.GetDeflectionY(), 0.020);
    EXPECT_EQ(in_.GetDeflectionZ(), 0.030);
    EXPECT_EQ(in_.GetDisplacementX(), 0.004);
    EXPECT_EQ(in_.GetDisplacementY(), 0.005);
    EXPECT_EQ(host_.GetError(), 0);
}

// A host nature outside 0..6 is no nature (0).
TEST_F(PnLoadCases, ANatureOutsideTheHostsIsNone)
{
    auto model = pnhosttest::CasesModel(true);
    model->loadCases->cases[1].nature = 7;
    Bind(model);
    EXPECT_EQ(in_.GetCaseNature(kCaseS), 0);
    model->loadCases->cases[1].nature = -1;
    Bind(model);
    EXPECT_EQ(in_.GetCaseNature(kCaseS), 0);
}

// A simple case (kind 1): one step and one item. The search selects its item 1 too, which the
// host refuses for a simple case: a refused selection is no failed read.
TEST_F(PnLoadCases, ASimpleCase)
{
    Bind(pnhosttest::CasesModel(false));
    EXPECT_EQ(in_.IsCurrentCaseSimple(), 1);
    EXPECT_EQ(in_.GetCombinationStepCount(), 1);
    EXPECT_EQ(in_.GetItemCount(kCaseSetHandle), 1);
    EXPECT_EQ(ItemValue(1, &woodpol::PnAccessors::GetDisplacementY), 0.005);
    EXPECT_EQ(ItemText(1), "G");
    EXPECT_EQ(host_.GetError(), 0);
}

// A failed read answers its start value (0, a step count 1) and is kept as a failure of the host
// data; a failed component leaves the caller's case and factor as they were.
TEST_F(PnLoadCases, AFailedReadIsKept)
{
    Bind(pnhosttest::CasesModel(true));
    const struct {
        int slot;
        int (*read)(woodpol::PnAccessors&);
        int answer;
    } kReads[] = {
        {LoadCases::SlotGetCaseSet, [](woodpol::PnAccessors& in) { return in.GetCurrentCase(); }, 0},
        {LoadCases::SlotGetSetKind, [](woodpol::PnAccessors& in) { return in.GetCombinationStepCount(); }, 1},
        {LoadCases::SlotGetSetSize, [](woodpol::PnAccessors& in) { return in.GetCombinationStepCount(); }, 1},
        {LoadCases::SlotGetDurationClass, [](woodpol::PnAccessors& in) { return in.GetCaseDurationClass(kCaseS); }, 0},
        {LoadCases::SlotGetCaseNature, [](woodpol::PnAccessors& in) { return in.GetCaseNature(kCaseS); }, 0},
        {LoadCases::SlotGetCaseNumber, [](woodpol::PnAccessors& in) { return in.GetCaseNumber(kCaseS); }, 0},
        {LoadCases::SlotGetComponentCount, [](woodpol::PnAccessors& in) { return in.GetComponentCaseCount(1); }, 0},
    };
    for (const auto& r : kReads) {
        FailFromNow(r.slot);
        EXPECT_EQ(r.read(in_), r.answer) << r.slot;
        EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadHostData) << r.slot;
    }
    FailFromNow(LoadCases::SlotGetComponent);
    int loadCase = 5;
    double factor = 2.5;
    EXPECT_EQ(in_.GetComponentCase(1, 1, &loadCase, &factor), E_FAIL);
    EXPECT_EQ(loadCase, 5);
    EXPECT_EQ(factor, 2.5);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadHostData);

    FailFromNow(LoadCases::SlotGetValue);
    in_.SetDivisionCount(11);
    EXPECT_EQ(in_.GetCaseDeflectionY(kCaseG, 6), 0.0);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadHostData);
}

// Without the host's load cases every answer is 0 and nothing fails: the member has no case.
TEST_F(PnLoadCases, WithoutLoadCasesNothingIsAsked)
{
    auto model = pnhosttest::CasesModel(true);
    model->loadCases.reset();
    Bind(model);
    int loadCase = 3;
    double factor = 1.5;
    std::string text = "x";
    EXPECT_EQ(in_.GetCurrentCase(), 0);
    EXPECT_EQ(in_.IsCurrentCaseSimple(), 0);
    EXPECT_EQ(in_.GetCombinationStepCount(), 0);
    EXPECT_EQ(in_.GetComponentCase(1, 1, &loadCase, &factor), E_FAIL);
    EXPECT_EQ(loadCase, 3);
    EXPECT_EQ(in_.GetCaseDeflectionY(kCaseG, 1), 0.0);
    EXPECT_EQ(in_.GetCaseText(text, kCaseSetHandle, 1, 1), "");
    EXPECT_EQ(in_.GetCaseDurationClass(kCaseG), 0);
    EXPECT_EQ(host_.GetError(), 0);
}

}  // namespace

// steeluk's member calculation object as the host runs it, made by the module's code service over
// the reference host's column (UC 254x254x73, S275, 4 m, N = 1000 kN; code_service_fixture.h).
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/codefw/calc/point_selection.h"
#include "common/codefw/code_module.h"
#include "common/codefw/deflection_ratio.h"
#include "common/codefw/driver_hooks.h"
#include "host/objects/load_cases.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/calc/result_stream.h"
#include "modules/steeluk/tests/code_service_fixture.h"
#include "platform/com/bstr.h"

namespace steeluk_test {
namespace {

using platform::BStr;
using platform::ComPtr;
using steeluk::CODE_Result;

class SteelukMembCalc : public MembCalcTest {
protected:
    LONG Calculate()
    {
        LONG status = 99;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        return status;
    }

    double Ratio()
    {
        double ratio = -1.0;
        EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
        return ratio;
    }

    LONG MessageCount()
    {
        LONG count = -1;
        EXPECT_EQ(calc_->GetMessageCount(&count), S_OK);
        return count;
    }

    std::string MessageText(LONG index)
    {
        BStr text;
        EXPECT_EQ(calc_->GetMessageText(index, 1, text.Out()), S_OK);
        return text.ToUtf8();
    }

    // The definition's BS block changed by change, loaded back into the host's definition.
    template <class Change>
    void ChangeDefinition(Change change)
    {
        steeluk::MembDefRecord record = SavedRecord(def_.Get());
        change(record);
        ASSERT_EQ(LoadRecord(def_.Get(), record), S_OK);
    }

    // The results record the calculation hands to a results object.
    CODE_Result HandedRecord()
    {
        ComPtr<IQDsnMembRes> res;
        EXPECT_EQ(calc_->CreateResults(res.Out()), S_OK);
        CODE_Result r;
        if (!res) return r;
        auto stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(res->Save(stream.Get()), S_OK);
        EXPECT_EQ(steeluk::ReadResultsRecord(stream.Get(), r), 1);
        return r;
    }
};

// The column of member type 4 buckles about both axes over its 4 m (factor 1.0). About z (curve c,
// a = 5.5): rz = sqrt(3.87e-5 / 9.31e-3) = 64.47 mm, lambda = 4000 / 64.47 = 62.04,
// lambda0 = 0.2 sqrt(pi^2 E / py) = 17.155, eta = 0.0055 (62.04 - 17.155) = 0.24688,
// pE = pi^2 E / lambda^2 = 525.65 MPa, phi = (py + (eta + 1) pE) / 2 = 465.21 MPa,
// pc = pE py / (phi + sqrt(phi^2 - pE py)) = 197.13 MPa; Fc / (A pc) = 1e6 / (9310 * 197.13) =
// 0.54487, within the case's 0.9: status 1.
TEST_F(SteelukMembCalc, ColumnBucklingAboutZPasses)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), 1);
    EXPECT_NEAR(Ratio(), 0.544874, 1e-6);
}

// The check's statuses as the host reads them: -1 (limit slenderness reached, the case stops on
// it) gives -3, 0 gives 0, a shape without a rule (host index 61, shape code 43: -2) gives -2
// with ratio 0.
TEST_F(SteelukMembCalc, StatusesAsTheHostReadsThem)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    // lambda z = 62.04 is above a limit of 60 under compression; case integer 1 stops there.
    model_->calcParams = host::CaseValues{1, {{1, 1}}, {{1, 60.0}, {2, kColumnRatioLimit}}, {}};
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), objects_));
    EXPECT_EQ(Calculate(), -3);

    // 0.54487 above an admissible ratio of 0.5: fails.
    model_->calcParams = host::CaseValues{1, {}, {{2, 0.5}}, {}};
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), objects_));
    EXPECT_EQ(Calculate(), 0);

    model_->section.shapeIndex = 61;  // shape code 43
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), objects_));
    EXPECT_EQ(Calculate(), -2);
    EXPECT_EQ(Ratio(), 0.0);
    EXPECT_EQ(HandedRecord().Status, -2);
}

// Support condition 5 about y takes the host's factor from the adjoining members (case real 3):
// 1.7 over 4 m, lambda y = 6.8 / 0.11066 = 61.45 (curve b). Condition 10 about z takes case real 4.
TEST_F(SteelukMembCalc, AdjoiningSupportConditionsTakeTheHostsFactors)
{
    ASSERT_NO_FATAL_FAILURE(ChangeDefinition([](steeluk::MembDefRecord& r) {
        r.params.SuppCondY = 5;
        r.params.SuppCondZ = 10;
    }));
    model_->calcParams = host::CaseValues{1, {}, {{2, kColumnRatioLimit}, {3, 1.7}, {4, 0.5}}, {}};
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), 1);
    const CODE_Result r = HandedRecord();
    EXPECT_EQ(r.FactorY, 1.7);
    EXPECT_EQ(r.FactorZ, 0.5);
    EXPECT_NEAR(r.LambdaY, 61.4513, 1e-4);

    // A factor the host did not compute (0) never stands: the point is not checkable.
    model_->calcParams = host::CaseValues{1, {}, {{2, kColumnRatioLimit}, {3, 1.7}, {4, 0.0}}, {}};
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), objects_));
    EXPECT_EQ(Calculate(), -2);
}

// Without adjoining support conditions the definition's factors stand, whatever the case holds.
TEST_F(SteelukMembCalc, OtherSupportConditionsKeepTheirFactors)
{
    model_->calcParams = host::CaseValues{1, {}, {{2, kColumnRatioLimit}, {3, 1.7}, {4, 0.5}}, {}};
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), 1);
    const CODE_Result r = HandedRecord();
    EXPECT_EQ(r.FactorY, 1.0);
    EXPECT_EQ(r.FactorZ, 1.0);
}

// The host's point selection: the first two integers kept twice, the last two not at all.
TEST_F(SteelukMembCalc, SelectPointKeepsTheFirstTwoIntegersTwice)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    ASSERT_EQ(calc_->SelectPoint(5, 7, 9, 11), S_OK);
    EXPECT_EQ(Calculate(), 1);
    const CODE_Result r = HandedRecord();
    EXPECT_EQ(codefw::UnpackPair(r.ResultText.textValue1), (std::array<LONG, 2>{5, 7}));
    EXPECT_EQ(codefw::UnpackPair(r.ResultText.textValue2), (std::array<LONG, 2>{5, 7}));
    EXPECT_EQ(r.ResultText.textValue3, 0.0);
}

// The column has no My: flag 0x4 puts it into list 7 (string 288). Two members, each reset twice,
// are listed once each.
TEST_F(SteelukMembCalc, MessagesListEachMemberOnce)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(MessageCount(), 0);
    for (LONG item : {12, 15}) {
        model_->itemNumber = item;
        objects_ = host::CreateMemberHostObjects(model_);
        ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), objects_));
        EXPECT_EQ(Calculate(), 1);
        ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
        ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    }
    EXPECT_EQ(MessageCount(), 1);
    EXPECT_EQ(MessageText(1),
              "No bending moment about the y axis: lateral-torsional buckling is not checked for: 12, 15");
    LONG kind = 0;
    EXPECT_EQ(calc_->GetMessageKind(1, &kind), S_OK);
    EXPECT_EQ(kind, 1);
    // No message beyond those counted: a failure with a null text, never another list's.
    for (LONG index : {0, 2, -1}) {
        BSTR text = nullptr;
        EXPECT_EQ(calc_->GetMessageText(index, 1, &text), E_FAIL) << index;
        EXPECT_EQ(text, nullptr) << index;
    }
}

// A shape without a rule (host index 64, shape code 63): list 8 (flag 0x8, string 297), and the
// list of the points not checkable for that reason.
TEST_F(SteelukMembCalc, UnsupportedShapeIsListed)
{
    model_->section.shapeIndex = 64;
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    ASSERT_EQ(MessageCount(), 2);
    EXPECT_EQ(MessageText(1), "The BS 5950 checks have no rule for the shape of the section of: 12");
    EXPECT_EQ(MessageText(2), "Not checkable because the BS 5950 checks have no rule for the shape of the section: 12");
}

// The fixed answers, and slot 17: the host computes the adjoining factors, the object nothing.
TEST_F(SteelukMembCalc, FixedAnswersAndNoAdjoiningComputation)
{
    using Getter = HRESULT (IQDsnMembCalc::*)(LONG*);
    const struct {
        Getter get;
        LONG expected;
    } answers[] = {{&IQDsnMembCalc::CanCalculate, 1}, {&IQDsnMembCalc::CanUseAdjoining, 1},
                   {&IQDsnMembCalc::CanGroupDesign, 1}, {&IQDsnMembCalc::CanOptimise, 1},
                   {&IQDsnMembCalc::CanReport, 1}, {&IQDsnMembCalc::GetNeedsForces, 0}};
    for (const auto& a : answers) {
        LONG value = 99;
        EXPECT_EQ((calc_.Get()->*a.get)(&value), S_OK);
        EXPECT_EQ(value, a.expected);
    }
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
}

// Slots 22 to 24 are live: the deflection search and check answer 1, and with nothing computed
// (the module computes no deflections) the largest ratio is 0.
TEST_F(SteelukMembCalc, DeflectionSlotsAnswerWithoutValues)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    model_->loadCases = host::LoadCaseSetValues{};
    model_->loadCases->cases.resize(1);
    auto cases = host::CreateHostObject<host::LoadCases>();
    cases->SetModel(model_);
    LONG found = 0;
    EXPECT_EQ(calc_->CheckSection(cases.Get(), &found), S_OK);
    EXPECT_EQ(found, 1);
    LONG answered = 0;
    EXPECT_EQ(calc_->CheckDeflections(0.0, 0.0, &answered), S_OK);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Calculate(), 1);
    double ratio = -1.0;
    EXPECT_EQ(calc_->GetDeflectionRatio(&ratio), S_OK);
    EXPECT_EQ(ratio, 0.0);
}

// The largest deflection ratio over the four switches: value k (deflection y, z, displacement x,
// y) against the limit of its check. With DeflY and DispX on, L = 6 m: -0.02 / (6 / 200) =
// -0.6667 outweighs 0.01 / (6 / 150) = 0.25 and keeps its sign; all off gives 0; a deflection of
// 0 gives 0 even where its limit cannot be formed, a nonzero one there gives none.
TEST(SteelukDeflectionRatio, LargestOfTheSwitchedChecks)
{
    const codefw::DeflectionSlots* slots = codefw::ThisModuleDefinition().driver.deflections;
    ASSERT_NE(slots, nullptr);
    steeluk::MembDefRecord record;
    record.ServiceOn[steeluk::kDeflY] = 1;
    record.ServiceOn[steeluk::kDispX] = 1;
    record.ServiceLimit[steeluk::kDeflY] = 200.0;
    record.ServiceLimit[steeluk::kDispX] = 150.0;
    const codefw::ConstRecordParts parts{.limitOn = codefw::EntriesOf(std::as_const(record.ServiceOn)),
                                         .limitValue = codefw::EntriesOf(std::as_const(record.ServiceLimit))};
    const codefw::DeflectionValues values{-0.02, 0.0, 0.01, 0.0};
    EXPECT_NEAR(codefw::MaxDeflectionRatio(6.0, values, parts, *slots).value_or(99.0), -0.02 / 0.03, 1e-12);

    const std::array<LONG, 4> off{};
    const codefw::ConstRecordParts none{.limitOn = codefw::EntriesOf(off), .limitValue = parts.limitValue};
    EXPECT_EQ(codefw::MaxDeflectionRatio(6.0, values, none, *slots), 0.0);

    const codefw::DeflectionValues zero{};
    EXPECT_EQ(codefw::MaxDeflectionRatio(0.0, zero, parts, *slots), 0.0);
    EXPECT_FALSE(codefw::MaxDeflectionRatio(0.0, values, parts, *slots));
}

}  // namespace
}  // namespace steeluk_test

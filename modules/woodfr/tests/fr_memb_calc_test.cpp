// The framework's member calculation object with woodfr's data, driven as the host drives it: the
// torsion beam of the whole checks calculated and its deflections over the member's load
// combination, the status map and message lists, the text in woodfr's language library, and the
// results object of woodfr's results class reading the record by woodfr's layout. The numbers
// are those worked by hand in fr_whole_checks_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timberfw/co_eu5_memb_res.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/tests/memb_calc_object_fixture.h"
#include "modules/woodfr/fr_classes.h"
#include "modules/woodfr/tests/fr_test_definitions.h"
#include "platform/com/cocreate.h"

namespace {

constexpr const char* kFrBeamFile = "fr_solid_beam_torsion_combination.json";
constexpr double kFrRatioTol = 1e-4;

constexpr const char* kFrMessageScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21347 "Round sections in fire for members: %s"
  24577 "Lateral buckling not checked for members: %s"
END
)";

class FrMembCalc : public timberfwtest::MembCalcObjectTest {
protected:
    void SetUp() override
    {
        MembCalcObjectTest::SetUp();
        // C24 100 x 300, L = 5 m, lateral buckling of the upper edge under a distributed load,
        // service class 2, final deflection L/150 and instantaneous L/300 about y.
        HeldDefinition() = woodfrtest::FrTorsionBeamDefinition();
        ASSERT_EQ(def_->PutMemberLength(5.0), S_OK);
    }

    std::string Text(LONG index) { return timberfwtest::TextOf(Calc(), index); }
    LONG Kind(LONG index) { return timberfwtest::KindOf(Calc(), index); }
    LONG Count() { return timberfwtest::CountOf(Calc()); }
};

// Slot 18: shear with torsion governs at 0.88362 and passes; slots 22 to 24 over the combination:
// final y 32.328 mm of L/150 = 33.333 mm, 0.96984.
TEST_F(FrMembCalc, StatusRatioAndDeflectionsOfTheTorsionBeam)
{
    Bind(kFrBeamFile);
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    EXPECT_NEAR(Ratio(), 0.88362, kFrRatioTol);
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_NEAR(DeflectionRatio(), 0.96984, kFrRatioTol);
    EXPECT_EQ(CheckDeflections(1.0, 1.0), 1);
    EXPECT_EQ(Object().Engine().GetResultsRecord().Messages.CaseTextFinY,
              "1(1+0.8)*1 + 1.5(1+0.3*0.8)*2 + 1.2(0.5+0.2*0.8)*3");
    EXPECT_EQ(Count(), 0);
}

// A deflection the host cannot give leaves the combination's deflections unread: slot 24 answers
// E_FAIL with the largest finite ratio, not the 0 of a set nothing was read from. psi factors it
// cannot give (woodfr's own read) leave the final deflections without their value for that cause,
// not the load cases unread: slot 24 answers the instantaneous check's ratio and the record names
// the factors. Either way slots 22 and 23 do not pass; read again, the set gives 0.96984.
TEST_F(FrMembCalc, AFailedHostReadGivesNoDeflectionRatio)
{
    using host::LoadCases;
    for (const bool factors : {false, true}) {
        SCOPED_TRACE(factors ? "psi factors" : "a deflection");
        Bind(kFrBeamFile);
        objects_.loadCases->Log().FailCall(factors ? LoadCases::SlotGetCombinationFactor : LoadCases::SlotGetValue, 1,
                                           E_FAIL);
        EXPECT_EQ(CheckSection(), 0);
        EXPECT_EQ(CheckDeflections(1.0, 1.0), 0);
        double ratio = -1.0;
        EXPECT_EQ(Calc().GetDeflectionRatio(&ratio), factors ? S_OK : E_FAIL);
        const timberfw::EC5_CalcRecord& record = Object().Engine().GetResultsRecord();
        if (factors) {
            EXPECT_EQ(timberfw::UnfoundedCausesOf(record, timberfw::kCheckFinalY), timberfw::kCauseCombinationFactors);
            EXPECT_EQ(timberfw::DeflectionBasisOf(record, timberfw::kCheckInstY), timberfw::DeflectionBasis::Found);
        } else {
            EXPECT_EQ(ratio, timberfw::kDeflectionRatioUnread);
        }

        objects_.loadCases->Log().ClearFaults();
        EXPECT_EQ(CheckSection(), 1);
        EXPECT_NEAR(DeflectionRatio(), 0.96984, kFrRatioTol);
        EXPECT_EQ(CheckDeflections(1.0, 1.0), 1);
    }
}

// The first slot 22 reads the definition and starts afresh even when the set's identifier is the
// 0 the object starts from; the same identifier again reads nothing (L/100 stays unread).
TEST_F(FrMembCalc, FirstCheckSectionPreparesWhateverTheIdentifier)
{
    model_ = timberfwtest::LoadTestMember(kFrBeamFile);
    model_->loadCases->id = 0;
    Rebind();
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_NEAR(DeflectionRatio(), 0.96984, kFrRatioTol);
    HeldDefinition().FinLimitY = 100.0;
    CheckSection();
    EXPECT_NEAR(DeflectionRatio(), 0.96984, kFrRatioTol);
    EXPECT_EQ(Object().Definition().FinLimitY, 150.0);
}

// A round section in fire stops the run: not checked (-2), the member in list 4, a kind-2 message
// in woodfr's language library; the same member again is listed once.
TEST_F(FrMembCalc, StoppedRunListedOnceInWoodfrsTexts)
{
    Write("woodfrtest_001.dll", kFrMessageScript);
    BindHost();
    BindChanged(kFrBeamFile, &RoundSectionInFire, 7);
    EXPECT_EQ(Calculate(), timberfw::kStatusNotChecked);
    EXPECT_EQ(Calculate(), timberfw::kStatusNotChecked);
    EXPECT_EQ(List(4), std::vector<LONG>{7});
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Text(1), "Round sections in fire for members: 7");
    EXPECT_EQ(Kind(1), 2);
}

// Without My lateral buckling is not checked (0x2): slot 26 lists the member while the definition
// checks lateral buckling (LaterBuck 0), not when it does not (3); slot 26 with 0 lists nothing.
TEST_F(FrMembCalc, NoLateralBucklingNotedOnlyWhileAsked)
{
    Write("woodfrtest_001.dll", kFrMessageScript);
    BindHost();
    const auto noMoment = [](host::MemberModel& model) { model.points[0].forces.momentY = 0.0; };
    BindChanged(kFrBeamFile, noMoment, 3);
    HeldDefinition().LaterBuck = 3;
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    ASSERT_TRUE(timberfw::HasFlag(Object().Engine().GetResultsRecord().CheckFlags, timberfw::kFlagNoLateralBuckling));
    EXPECT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(Count(), 0);
    HeldDefinition().LaterBuck = 0;
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    EXPECT_EQ(calc_->UpdateMessages(0), S_OK);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(List(11), std::vector<LONG>{3});
    EXPECT_EQ(Text(1), "Lateral buckling not checked for members: 3");
    EXPECT_EQ(Kind(1), 1);
}

// Slot 25 through woodfr's results class: the results object reads the record by woodfr's layout,
// torsion stresses and k_shape among them.
TEST_F(FrMembCalc, ResultsObjectOfWoodfrsClassReadsWoodfrsRecord)
{
    platform::ComPtr<IClassFactory> factory;
    ASSERT_EQ(platform::CreateHostClassFactory<timberfw::CoEu5MembRes>(factory.Out()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(woodfr::CLSID_E5fMembRes, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &cookie),
              S_OK);
    Bind(kFrBeamFile);
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    platform::ComPtr<IQDsnMembRes> results;
    EXPECT_EQ(calc_->CreateResults(results.Out()), S_OK);
    CoRevokeClassObject(cookie);
    ASSERT_TRUE(results);
    LONG status = 99;
    EXPECT_EQ(results->GetStatus(0, &status), S_OK);
    EXPECT_EQ(status, timberfw::kStatusPassed);
    const timberfw::EC5_CalcRecord& read = static_cast<timberfw::CoEu5MembRes*>(results.Get())->Record();
    EXPECT_NEAR(read.TauTorZd, 1.24615e6, 1.24615e6 * kFrRatioTol);
    EXPECT_EQ(read.KShape, 1.45);
    EXPECT_NEAR(read.MaxRatio, 0.88362, kFrRatioTol);
}

}  // namespace

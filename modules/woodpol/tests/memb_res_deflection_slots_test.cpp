// woodpol's results object answering the host's serviceability slots after the deflection search
// of a point (calculation slots 18 and 22 to 25 over the reference host's load cases): slot 11
// with which 1 from the four checks of slots 14 to 16, which 2 answering 1, and each check on
// with its switches, its ratio and the governing case of the deflection that sets it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/testing/member_service_test.h"
#include "host/objects/forces_data.h"
#include "host/objects/load_cases.h"
#include "host/objects/member_json.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"
#include "platform/com/bstr.h"

namespace woodpol_test {
namespace {

using platform::BStr;
using platform::ComPtr;

// A C24 100 x 200 beam of 4 m, service class 1, one point; G (permanent, load-duration class 1)
// and Q (variable, class 3) in one combination CO1 = 1.0G + 1.0Q. Deflections at mid-span in mm:
// G y 4.5, z 1.0; Q y 6.0, z 2.0; the combination's displacements x 30, y 10.
constexpr const char* kBeam = R"({
  "code": "PN-B-03150",
  "definition": {"name": "B1", "memberLength": 4.0, "memberType": 3},
  "pointInfo": {"8": 3},
  "section": {"shapeIndex": 31, "properties": {"h": 0.2, "b": 0.1, "A": 0.02, "Iy": 6.6666667e-5,
              "Iz": 1.6666667e-5, "ez1": 0.1, "ez2": 0.1, "ey1": 0.05, "ey2": 0.05}},
  "material": {"name": "C24", "reals": {"fmk": 24.0e6, "ft0k": 14.0e6, "fc0k": 21.0e6, "fvk": 2.6e6,
               "ft90k": 0.4e6, "fc90k": 2.5e6, "E0mean": 11.0e9, "E005": 7.4e9, "Gmean": 0.69e9},
               "integers": {"materialKind": 0, "woodType": 1}},
  "points": [{"position": 0.5, "forces": {"My": 4.0e3}}],
  "loadCases": {"id": 7,
    "cases": [{"number": 1, "name": "G", "nature": 0, "durationClass": 1,
               "deflections": {"y": [0.0, 0.0045, 0.0], "z": [0.0, 0.001, 0.0]}},
              {"number": 2, "name": "Q", "nature": 1, "durationClass": 3,
               "deflections": {"y": [0.0, 0.006, 0.0], "z": [0.0, 0.002, 0.0]}}],
    "combinations": [{"name": "CO1", "components": [{"case": 1, "factor": 1.0}, {"case": 2, "factor": 1.0}],
                      "deflections": {"displacementX": 0.03, "displacementY": 0.01}}]}
})";

std::shared_ptr<host::MemberModel> BeamModel()
{
    return std::make_shared<host::MemberModel>(host::ParseMemberJson(kBeam, "beam"));
}

class PnDeflectionSlots
    : public codefwtest::MemberCalcTest<codefwtest::MemberServiceTest<PnServiceFile, woodpol::CLSID_NormCode, &BeamModel>> {
protected:
    // The definition with every check on: displacements L/150, final deflections L/200, the
    // instantaneous ones L/800 in y and L/300 in z.
    void SwitchEveryCheckOn()
    {
        woodpol::MembDefRecord r = codefwtest::SavedRecordOf<woodpol::MembDefRecord>(
            def_.Get(), [](HostDataStream* stream, woodpol::MembDefRecord& record, double length) {
                return woodpol::ReadMemberDefinition(stream, record, length);
            });
        r.DispXOn = r.DispYOn = r.DeflYOn = r.DeflZOn = r.DeflYZOn = r.DeflInstYOn = r.DeflInstZOn = 1;
        r.DispXLimit = r.DispYLimit = 150.0;
        r.DeflYLimit = r.DeflZLimit = r.DeflYZLimit = 200.0;
        r.DeflInstYLimit = 800.0;
        r.DeflInstZLimit = 300.0;
        ASSERT_EQ(codefwtest::LoadRecordOf(def_.Get(), r, &woodpol::WriteMemberDefinition), S_OK);
    }

    // The point calculated with its deflections over the load cases, then its results object
    // holding the definition.
    ComPtr<IQDsnMembRes> CalculateWithDeflections()
    {
        objects_.forces->SelectPoint(0);
        EXPECT_EQ(calc_->SelectPoint(1, 1, 0, 0), S_OK);
        LONG status = 99, passedSet = 99, passedLimits = 99;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(calc_->CheckSection(objects_.loadCases.Get(), &passedSet), S_OK);
        EXPECT_EQ(calc_->CheckDeflections(1.0, 1.0, &passedLimits), S_OK);
        EXPECT_EQ(calc_->GetDeflectionRatio(&deflectionRatio_), S_OK);
        EXPECT_EQ(passedSet, 0);
        EXPECT_EQ(passedLimits, 0);
        EXPECT_EQ(calc_->UpdateMessages(1), S_OK);
        ComPtr<IQDsnMembRes> res;
        EXPECT_EQ(calc_->CreateResults(res.Out()), S_OK);
        if (res) {
            EXPECT_EQ(res->SetDefinition(def_.Get()), S_OK);
        }
        return res;
    }

    double deflectionRatio_ = -1.0;
};

// kdef in service class 1: G (class 1) 0.6, Q (class 3) 0.25; L = 4 m.
// final y = 1.6 * 4.5 + 1.25 * 6.0 = 14.7 mm / (4000/200) = 0.735; instantaneous y (Q alone) 6.0 /
// (4000/800 = 5) = 1.2: check 0 answers 1.2 with Q's term "1*2".
// final z = 1.6 * 1.0 + 1.25 * 2.0 = 4.1 mm / 20 = 0.205; instantaneous z 2.0 / (4000/300) = 0.15:
// check 1 answers 0.205 with the final term.
// displacement x 30 mm / (4000/150 = 26.6667) = 1.125, y 10 / 26.6667 = 0.375, each with CO1.
// The largest of the seven (the resultant sqrt(14.7^2 + 4.1^2) = 15.2611 / 20 = 0.763056 too) is 1.2.
TEST_F(PnDeflectionSlots, EverySlotOfAMemberThatFailsItsDeflections)
{
    ASSERT_NO_FATAL_FAILURE(SwitchEveryCheckOn());
    ASSERT_NO_FATAL_FAILURE(Bind());
    const ComPtr<IQDsnMembRes> res = CalculateWithDeflections();
    ASSERT_TRUE(res);
    EXPECT_NEAR(deflectionRatio_, 1.2, 1e-9);

    LONG status = 99;
    EXPECT_EQ(res->GetStatus(0, &status), S_OK);
    EXPECT_EQ(status, 1) << "the strength checks pass";
    EXPECT_EQ(res->GetStatus(1, &status), S_OK);
    EXPECT_EQ(status, 0) << "serviceability fails";
    EXPECT_EQ(res->GetStatus(2, &status), S_OK);
    EXPECT_EQ(status, 1);

    const std::string finalTerms = "1(1+0.6)*1 + 1(1+0.25)*2";
    const struct {
        LONG check;
        double ratio;
        std::string text;
    } checks[] = {
        {0, 1.2, "1*2"},
        {1, 0.205, finalTerms},
        {2, 1.125, "CO1"},
        {3, 0.375, "CO1"},
    };
    for (const auto& c : checks) {
        LONG active = 99;
        EXPECT_EQ(res->GetCheckActive(c.check, &active), S_OK);
        EXPECT_EQ(active, 1) << c.check;
        double ratio = 99.0;
        EXPECT_EQ(res->GetCheckRatio(c.check, &ratio), S_OK);
        EXPECT_NEAR(ratio, c.ratio, 1e-9) << c.check;
        BStr text;
        EXPECT_EQ(res->GetCheckText(c.check, text.Out()), S_OK);
        EXPECT_EQ(text.ToUtf8(), c.text) << c.check;
    }

    LONG active = 99;
    double ratio = 99.0;
    BSTR text = reinterpret_cast<BSTR>(1);  // never read: the slot only writes it
    EXPECT_EQ(res->GetCheckActive(4, &active), E_FAIL);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(res->GetCheckRatio(4, &ratio), E_FAIL);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(res->GetCheckText(4, &text), E_FAIL);
    EXPECT_EQ(text, nullptr);
}

// The beam's defaults (member type 3): the final deflections in y, z and their resultant, no
// displacement and no instantaneous check. Check 0 is the final y alone, 0.735; checks 2 and 3 are
// off with ratio 0 and no text; no ratio above 1: status 1 is 1.
TEST_F(PnDeflectionSlots, ChecksSwitchedOffAnswerZeroAndPass)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    objects_.forces->SelectPoint(0);
    LONG status = 99, passed = 99;
    ASSERT_EQ(calc_->Calculate(&status), S_OK);
    ASSERT_EQ(calc_->CheckSection(objects_.loadCases.Get(), &passed), S_OK);
    EXPECT_EQ(passed, 1);
    ComPtr<IQDsnMembRes> res;
    ASSERT_EQ(calc_->CreateResults(res.Out()), S_OK);
    ASSERT_EQ(res->SetDefinition(def_.Get()), S_OK);

    const struct {
        LONG check;
        LONG active;
        double ratio;
    } checks[] = {{0, 1, 0.735}, {1, 1, 0.205}, {2, 0, 0.0}, {3, 0, 0.0}};
    for (const auto& c : checks) {
        LONG active = 99;
        EXPECT_EQ(res->GetCheckActive(c.check, &active), S_OK);
        EXPECT_EQ(active, c.active) << c.check;
        double ratio = 99.0;
        EXPECT_EQ(res->GetCheckRatio(c.check, &ratio), S_OK);
        EXPECT_NEAR(ratio, c.ratio, 1e-9) << c.check;
    }
    BStr text;
    EXPECT_EQ(res->GetCheckText(2, text.Out()), S_OK);
    EXPECT_EQ(text.ToUtf8(), "");
    EXPECT_EQ(res->GetStatus(1, &status), S_OK);
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace woodpol_test

// steeluk's manual verification as the host runs it (code service slot 10, template 11989): the
// host's definitions in the list, the 22 force values by the host's positions with the end
// moments of each axis as one signed value, the moment factors of the shown definition with
// their case pictures and the chooser, the user's factor on a focus, the check command, and how
// the end of the dialog reaches the host.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/manual_forces_cases.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/scripted_dialogs.h"
#include "host/objects/calc_config.h"
#include "host/objects/manual_verification.h"
#include "modules/steeluk/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steeluk/dialogs/tests/moment_case_pictures.h"
#include "modules/steeluk/tests/code_service_fixture.h"

namespace steeluk_test {
namespace {

using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::DialogScript;
using codefwtest::ScriptedDialogs;
using codefwtest::ShownPictureIds;
using steeluk::MembDefRecord;
using ForceValues = host::ManualForces::Values;
using Slot = host::ManualVerification::Slot;

constexpr int kMvCombo = 1192;
constexpr int kMvMyForceEdit = 1193;
constexpr int kMvSignedY = 1211;
constexpr int kMvSignedZ = 1212;
constexpr int kMvFactorLT = 1032;
constexpr int kMvFactorY = 1028;
constexpr int kMvFactorZ = 1030;
constexpr int kMvCaseLT = 1033;
constexpr int kMvCaseY = 1029;
constexpr int kMvCaseZ = 1031;
constexpr int kMvStore = 1901;
constexpr int kMvCheck = 1973;

MembDefRecord MvNamed(const std::string& name, SHORT caseY, SHORT caseZ)
{
    MembDefRecord r;
    r.Name = name;
    r.params.TypCoefmY = caseY;
    r.params.CoefmY = caseY == steeluk::kNoMomentFactorCase ? 0.8 : -1.0;
    r.params.TypCoefmZ = caseZ;
    r.params.CoefmZ = caseZ == steeluk::kNoMomentFactorCase ? 0.7 : -1.0;
    return r;
}

ForceValues MvPreset() { return codefwtest::DistinctManualForces(); }

using UkManualVerificationBase =
    codefwtest::ManualVerificationTest<CodeServiceTest, MembDefRecord, &LoadRecord<IQDsnMembDef>>;

class UkManualVerification : public UkManualVerificationBase {
protected:
    void SetUp() override
    {
        UkManualVerificationBase::SetUp();
        if (HasFatalFailure()) return;
        own_ = MvNamed("Verified", 2, steeluk::kNoMomentFactorCase);
        own_.params.TypCoefmY = 2;
        own_.params.CoefmY = 0.9;
        verification_->SetDefinitionData(DefinitionData(own_));
        verification_->Definitions() = {
            {11, 1, "Beam B1", DefinitionData(MvNamed("B1", 4, 1))},
            {12, 2, "Column C1", DefinitionData(MvNamed("C1", 0, 0))},
        };
        verification_->Current() = 12;
        Forces() = MvPreset();
        CountWindows();
    }

    // The verification's own definition as the dialog left it.
    MembDefRecord StoredOwn()
    {
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
        return SavedRecord(data.Get());
    }

    // Slot 10 with the dialogs shown playing scripts in turn; the host's result.
    LONG Verify(std::vector<DialogScript> scripts)
    {
        const ScriptedDialogs user(std::move(scripts));
        LONG result = -7;
        EXPECT_EQ(service_->ManualVerification(0, verification_.Get(), &result), S_OK);
        shown_ = user.Shown();
        return result;
    }

    ForceValues& Forces() { return verification_->Forces()->Data(); }

    MembDefRecord own_;
    std::size_t shown_ = 0;
};

// Entry "%ld %s" with the id as item data, the current one selected; the pictures and factors
// of the verification's own definition: my case 2 (0.9), mz the user's (0.7), mLT computed.
TEST_F(UkManualVerification, ShowsTheDefinitionsAndTheMomentFactors)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Manual verification - BS 5950:2000");
                  EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kMvCombo), 0), "1 Beam B1");
                  EXPECT_EQ(d.Text(kMvCombo), "2 Column C1");
                  EXPECT_EQ(ShownPictureIds(d, kMvCaseY), MomentCase(2));
                  EXPECT_EQ(ShownPictureIds(d, kMvCaseZ), kUserPicture);
                  EXPECT_EQ(ShownPictureIds(d, kMvCaseLT), MomentCase(0));
                  EXPECT_EQ(d.Text(kMvFactorY), "0.9");
                  EXPECT_EQ(d.Text(kMvFactorZ), "0.7");
                  EXPECT_EQ(d.Text(kMvFactorLT), "Computed");
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(StoredOwn(), own_);
}

// The framework's edits show E1..E11 at the host's positions; the fourth and fifth values of
// each axis's quintuple show in 1205/1209 (y) and 1208/1210 (z) in kNm, and the signed values
// the larger of the first two (14 and 19 kNm). What is typed reaches the host by position.
TEST_F(UkManualVerification, ForcesShowInTheirEditsAndReachTheHostByPosition)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Text(1204), "kN");
                  EXPECT_EQ(d.Text(1206), "kNm");
                  for (const auto& e : codefwtest::kManualForceEdits) {
                      EXPECT_EQ(d.Text(e.id), e.shown) << e.id;
                      EXPECT_TRUE(d.Type(e.id, e.typed)) << e.id;
                  }
                  EXPECT_EQ(d.Text(1205), "16");
                  EXPECT_EQ(d.Text(1209), "17");
                  EXPECT_EQ(d.Text(1208), "21");
                  EXPECT_EQ(d.Text(1210), "22");
                  EXPECT_EQ(d.Text(kMvSignedY), "14");
                  EXPECT_EQ(d.Text(kMvSignedZ), "19");
                  EXPECT_TRUE(d.Type(1205, "1.6"));
                  EXPECT_TRUE(d.Type(1209, "1,7"));
                  EXPECT_TRUE(d.Type(1208, "2.1"));
                  EXPECT_TRUE(d.Type(1210, "-2.2"));
                  d.Ok();
              }}),
              1);
    ForceValues expected = codefwtest::TypedManualForces();
    expected.quintuples[0][3] = 1600;
    expected.quintuples[0][4] = 1700;
    expected.quintuples[1][3] = 2100;
    expected.quintuples[1][4] = -2200;
    // 14 and 19 kNm stored back as the positive parts, the negative parts 0.
    expected.quintuples[0][0] = 14000;
    expected.quintuples[0][1] = 0;
    expected.quintuples[1][0] = 19000;
    expected.quintuples[1][1] = 0;
    EXPECT_EQ(Forces(), expected);
}

// The signed value of an axis: |d2| >= |d1| shows d2, else d1; a value above 0 goes back as the
// positive part with the negative part 0, any other as the negative part.
TEST_F(UkManualVerification, EndMomentsOfAnAxisAsOneSignedValue)
{
    const struct {
        double d1, d2;
        const char* shown;
        const char* typed;
        double stored1, stored2;
    } cases[] = {
        {10000, -25000, "-25", "-25", 0, -25000},
        {10000, -25000, "-25", "30", 30000, 0},
        {20000, -20000, "-20", "0", 0, 0},
        {40000, -5000, "40", "", 40000, 0},
    };
    for (const auto& c : cases) {
        Forces() = MvPreset();
        Forces().quintuples[1][0] = c.d1;
        Forces().quintuples[1][1] = c.d2;
        EXPECT_EQ(Verify({[&](const DialogDriver& d) {
                      EXPECT_EQ(d.Text(kMvSignedZ), c.shown) << c.d1 << " " << c.d2;
                      if (*c.typed) {
                          EXPECT_TRUE(d.Type(kMvSignedZ, c.typed));
                      }
                      d.Ok();
                  }}),
                  1);
        EXPECT_EQ(Forces().quintuples[1][0], c.stored1) << c.d1 << " " << c.d2 << " " << c.typed;
        EXPECT_EQ(Forces().quintuples[1][1], c.stored2) << c.d1 << " " << c.d2 << " " << c.typed;
    }
}

// OK 1 and Store 3 write forces, definition and current id; Cancel 2 writes nothing.
TEST_F(UkManualVerification, TheHostLearnsHowTheDialogEnded)
{
    const struct {
        int button;
        LONG result;
        bool written;
    } cases[] = {{IDOK, 1, true}, {IDCANCEL, 2, false}, {kMvStore, 3, true}};
    for (const auto& c : cases) {
        Forces() = MvPreset();
        verification_->Current() = 12;
        verification_->SetDefinitionData(DefinitionData(own_));
        EXPECT_EQ(Verify({[&](const DialogDriver& d) {
                      EXPECT_TRUE(d.Type(kMvMyForceEdit, "12.5"));
                      EXPECT_TRUE(d.SelectComboEntry(kMvCombo, 0));
                      EXPECT_TRUE(d.Press(c.button));
                  }}),
                  c.result)
            << c.button;
        EXPECT_EQ(Forces().section[4], c.written ? 12500.0 : 5000.0) << c.button;
        EXPECT_EQ(verification_->Current(), c.written ? 11 : 12) << c.button;
        EXPECT_EQ(StoredOwn().Name, c.written ? "B1" : "Verified") << c.button;
    }
}

// Another definition replaces the shown record, its pictures and factors; the typed forces stay.
TEST_F(UkManualVerification, AnotherDefinitionReplacesTheRecordButNotTheForces)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Type(kMvMyForceEdit, "7"));
                  EXPECT_TRUE(d.SelectComboEntry(kMvCombo, 0));
                  EXPECT_EQ(d.Text(kMvMyForceEdit), "7");
                  EXPECT_EQ(ShownPictureIds(d, kMvCaseY), MomentCase(4));
                  EXPECT_EQ(ShownPictureIds(d, kMvCaseZ), MomentCase(1));
                  EXPECT_EQ(d.Text(kMvFactorY), "Computed");
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(verification_->Log().ArgsOf(Slot::SlotGetDefinition), std::vector<std::string>{"11"});
    EXPECT_EQ(StoredOwn(), MvNamed("B1", 4, 1));
    EXPECT_EQ(Forces().section[4], 7000.0);
}

// The my picture opens the chooser (mode 1): case 3 takes 0.95, the coefficient of kind 4 for
// index 3; the mLT picture opens it on the mLT pictures, where Cancel keeps case 0 computed.
TEST_F(UkManualVerification, CasePicturesOpenTheChooser)
{
    EXPECT_EQ(Verify({
                  [](const DialogDriver& d) {
                      ASSERT_TRUE(ClickItem(d, kMvCaseY, 0));
                      EXPECT_EQ(ShownPictureIds(d, kMvCaseY), MomentCase(3));
                      EXPECT_EQ(d.Text(kMvFactorY), "0.95");
                      ASSERT_TRUE(ClickItem(d, kMvCaseLT, 0));
                      EXPECT_EQ(ShownPictureIds(d, kMvCaseLT), MomentCase(0));
                      EXPECT_EQ(d.Text(kMvFactorLT), "Computed");
                      d.Ok();
                  },
                  [](const DialogDriver& chooser) {
                      EXPECT_EQ(codefwtest::ChosenItem(chooser, kChooserMenu), 2);
                      ASSERT_TRUE(ClickItem(chooser, kChooserMenu, 3));
                      chooser.Ok();
                  },
                  [](const DialogDriver& chooser) { chooser.Cancel(); },
              }),
              1);
    EXPECT_EQ(shown_, 3u);
    const MembDefRecord stored = StoredOwn();
    EXPECT_EQ(stored.params.TypCoefmY, 3);
    EXPECT_EQ(stored.params.CoefmY, 0.95);
    EXPECT_EQ(stored.params.TypCoefmLT, 0);
    EXPECT_EQ(stored.params.CoefmLT, -1.0);
}

// A focus on the computed mLT takes the user's factor: case 1000 and the user picture at once,
// the edit shows 1 and the typed number is stored. mz's case is the user's already: no change.
TEST_F(UkManualVerification, FocusOnAFactorTakesTheUsersFactor)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  ASSERT_TRUE(d.Focus(kMvFactorLT));
                  EXPECT_EQ(ShownPictureIds(d, kMvCaseLT), kUserPicture);
                  EXPECT_EQ(d.Text(kMvFactorLT), "1");
                  ASSERT_TRUE(d.Type(kMvFactorLT, "0.6"));
                  ASSERT_TRUE(d.Focus(kMvFactorZ));
                  EXPECT_EQ(d.Text(kMvFactorZ), "0.7");
                  d.Ok();
              }}),
              1);
    const MembDefRecord stored = StoredOwn();
    EXPECT_EQ(stored.params.TypCoefmLT, steeluk::kNoMomentFactorCase);
    EXPECT_EQ(stored.params.CoefmLT, 0.6);
    EXPECT_EQ(stored.params.CoefmZ, 0.7);
}

// A force that is no finite number keeps the dialog open with nothing sent; 1973 lets the host
// check the section (operation 21 of its third object) and the dialog stays.
TEST_F(UkManualVerification, RefusedValueAndCheckCommand)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Type(kMvSignedY, "abc"));
                  d.Ok();
                  EXPECT_TRUE(IsWindow(d.Dialog()));
                  EXPECT_TRUE(d.Type(kMvSignedY, "5"));
                  EXPECT_TRUE(d.Type(1205, "1e400"));
                  d.Ok();
                  EXPECT_TRUE(IsWindow(d.Dialog()));
                  EXPECT_TRUE(d.Press(kMvCheck));
                  EXPECT_TRUE(IsWindow(d.Dialog()));
                  d.Cancel();
              }}),
              2);
    EXPECT_EQ(Forces(), MvPreset());
    EXPECT_EQ(verification_->Config()->Log().CountOf(host::CalcConfig::SlotReserved21), 1);
}

// A verification without its forces object shows nothing (not run, 2); without its template the
// run gives 0, which the service answers as 2.
TEST_F(UkManualVerification, NotShownWithoutForcesOrTemplate)
{
    verification_->SetForces({});
    EXPECT_EQ(Verify({}), 2);
    EXPECT_EQ(shown_, 0u);
    codefw::ModuleContext unloaded;
    EXPECT_EQ(steeluk::RunManualVerificationDialog(nullptr, unloaded, verification_.Get()), 0);
}

}  // namespace
}  // namespace steeluk_test

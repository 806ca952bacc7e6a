// steelno's manual verification as the host runs it (code service slot 10): the host's
// definitions in the list, the 22 force values by the host's positions, the load type pictures
// of y and z, the check command, and how the end of the dialog reaches the host.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/manual_forces_cases.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "host/objects/calc_config.h"
#include "host/objects/manual_verification.h"
#include "modules/steelno/dialogs/service_dialogs.h"
#include "modules/steelno/tests/ns_dialog_fixture.h"

namespace steelno_test {
namespace {

using steelno::MembDefRecord;
using Slot = host::ManualVerification::Slot;
using ForceValues = host::ManualForces::Values;

constexpr int kCombo = 1192;
constexpr int kMyEdit = 1193;
constexpr int kLoadTypeY = 1205;
constexpr int kLoadTypeZ = 1208;
constexpr int kStore = 1901;
constexpr int kCheck = 1973;

MembDefRecord Named(const std::string& name, SHORT loadY, SHORT loadZ)
{
    return NsRecord([&](MembDefRecord& r) {
        r.Name = name;
        r.params.LoadY = loadY;
        r.params.LoadZ = loadZ;
    });
}

ForceValues Preset() { return codefwtest::DistinctManualForces(); }

using NsManualVerificationBase =
    codefwtest::ManualVerificationTest<CodeServiceTest, MembDefRecord, &LoadRecord<IQDsnMembDef>>;

class NsManualVerification : public NsManualVerificationBase {
protected:
    void SetUp() override
    {
        NsManualVerificationBase::SetUp();
        if (HasFatalFailure()) return;
        own_ = Named("Verified", 1, 2);
        verification_->SetDefinitionData(DefinitionData(own_));
        verification_->Definitions() = {
            {11, 1, "Beam B1", DefinitionData(Named("B1", 3, 4))},
            {12, 2, "Column C1", DefinitionData(Named("C1", 0, 0))},
        };
        verification_->Current() = 12;
        verification_->Forces()->Data() = Preset();
        CountWindows();
    }

    // The verification's own definition as the dialog left it.
    MembDefRecord StoredOwn()
    {
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
        return SavedRecord(data.Get());
    }

    LONG Verify(std::vector<DialogScript> scripts)
    {
        const ScriptedDialogs user(std::move(scripts));
        LONG result = -7;
        EXPECT_EQ(service_->ManualVerification(0, verification_.Get(), &result), S_OK);
        return result;
    }

    ForceValues& Forces() { return verification_->Forces()->Data(); }

    MembDefRecord own_;
};

// Entry "%ld %s" with the id as item data; the current definition is selected. The pictures show
// LoadY and LoadZ of the verification's own definition.
TEST_F(NsManualVerification, ShowsTheDefinitionsAndTheLoadTypes)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Manual verification - NS 3472:2001");
                  EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kCombo), 0), "1 Beam B1");
                  EXPECT_EQ(d.Text(kCombo), "2 Column C1");
                  EXPECT_EQ(ShownPictureIds(d, kLoadTypeY), kLoadTypePictures[1]);
                  EXPECT_EQ(ShownPictureIds(d, kLoadTypeZ), kLoadTypePictures[2]);
                  EXPECT_FALSE(d.Has(1207));
                  EXPECT_FALSE(d.Has(1209));
                  d.Ok();
              }}),
              1);
}

// The edits 1193..1203 show E1..E11 at the host's positions; the eleven values without an edit
// go back as they came.
TEST_F(NsManualVerification, ForcesShowInTheirEditsAndReachTheHostByPosition)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Text(1204), "kN");
                  EXPECT_EQ(d.Text(1206), "kNm");
                  for (const auto& e : codefwtest::kManualForceEdits) {
                      EXPECT_EQ(d.Text(e.id), e.shown) << e.id;
                      EXPECT_TRUE(d.Type(e.id, e.typed)) << e.id;
                  }
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(Forces(), codefwtest::TypedManualForces());
}

// OK 1 and Store 3 write forces, definition and current id; Cancel 2 writes nothing.
TEST_F(NsManualVerification, TheHostLearnsHowTheDialogEnded)
{
    const struct {
        int button;
        LONG result;
        bool written;
    } cases[] = {{IDOK, 1, true}, {IDCANCEL, 2, false}, {kStore, 3, true}};
    for (const auto& c : cases) {
        Forces() = Preset();
        verification_->Current() = 12;
        verification_->SetDefinitionData(DefinitionData(own_));
        EXPECT_EQ(Verify({[&](const DialogDriver& d) {
                      EXPECT_TRUE(d.Type(kMyEdit, "12.5"));
                      EXPECT_TRUE(d.SelectComboEntry(kCombo, 0));
                      EXPECT_TRUE(d.Press(c.button));
                  }}),
                  c.result)
            << c.button;
        EXPECT_EQ(Forces().section[4], c.written ? 12500.0 : 5000.0) << c.button;
        EXPECT_EQ(verification_->Current(), c.written ? 11 : 12) << c.button;
        EXPECT_EQ(StoredOwn().Name, c.written ? "B1" : "Verified") << c.button;
    }
}

// Another definition replaces the shown record and its pictures; the typed forces stay.
// Choosing the shown one again reads nothing.
TEST_F(NsManualVerification, AnotherDefinitionReplacesTheRecordButNotTheForces)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.SelectComboEntry(kCombo, 1));
                  EXPECT_TRUE(d.Type(kMyEdit, "7"));
                  EXPECT_TRUE(d.SelectComboEntry(kCombo, 0));
                  EXPECT_EQ(d.Text(kMyEdit), "7");
                  EXPECT_EQ(ShownPictureIds(d, kLoadTypeY), kLoadTypePictures[3]);
                  EXPECT_EQ(ShownPictureIds(d, kLoadTypeZ), kLoadTypePictures[4]);
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(verification_->Log().ArgsOf(Slot::SlotGetDefinition), std::vector<std::string>{"11"});
    EXPECT_EQ(StoredOwn(), Named("B1", 3, 4));
    EXPECT_EQ(Forces().section[4], 7000.0);
    EXPECT_EQ(verification_->Current(), 11);
}

// A definition the host cannot give is not shown: the record, its entry and the current id
// stay those of the definition shown.
TEST_F(NsManualVerification, ADefinitionThatCannotBeReadIsNotShown)
{
    verification_->Log().FailCall(Slot::SlotGetDefinition, 0, E_FAIL);
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.SelectComboEntry(kCombo, 0));
                  EXPECT_EQ(d.Text(kCombo), "2 Column C1");
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(StoredOwn(), own_);
    EXPECT_EQ(verification_->Current(), 12);
}

// The load type pictures open the load type dialog of their axis over the shown record; OK of
// the verification hands the new type to the host.
TEST_F(NsManualVerification, LoadTypePictureOpensItsAxisDialog)
{
    EXPECT_EQ(Verify({
                  [](const DialogDriver& d) {
                      ASSERT_TRUE(ClickItem(d, kLoadTypeZ, 0));
                      EXPECT_EQ(ShownPictureIds(d, kLoadTypeZ), kLoadTypePictures[3]);
                      d.Ok();
                  },
                  [](const DialogDriver& loadType) {
                      EXPECT_NE(loadType.Caption().find(" - NS 3472:2001"), std::string::npos);
                      ASSERT_TRUE(ClickItem(loadType, kLoadTypeMenu, 3));
                      loadType.Ok();
                  },
              }),
              1);
    EXPECT_EQ(StoredOwn().params.LoadZ, 3);
    EXPECT_EQ(StoredOwn().params.LoadY, 1);
}

// 1973 lets the host check the section (operation 21 of its third object); the dialog stays.
TEST_F(NsManualVerification, CheckCommandCallsTheHost)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Press(kCheck));
                  EXPECT_TRUE(IsWindow(d.Dialog()));
                  d.Cancel();
              }}),
              2);
    EXPECT_EQ(verification_->Config()->Log().CountOf(host::CalcConfig::SlotReserved21), 1);
}

// Without its template the dialog is not shown: the run gives 0, which the service answers as 2.
TEST_F(NsManualVerification, RunWithoutTemplateGivesZero)
{
    codefw::ModuleContext unloaded;
    EXPECT_EQ(steelno::RunManualVerificationDialog(nullptr, unloaded, verification_.Get()), 0);
    EXPECT_EQ(Forces(), Preset());
}

}  // namespace
}  // namespace steelno_test

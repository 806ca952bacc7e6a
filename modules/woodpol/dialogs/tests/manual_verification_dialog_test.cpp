// woodpol's manual verification as the host runs it (code service slot 10, template 12009): the
// host's definitions in the list, the five section forces in their edits with the torsion passed
// through, the definition chosen in the list, the check command, and how the end of the dialog
// reaches the host.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/manual_forces_cases.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/member_service_test.h"
#include "host/objects/calc_config.h"
#include "host/objects/manual_verification.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"

namespace woodpol_test {
namespace {

using woodpol::MembDefRecord;
using PnForces = host::ManualForces::Values;
using PnVerifSlot = host::ManualVerification::Slot;

constexpr int kPvCombo = 1192;
constexpr int kPvMy = 1193;
constexpr int kPvStore = 1901;
constexpr int kPvCheck = 1973;

HRESULT PnLoadRecord(IQDsnMembDef* definition, const MembDefRecord& record)
{
    return codefwtest::LoadRecordOf(definition, record, &woodpol::WriteMemberDefinition);
}

MembDefRecord PnNamed(const std::string& name, SHORT supportY)
{
    MembDefRecord r;
    r.Name = name;
    r.SuppCondY = supportY;
    return r;
}

using PnVerificationBase = codefwtest::ManualVerificationTest<PnServiceTest, MembDefRecord, &PnLoadRecord>;

class PnManualVerification : public PnVerificationBase {
protected:
    void SetUp() override
    {
        PnVerificationBase::SetUp();
        if (HasFatalFailure()) return;
        own_ = PnNamed("Verified", 2);
        verification_->SetDefinitionData(DefinitionData(own_));
        verification_->Definitions() = {
            {11, 1, "Beam B1", DefinitionData(PnNamed("B1", 0))},
            {12, 2, "Column C1", DefinitionData(PnNamed("C1", 1))},
        };
        verification_->Current() = 12;
        Forces() = codefwtest::DistinctManualForces();
        CountWindows();
    }

    // The verification's own definition as the dialog left it.
    MembDefRecord StoredOwn()
    {
        return PnVerificationBase::StoredOwn([](HostDataStream* stream, MembDefRecord& record, double length) {
            return woodpol::ReadMemberDefinition(stream, record, length);
        });
    }

    MembDefRecord own_;
};

// Entries "%ld %s" (number, name), the current one selected; the five edits show N, Vy, Vz, My
// and Mz in kN and kNm (system 1), and what is typed reaches the host in N and N·m. Mx and the
// values of the directions are neither shown nor written.
TEST_F(PnManualVerification, ShowsTheDefinitionsAndTheFiveForces)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Manual verification - PN-B-03150");
                  EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kPvCombo), 0), "1 Beam B1");
                  EXPECT_EQ(d.Text(kPvCombo), "2 Column C1");
                  EXPECT_EQ(d.Text(1204), "kN");
                  EXPECT_EQ(d.Text(1206), "kNm");
                  for (const auto& e : codefwtest::kManualForceEdits) {
                      if (e.id > 1197) {
                          EXPECT_FALSE(d.Has(e.id)) << e.id;
                          continue;
                      }
                      EXPECT_EQ(d.Text(e.id), e.shown) << e.id;
                      EXPECT_TRUE(d.Type(e.id, e.typed)) << e.id;
                  }
                  d.Ok();
              }}),
              1);
    PnForces expected = codefwtest::DistinctManualForces();
    // 1193 My 12.5 kNm, 1194 Mz -3 kNm, 1195 Vy 0.25 kN, 1196 Vz 40 kN, 1197 N 150 kN; Mx 4000.
    expected.section = {150000, 250, 40000, 4000, 12500, -3000};
    EXPECT_EQ(Forces(), expected);
    const host::CallLog& forces = verification_->Forces()->Log();
    EXPECT_EQ(forces.CountOf(host::ManualForces::SlotGetDirectionTriple), 0);
    EXPECT_EQ(forces.CountOf(host::ManualForces::SlotPutDirectionQuintuple), 0);
    EXPECT_EQ(StoredOwn(), own_);
    EXPECT_EQ(verification_->Current(), 12);
}

// When the current id matches no definition, the first entry is selected.
TEST_F(PnManualVerification, NoCurrentDefinitionSelectsTheFirst)
{
    verification_->Current() = 99;
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_EQ(d.ComboSelection(kPvCombo), 0);
                  d.Cancel();
              }}),
              2);
}

// OK answers 1 and Store 3, both writing forces, definition and current id; Cancel answers 2 and
// writes nothing.
TEST_F(PnManualVerification, TheHostLearnsHowTheDialogEnded)
{
    const struct {
        int button;
        LONG result;
        bool written;
    } cases[] = {{IDOK, 1, true}, {IDCANCEL, 2, false}, {kPvStore, 3, true}};
    for (const auto& c : cases) {
        Forces() = codefwtest::DistinctManualForces();
        verification_->Current() = 12;
        verification_->SetDefinitionData(DefinitionData(own_));
        EXPECT_EQ(Verify({[&](const DialogDriver& d) {
                      EXPECT_TRUE(d.Type(kPvMy, "12.5"));
                      EXPECT_TRUE(d.SelectComboEntry(kPvCombo, 0));
                      EXPECT_TRUE(d.Press(c.button));
                  }}),
                  c.result)
            << c.button;
        EXPECT_EQ(Forces().section[4], c.written ? 12500.0 : 5000.0) << c.button;
        EXPECT_EQ(verification_->Current(), c.written ? 11 : 12) << c.button;
        EXPECT_EQ(StoredOwn().Name, c.written ? "B1" : "Verified") << c.button;
    }
}

// Choosing the current definition asks the host for nothing; another one replaces the record
// copy and keeps the typed forces, which were saved first.
TEST_F(PnManualVerification, AnotherDefinitionReplacesTheRecordButNotTheForces)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Type(kPvMy, "7"));
                  EXPECT_TRUE(d.SelectComboEntry(kPvCombo, 1));
                  EXPECT_TRUE(d.SelectComboEntry(kPvCombo, 0));
                  EXPECT_EQ(d.Text(kPvMy), "7");
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(verification_->Log().ArgsOf(PnVerifSlot::SlotGetDefinition), std::vector<std::string>{"11"});
    EXPECT_EQ(StoredOwn(), PnNamed("B1", 0));
    EXPECT_EQ(Forces().section[4], 7000.0);
}

// A definition the host cannot give stays unchosen: the shown one and its entry remain, and OK
// makes no other definition current.
TEST_F(PnManualVerification, ADefinitionThatCannotBeReadIsNotChosen)
{
    verification_->Log().FailCall(PnVerifSlot::SlotGetDefinition, 0, E_FAIL);
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.SelectComboEntry(kPvCombo, 0));
                  EXPECT_EQ(d.ComboSelection(kPvCombo), 1);
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(verification_->Current(), 12);
    EXPECT_EQ(StoredOwn(), own_);
}

// 1973 lets the host check the section (operation 21 of its third object) and the dialog stays,
// whatever the host answers.
TEST_F(PnManualVerification, TheCheckCommandCallsTheHostAndTheDialogStays)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Press(kPvCheck));
                  EXPECT_TRUE(IsWindow(d.Dialog()));
                  EXPECT_TRUE(d.Press(kPvCheck));
                  d.Cancel();
              }}),
              2);
    EXPECT_EQ(verification_->Config()->Log().CountOf(host::CalcConfig::SlotReserved21), 2);
    EXPECT_EQ(Forces(), codefwtest::DistinctManualForces());
}

// A verification without its forces object shows nothing (not run, 2); without its template the
// run gives 0, which the service answers as 2.
TEST_F(PnManualVerification, NotShownWithoutForcesOrTemplate)
{
    verification_->SetForces({});
    EXPECT_EQ(Verify({}), 2);
    EXPECT_EQ(shown_, 0u);
    codefw::ModuleContext unloaded;
    EXPECT_EQ(woodpol::RunManualVerificationDialog(nullptr, unloaded, verification_.Get()), 0);
}

}  // namespace
}  // namespace woodpol_test

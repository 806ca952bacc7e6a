// steelno's dialogs refuse, in every numeric edit, a text that is no number: the deflection limits
// and values, the flange length factor, the extended definition's factors, the typed load level,
// the member definition's lengths and factors, and the manual verification's forces.
#include <memory>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/manual_forces_cases.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/refused_numbers_test.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steelno/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steelno/dialogs/lledlg_load_level_dlg.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/tables/steelno_tables.h"
#include "modules/steelno/tests/ns_dialog_fixture.h"

namespace steelno_test {
namespace {

using codefwtest::DialogNumbers;
using codefwtest::ExpectNoNumberRefused;
using steelno::MembDefRecord;

// Plays scripts against steelno's dialogs and checks that refused text leaves the data behind them
// unchanged. Each case hands ExpectNoNumberRefused a callable that runs the dialog with a given
// script, the ids of the edits to try and a check of the data afterwards. The parameter dialogs
// work on one shared definition record, compared with a snapshot from SetUp. The manual
// verification is compared with the forces it was given, and the member definition by the count of
// stored definitions.
constexpr int kNsLimitSwitch = 2169;
constexpr SHORT kNsTypedFlange = 3;  // its factor edit is open
constexpr SHORT kNsTypedLevel = 1;   // its value edit is open

class NsRefusedNumbers : public NsDialogTest {
protected:
    void SetUp() override
    {
        NsDialogTest::SetUp();
        definition_ = steelno::CreateDefinitionRecord();
        Record() = NsRecord([](MembDefRecord& r) {
            // The type and level are set before any dialog runs, since the flange length and load
            // level dialogs read this same record.
            r.params.UppFlange = kNsTypedFlange;
            r.params.UppFlangeCoef = 1.2;
            r.params.LoadLevel = kNsTypedLevel;
            r.params.LoadLevelValue = 0.25;
        });
        // Copied only after the values above are in place, so 1.2 and 0.25 are part of what must
        // survive; an earlier copy would differ from the record before any dialog had run.
        before_ = Record();
    }

    // Refers into the object definition_ owns, so writes through it reach the dialogs directly. It
    // may be called only once SetUp has created that object.
    MembDefRecord& Record() { return codefw::RecordAs<MembDefRecord>(*definition_); }

    std::unique_ptr<codefw::DefinitionRecord> definition_;
    MembDefRecord before_;
};

TEST_F(NsRefusedNumbers, EveryParameterDialogRefusesWhatIsNoNumber)
{
    // Shared by the four dialogs below. The record is not restored between them, so a change made
    // by one would also fail the checks of those after it.
    const auto kept = [this] { EXPECT_EQ(Record(), before_); };
    // Each entry holds a name, the runner, the edit ids and the check. Only the deflection limits
    // add a last step, which ticks kNsLimitSwitch through the driver.
    const DialogNumbers dialogs[] = {
        {"deflection limits",
         [this](const DialogScript& s) {
             PlayInTurn(
                 [&] {
                     // Constructed inside the callable, so each run starts with a new dialog
                     // object over the same record. This one takes the whole definition object,
                     // where the others take the MembDefRecord inside it.
                     steelno::DPLDLG_DeflDispDlg dialog(nullptr, definition_.get(), &context_);
                     return dialog.Run(1);
                 },
                 {s});
         },
         {2163, 2166, 2154, 2157, 2172, 2175}, kept,
         [](const DialogDriver& d) { EXPECT_TRUE(d.SetCheck(kNsLimitSwitch, BST_CHECKED)); }},
        {"flange length",
         [this](const DialogScript& s) {
             PlayInTurn([&] { return steelno::RunFlangeLengthDialog(7, nullptr, 0, &Record(), &context_); }, {s});
         },
         {steelno::kDialogProfiles.flangeLength->factorEdit}, kept},
        {"extended definition",
         [this](const DialogScript& s) {
             PlayInTurn(
                 [&] {
                     steelno::EXTDLG_ExtDefDlg dialog(nullptr, &Record(), &context_);
                     return dialog.Run(1);
                 },
                 {s});
         },
         {1259, 1165, 1166}, kept},
        {"load level",
         [this](const DialogScript& s) {
             PlayInTurn([&] { return steelno::RunLoadLevelDialog(nullptr, &Record(), &context_); }, {s});
         },
         {steelno::LLEDLG_LoadLevelDlg::kValueEdit}, kept},
    };
    for (const DialogNumbers& d : dialogs) ExpectNoNumberRefused(d);
}

using NsRefusedForcesBase =
    codefwtest::ManualVerificationTest<CodeServiceTest, MembDefRecord, &LoadRecord<IQDsnMembDef>>;

class NsRefusedForces : public NsRefusedForcesBase {
protected:
    void SetUp() override
    {
        NsRefusedForcesBase::SetUp();
        // A fatal assertion in the base SetUp leaves only that function; without this return the
        // lines below would go on with a setup that had failed.
        if (HasFatalFailure()) return;
        verification_->SetDefinitionData(DefinitionData(NsRecord()));
        // The same set of forces is the expected value in the test, so both places must keep using
        // DistinctManualForces.
        Forces() = codefwtest::DistinctManualForces();
        CountWindows();
    }
};

// The host's forces and current id stay as they were.
TEST_F(NsRefusedForces, EveryForceRefusesWhatIsNoNumber)
{
    const auto untouched = [&] {
        codefwtest::ExpectVerificationUntouched(*verification_.Get(), codefwtest::DistinctManualForces());
    };
    ExpectNoNumberRefused({"manual verification", [this](const DialogScript& s) { Verify({s}); },
                           {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1203}, untouched});
}

using NsRefusedDefinition = NsMembDefDialogTest;

// The lengths and factors of the member definition, which steelno runs modal: the host gets no
// definition.
TEST_F(NsRefusedDefinition, LengthsAndFactorsRefuseWhatIsNoNumber)
{
    namespace mbdlg = codefwtest::mbdlg;
    // No earlier definition needs comparing here: the stored count must still be 0 after a refused
    // entry.
    ExpectNoNumberRefused({"member definition", [this](const DialogScript& s) { Edit({}, {s}); },
                           {mbdlg::kLengthY, mbdlg::kLengthZ, mbdlg::kCoefY, mbdlg::kCoefZ},
                           [this] { EXPECT_EQ(StoredCount(), 0u); }});
}

}  // namespace
}  // namespace steelno_test

// steelru's dialogs refuse, in every numeric edit, a text that is no number: the flange length
// factor, the stiffener positions, the deflection limits, the extended definition's factors, the
// limit slenderness of both pages, the member definition's lengths and factors, the manual
// verification's forces, and the configuration's factors and calculation points.
#include <memory>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/refused_numbers_test.h"
#include "common/codeui/deflection_dlg.h"
#include "common/codeui/stiffeners_dlg.h"
#include "host/objects/calc_config.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steelru/dialogs/lsldlg_limit_slend_dlg.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/tables/steelru_tables.h"
#include "modules/steelru/tests/memb_def_dialog_fixture.h"

namespace steelru_test {
namespace {

using codefwtest::DialogNumbers;
using codefwtest::DialogScript;
using codefwtest::ExpectNoNumberRefused;
using codefwtest::ScriptedDialogs;
using steelru::MembDefRecord;

// Plays scripts against the dialogs and lets ExpectNoNumberRefused try texts that are no number in
// the listed edits. The parameter dialogs work on a record or settings held by the test, while the
// manual verification and the configuration go through the service with host objects. These checks
// compare the data with a copy taken before the first dialog opens, so starting values must be set
// before that copy. The member definition has its own fixture and check.
constexpr SHORT kRuUserFlangeCase = 1;  // its factor edit is open
constexpr int kRuLimitTabs = 2337;
constexpr int kRuCompressionValue = 1035;
constexpr int kRuTensionValue = 1030;
constexpr int kRuPointsButton = 12066;
constexpr int kRuPositionsEdit = 2194;

class RuRefusedNumbers : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        ASSERT_TRUE(context_.Loaded());
        Fields().UppFlange = kRuUserFlangeCase;
        Fields().UppFlangeCoef = 1.2;
        Fields().StiffenerList = {0.5};
        // Copied last, after the values above are set, because the checks compare the whole record
        // with it.
        before_ = Fields();
    }

    // Gives a reference into record_, not a copy: dialogs that get &Fields() and dialogs that get
    // record_.get() work on the same data, so one check serves both.
    MembDefRecord& Fields() { return codefw::RecordAs<MembDefRecord>(*record_); }

    OwnContext context_;
    std::unique_ptr<codefw::DefinitionRecord> record_ = steelru::CreateDefinitionRecord();
    MembDefRecord before_;
};

TEST_F(RuRefusedNumbers, EveryParameterDialogRefusesWhatIsNoNumber)
{
    const auto kept = [this] { EXPECT_EQ(Fields(), before_); };
    steelru::LimitSlendSettings limits;
    limits.compression = {2, 180.0};
    const steelru::LimitSlendSettings limitsBefore = limits;
    // Shared by the two slenderness rows: both pages belong to one dialog, and the rows differ in
    // the edit they fill and the tab they select.
    const auto runLimits = [&](const DialogScript& s) {
        // Must be in place before the dialog runs and stay until it returns, hence a named local
        // and not a temporary.
        const ScriptedDialogs user({s});
        steelru::LSLDLG_LimitSlendDlg dialog(nullptr, context_.Get(), &limits);
        dialog.Run(1);
    };
    const auto limitsKept = [&] {
        EXPECT_EQ(limits.compression.kind, limitsBefore.compression.kind);
        EXPECT_EQ(limits.compression.value, limitsBefore.compression.value);
        EXPECT_EQ(limits.tension.kind, limitsBefore.tension.kind);
        EXPECT_EQ(limits.tension.value, limitsBefore.tension.value);
    };
    // Each row names a dialog, opens it under a given script, lists its edit ids and gives the
    // check on its data. A step after the check prepares the dialog where needed: the deflection
    // row ticks box 2169, the tension row selects tab 1. The slenderness rows end with a function
    // that finds the page holding their edit. The stiffener row uses the list texts, as its data
    // is a list of positions.
    const DialogNumbers dialogs[] = {
        {"flange length",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             steelru::RunFlangeLengthDialog(7, nullptr, 0, &Fields(), context_.Get());
         },
         {steelru::kDialogProfiles.flangeLength->factorEdit}, kept},
        {"stiffeners",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             codeui::StiffenersDlg dialog(*steelru::kDialogProfiles.stiffeners, nullptr, record_.get(), context_.Get());
             dialog.RunModal();
         },
         {2147}, kept, {}, IDOK, codefwtest::kNoNumberListTexts},
        {"deflection limits",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             codeui::DeflectionDlg dialog(*steelru::kDialogProfiles.deflection, nullptr, record_.get(), context_.Get());
             dialog.Run(1);
         },
         {2154, 2157, 2163, 2166, 2172, 2175}, kept,
         [](const DialogDriver& d) { EXPECT_TRUE(d.SetCheck(2169, BST_CHECKED)); }},
        {"extended definition",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             steelru::EXTDLG_ExtDefDlg dialog(nullptr, &Fields(), context_.Get());
             dialog.Run(1);
         },
         {1189, 1190, 1259, 1260}, kept},
        {"limit slenderness, compression", runLimits, {kRuCompressionValue}, limitsKept, {}, IDOK,
         codefwtest::kNoNumberTexts, [](const DialogDriver& d) { return PageWith(d, kRuCompressionValue); }},
        {"limit slenderness, tension", runLimits, {kRuTensionValue}, limitsKept,
         [](const DialogDriver& d) { EXPECT_TRUE(d.SelectTab(kRuLimitTabs, 1)); }, IDOK, codefwtest::kNoNumberTexts,
         [](const DialogDriver& d) { return PageWith(d, kRuTensionValue); }},
    };
    for (const DialogNumbers& d : dialogs) ExpectNoNumberRefused(d);
}

using RuManualVerificationBase =
    codefwtest::ManualVerificationTest<CodeServiceTest, MembDefRecord, &LoadRecord<IQDsnMembDef>>;

class RuRefusedHostData : public RuManualVerificationBase {
protected:
    void SetUp() override
    {
        RuManualVerificationBase::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only; without this check
        // the lines below would go on with objects that may not exist.
        if (HasFatalFailure()) return;
        verification_->SetDefinitionData(DefinitionData(MembDefRecord{}));
        // Six different values, so a force that is changed or swapped with another shows in the
        // comparison.
        Forces().section = {1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0};
        config_ = host::CreateHostObject<host::CalcConfig>();
        ASSERT_TRUE(config_);
        config_->Data().doubles = {0.0, 0.95};
        config_->Data().points = {0.25};
        CountWindows();
    }

    void TearDown() override
    {
        // Released here so that the configuration goes before the base cleans up; left to the
        // destructor, it would go only after the base TearDown.
        config_.Reset();
        RuManualVerificationBase::TearDown();
    }

    // Slot 11 with the script playing the configuration dialog and points the dialog it opens.
    void EditConfiguration(const DialogScript& script, const DialogScript& points = {})
    {
        const ScriptedDialogs user({script, points});
        LONG written = -1;
        EXPECT_EQ(service_->EditCalcConfiguration(0, config_.Get(), &written), S_OK);
    }

    platform::ComPtr<host::CalcConfig> config_;
};

// The host's forces, current id and configuration stay as they were.
TEST_F(RuRefusedHostData, ForcesConfigurationAndPointsRefuseWhatIsNoNumber)
{
    const host::ManualForces::Values forces = Forces();
    const auto untouched = [&] { codefwtest::ExpectVerificationUntouched(*verification_.Get(), forces); };
    ExpectNoNumberRefused({"manual verification", [this](const DialogScript& s) { Verify({s}); },
                           {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1203}, untouched});
    // A copy of the state, so that the check does not compare the live configuration with itself.
    const host::CalcConfig::State before = config_->Data();
    const auto kept = [&] {
        EXPECT_EQ(config_->Data().doubles, before.doubles);
        EXPECT_EQ(config_->Data().points, before.points);
    };
    ExpectNoNumberRefused(
        {"calculation configuration", [this](const DialogScript& s) { EditConfiguration(s); }, {1007, 1008}, kept});
    ExpectNoNumberRefused({"calculation points",
                           [this](const DialogScript& s) {
                               // Two dialogs are nested here: the outer script presses the points
                               // button, s plays the points dialog that opens, and then the outer
                               // script cancels the configuration dialog so that the service call
                               // can return.
                               EditConfiguration(
                                   [](const DialogDriver& d) {
                                       EXPECT_TRUE(d.Press(kRuPointsButton));
                                       EXPECT_TRUE(d.Cancel());
                                   },
                                   s);
                           },
                           {kRuPositionsEdit}, kept, {}, IDOK, codefwtest::kNoNumberListTexts});
}

using RuRefusedDefinition = MembDefDialogTest;

// The lengths and factors of the member definition: the host gets no definition.
TEST_F(RuRefusedDefinition, LengthsAndFactorsRefuseWhatIsNoNumber) { ExpectNumbersRefused(0); }

}  // namespace
}  // namespace steelru_test

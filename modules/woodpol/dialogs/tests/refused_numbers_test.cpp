// woodpol's dialogs refuse, in every numeric edit, a text that is no number: the seven deflection
// limits and the camber, the extended definition's factors and angle, the built-up member's
// connector positions, the flange length factor, the member definition's lengths and factors, the
// charring rate, the manual verification's five forces, and the configuration's values and
// calculation points.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/manual_forces_cases.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/refused_numbers_test.h"
#include "host/objects/calc_config.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/dialogs/firdlg_fire_dlg.h"
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"
#include "modules/woodpol/dialogs/tests/pn_memb_def_dialog_fixture.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"

namespace woodpol_params_test {
namespace {

using codefwtest::DialogNumbers;
using codefwtest::DialogScript;
using codefwtest::ExpectNoNumberRefused;
using codefwtest::ScriptedDialogs;
using woodpol::MembDefRecord;

constexpr int kRnCamber = 2169;
constexpr int kRnTapered = 2180;
constexpr SHORT kRnUserFlange = 3;  // its factor edit is open

class PnRefusedNumbers : public PnDialogTest {
protected:
    void SetUp() override
    {
        PnDialogTest::SetUp();
        record_.UppFlange = kRnUserFlange;
        record_.UppFlangeCoef = 1.2;
        record_.FireFlags = woodpol::kComposeY;
        record_.IntBracesY = {0.5};
        before_ = record_;
    }

    // Runs run with the script playing the dialog.
    template <class Run>
    static void PlayScript(Run run, const DialogScript& script)
    {
        const ScriptedDialogs user({script});
        run();
    }

    MembDefRecord record_;
    MembDefRecord before_;
};

TEST_F(PnRefusedNumbers, EveryParameterDialogRefusesWhatIsNoNumber)
{
    const auto kept = [this] { EXPECT_EQ(record_, before_); };
    const DialogNumbers dialogs[] = {
        {"deflection limits",
         [this](const DialogScript& s) {
             PlayScript([&] { return woodpol::RunPnDeflectionDialog(nullptr, &record_, &context_); }, s);
         },
         {2154, 2157, 2190, 2179, 2182, 2163, 2166, 2172, 2175}, kept,
         [](const DialogDriver& d) { EXPECT_TRUE(d.SetCheck(kRnCamber, BST_CHECKED)); }},
        {"extended definition",
         [this](const DialogScript& s) {
             PlayScript([&] { return woodpol::RunPnExtendedDialog(nullptr, &record_, &context_); }, s);
         },
         {1189, 1259, 1190}, kept, [](const DialogDriver& d) { EXPECT_TRUE(d.SetCheck(kRnTapered, BST_CHECKED)); }},
        {"buckling, connector positions",
         [this](const DialogScript& s) {
             PlayScript([&] { return woodpol::RunPnBucklingDialog(31, nullptr, 0, &record_, &context_); }, s);
         },
         {2208}, kept, {}, IDOK, codefwtest::kNoNumberListTexts},
        {"flange length",
         [this](const DialogScript& s) {
             PlayScript([&] { return woodpol::RunPnLatBuckLengthDialog(17, nullptr, 0, &record_, &context_); }, s);
         },
         {1046}, kept},
    };
    for (const DialogNumbers& d : dialogs) ExpectNoNumberRefused(d);
}

}  // namespace
}  // namespace woodpol_params_test

namespace woodpol_test {
namespace {

using codefwtest::DialogNumbers;
using codefwtest::DialogScript;
using codefwtest::ExpectNoNumberRefused;
using woodpol::MembDefRecord;

HRESULT PnRefusedLoadRecord(IQDsnMembDef* definition, const MembDefRecord& record)
{
    return codefwtest::LoadRecordOf(definition, record, &woodpol::WriteMemberDefinition);
}

using PnRefusedBase = codefwtest::ManualVerificationTest<PnServiceTest, MembDefRecord, &PnRefusedLoadRecord>;

class PnRefusedHostData : public PnRefusedBase {
protected:
    void SetUp() override
    {
        PnRefusedBase::SetUp();
        if (HasFatalFailure()) return;
        verification_->SetDefinitionData(DefinitionData(MembDefRecord{}));
        Forces() = codefwtest::DistinctManualForces();
        config_ = host::CreateHostObject<host::CalcConfig>();
        ASSERT_TRUE(config_);
        config_->Data().doubles = {180.0, 0.9};
        config_->Data().points = {0.25};
        config_->Data().own = {{1}, {}};  // confirmed before: the limit slenderness is the host's
        CountWindows();
    }

    void TearDown() override
    {
        config_.Reset();
        PnRefusedBase::TearDown();
    }

    // Slot 11 with the dialogs shown playing the scripts in turn.
    void EditConfiguration(std::vector<DialogScript> scripts)
    {
        const codefwtest::ScriptedDialogs user(std::move(scripts));
        LONG written = -1;
        EXPECT_EQ(service_->EditCalcConfiguration(0, config_.Get(), &written), S_OK);
    }

    platform::ComPtr<host::CalcConfig> config_;
};

// The host's forces, current id and configuration stay as they were.
TEST_F(PnRefusedHostData, ForcesConfigurationAndPointsRefuseWhatIsNoNumber)
{
    const auto untouched = [&] {
        codefwtest::ExpectVerificationUntouched(*verification_.Get(), codefwtest::DistinctManualForces());
    };
    ExpectNoNumberRefused({"manual verification", [this](const DialogScript& s) { Verify({s}); },
                           {1193, 1194, 1195, 1196, 1197}, untouched});
    const host::CalcConfig::State before = config_->Data();
    const auto kept = [&] {
        EXPECT_EQ(config_->Data().doubles, before.doubles);
        EXPECT_EQ(config_->Data().points, before.points);
    };
    ExpectNoNumberRefused(
        {"calculation configuration", [this](const DialogScript& s) { EditConfiguration({s}); }, {1007, 1099}, kept});
    ExpectNoNumberRefused({"calculation points",
                           [this](const DialogScript& s) {
                               EditConfiguration({[](const DialogDriver& d) {
                                                      EXPECT_TRUE(d.Press(12066));
                                                      EXPECT_TRUE(d.Cancel());
                                                  },
                                                  s});
                           },
                           {2194}, kept, {}, IDOK, codefwtest::kNoNumberListTexts});
}

using PnRefusedDefinition = PnMembDefDialogTest;

// The lengths and factors of the member definition: the host gets no definition.
TEST_F(PnRefusedDefinition, LengthsAndFactorsRefuseWhatIsNoNumber) { ExpectNumbersRefused(17); }

// The user's charring rate of the fire dialog the member definition opens: the definition's copy
// keeps its rate, which OK of the member definition then hands to the host.
TEST_F(PnRefusedDefinition, TheCharringRateRefusesWhatIsNoNumber)
{
    const auto userRate = [](MembDefRecord& r) {
        r.FireFlags = woodpol::kFireSpeed;
        r.Fire_speedval = 0.7;
    };
    ExpectNoNumberRefused({"fire resistance",
                           [&](const DialogScript& s) {
                               ASSERT_TRUE(Open(userRate));
                               const platform::ui::ScopedScriptedUser user(
                                   [&](CDialog& dialog) { s(DialogDriver(dialog)); });
                               EXPECT_TRUE(Dialog().Press(kPnFireButton));
                               ASSERT_TRUE(Ok());
                           },
                           {woodpol::FIRDLG_FireDlg::kRateEdit},
                           [this] { EXPECT_DOUBLE_EQ(LastStored().Fire_speedval, 0.7); }});
}

}  // namespace
}  // namespace woodpol_test

// steeljp's dialogs refuse, in every numeric edit, a text that is no number: the deflection limits
// and values, the flange length factor, the net-section factors, the stiffener positions, the
// torsion moment, the member definition's lengths and factors, the manual verification's eleven
// forces, and the configuration's values and calculation points.
#include <gtest/gtest.h>

#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/refused_numbers_test.h"
#include "common/codeui/struct_dialogs.h"
#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/steeljp/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steeljp/dialogs/stffdlg_stiffeners_dlg.h"
#include "modules/steeljp/dialogs/trsdlg_torsion_dlg.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"
#include "modules/steeljp/tests/calc_config_fixture.h"
#include "modules/steeljp/tests/manual_verification_fixture.h"
#include "modules/steeljp/tests/memb_def_dialog_fixture.h"

namespace steeljp_test {
namespace {

using codefwtest::DialogNumbers;
using codefwtest::DialogScript;
using codefwtest::ExpectNoNumberRefused;
using codefwtest::ScriptedDialogs;

constexpr int kJpAbsoluteCheck = 2169;
constexpr SHORT kJpUserFlangeCase = 4;  // its factor edit is open

class JpRefusedNumbers : public ParameterDialogTest {
protected:
    void SetUp() override
    {
        ParameterDialogTest::SetUp();
        record_.uppFlangeType = kJpUserFlangeCase;
        record_.uppFlangeFactor = 1.2;
        record_.stiffenerPositions = {0.5};
        before_ = record_;
    }

    // A dialog made on the record, run modal with the script.
    template <class Dialog, class... Args>
    void RunOn(const DialogScript& script, Args&&... args)
    {
        const ScriptedDialogs user({script});
        Dialog dialog(std::forward<Args>(args)...);
        dialog.Run(1);
    }

    steeljp::MembDefRecord record_;
    steeljp::MembDefRecord before_;
};

TEST_F(JpRefusedNumbers, EveryParameterDialogRefusesWhatIsNoNumber)
{
    const auto kept = [this] { EXPECT_EQ(record_, before_); };
    const DialogNumbers dialogs[] = {
        {"deflection limits",
         [this](const DialogScript& s) { RunOn<codeui::DPLDLG_DeflDispDlg>(s, nullptr, &record_, &context_); },
         {2163, 2166, 2154, 2157, 2172, 2175}, kept,
         [](const DialogDriver& d) { EXPECT_TRUE(d.SetCheck(kJpAbsoluteCheck, BST_CHECKED)); }},
        {"flange length",
         [this](const DialogScript& s) {
             RunOn<codeui::LBLDLG_LatBuckLenDlg>(s, 17, nullptr, 0, &record_, &context_);
         },
         {codeui::LBLDLG_LatBuckLenDlg::kFactorEdit}, kept},
        {"extended definition",
         [this](const DialogScript& s) { RunOn<codeui::EXTDLG_ExtDefDlg>(s, nullptr, &record_, &context_); },
         {1259, 1260, 1263}, kept},
        // An empty list is no stiffener.
        {"stiffeners",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             codeui::STFFDLG_StiffenersDlg dialog(nullptr, &record_, &context_);
             dialog.RunModal();
         },
         {codeui::STFFDLG_StiffenersDlg::kPositionsEdit}, kept, {}, IDOK, codefwtest::kNoNumberListTexts},
    };
    for (const DialogNumbers& d : dialogs) ExpectNoNumberRefused(d);

    double torsion = 5000.0;
    ExpectNoNumberRefused({"torsion",
                           [&](const DialogScript& s) {
                               const ScriptedDialogs user({s});
                               codeui::TRSDLG_TorsionDlg dialog(nullptr, &context_);
                               dialog.torsionMoment = 5000.0;
                               dialog.Run(1);
                               torsion = dialog.torsionMoment;
                           },
                           {1047}, [&] { EXPECT_EQ(torsion, 5000.0); }});
}

using JpRefusedForces = ManualVerificationTest;

// The host's forces, definition and current id stay as they were.
TEST_F(JpRefusedForces, EveryForceRefusesWhatIsNoNumber)
{
    Forces().section = {1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0};
    const host::ManualForces::Values forces = Forces();
    const auto untouched = [&] { codefwtest::ExpectVerificationUntouched(*verification_.Get(), forces); };
    ExpectNoNumberRefused({"manual verification", [this](const DialogScript& s) { Verify({s}); },
                           {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1203}, untouched});
}

using JpRefusedConfiguration = CalcConfigTest;

// The configuration's two values, and the calculation points (an empty list is no point): the
// host's configuration stays as it was.
TEST_F(JpRefusedConfiguration, ValuesAndPointsRefuseWhatIsNoNumber)
{
    config_->Data().points = {0.25};
    const host::CalcConfig::State before = config_->Data();
    const auto kept = [&] {
        EXPECT_EQ(config_->Data().doubles, before.doubles);
        EXPECT_EQ(config_->Data().points, before.points);
    };
    ExpectNoNumberRefused({"calculation configuration", [this](const DialogScript& s) { Edit(s); },
                           {kValue2Edit, kValue1Edit}, kept});
    ExpectNoNumberRefused({"calculation points",
                           [this](const DialogScript& s) {
                               Edit(
                                   [](const DialogDriver& d) {
                                       EXPECT_TRUE(d.Press(kPointsButton));
                                       EXPECT_TRUE(d.Cancel());
                                   },
                                   s);
                           },
                           {kPositionsEdit}, kept, {}, IDOK, codefwtest::kNoNumberListTexts});
}

using JpRefusedDefinition = MembDefDialogTest;

// The lengths and factors of the member definition: the host gets no definition.
TEST_F(JpRefusedDefinition, LengthsAndFactorsRefuseWhatIsNoNumber) { ExpectNumbersRefused(0); }

}  // namespace
}  // namespace steeljp_test

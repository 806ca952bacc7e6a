// steeluk's moment-factor chooser as a user drives it: the six cases of mLT, my or mz with the
// stored one chosen, what OK, a double click and Cancel write into the BS block, and the factor
// the opener's run takes from the chosen case.
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"
#include "modules/steeluk/dialogs/tests/buckling_dialog_fixture.h"

namespace steeluk_test {
namespace {

using steeluk::BS59_MembParams;
using steeluk::CMDLG_CoeffMDlg;

constexpr int kCmMomentCases = CMDLG_CoeffMDlg::kMenuControl;

class UkMomentFactorDialog : public UkDialogTest {
protected:
    int Choose(int mode, const UserActions& actions)
    {
        return Play(
            [&] {
                CMDLG_CoeffMDlg dialog(nullptr, mode, &block_, &context_);
                return dialog.RunModal();
            },
            actions);
    }

    int ChooseFactor(int mode, const UserActions& actions)
    {
        return Play([&] { return steeluk::RunMomentFactorChooser(nullptr, mode, block_, &context_); }, actions);
    }

    BS59_MembParams block_;
};

// The user's case (1000) opens on the first picture, which OK without a change stores; the caption
// is the template's with the code name, and the grid holds the six cases.
TEST_F(UkMomentFactorDialog, UserCaseOpensOnTheFirstPictureAndOkStoresIt)
{
    block_.TypCoefmLT = steeluk::kNoMomentFactorCase;
    block_.CoefmLT = 0.7;
    EXPECT_EQ(Choose(CMDLG_CoeffMDlg::kModeLT,
                     [](DialogDriver& d) {
                         EXPECT_EQ(d.Caption(), "Moment factor - BS 5950:2000");
                         EXPECT_EQ(PictureControl(d.Item(kCmMomentCases))->Items().Count(), 6);
                         EXPECT_EQ(ChosenItem(d, kCmMomentCases), 0);
                         EXPECT_TRUE(d.Ok());
                     }),
              1);
    EXPECT_EQ(block_.TypCoefmLT, 0);
    EXPECT_EQ(block_.CoefmLT, 0.7);  // the chooser edits the case only
}

// Each mode opens on its own field and writes it alone; OK and a double click store the picked
// case, Cancel nothing, and the run answers 1 however it ended.
TEST_F(UkMomentFactorDialog, EachModeEditsItsOwnCase)
{
    const struct {
        int mode;
        SHORT stored;
        int pick;
        bool twice;
        bool ok;
        SHORT expected;
    } cases[] = {
        {CMDLG_CoeffMDlg::kModeY, 3, 1, false, true, 1},  {CMDLG_CoeffMDlg::kModeZ, 2, 5, true, false, 5},
        {CMDLG_CoeffMDlg::kModeZ, 2, 4, false, false, 2}, {CMDLG_CoeffMDlg::kModeLT, 4, 0, true, false, 0},
    };
    SHORT BS59_MembParams::*fields[] = {&BS59_MembParams::TypCoefmLT, &BS59_MembParams::TypCoefmY,
                                        &BS59_MembParams::TypCoefmZ};
    for (const auto& c : cases) {
        block_ = BS59_MembParams{};
        block_.TypCoefmLT = block_.TypCoefmY = block_.TypCoefmZ = 4;
        block_.*fields[c.mode] = c.stored;
        BS59_MembParams expected = block_;
        expected.*fields[c.mode] = c.expected;
        EXPECT_EQ(Choose(c.mode,
                         [&](DialogDriver& d) {
                             EXPECT_EQ(ChosenItem(d, kCmMomentCases), c.stored);
                             EXPECT_TRUE(ClickItem(d, kCmMomentCases, c.pick, c.twice));
                             if (c.twice) return;  // the double click closed the dialog as OK
                             EXPECT_TRUE(c.ok ? d.Ok() : d.Cancel());
                         }),
                  1)
            << c.mode << " " << c.pick;
        EXPECT_EQ(block_, expected) << c.mode << " " << c.pick;
    }
}

// Without a loaded language library nothing is shown: the run answers 0 and the block stays.
TEST_F(UkMomentFactorDialog, WithoutLanguageLibraryNothingIsShown)
{
    codefw::ModuleContext unloaded;
    block_.TypCoefmY = 3;
    const BS59_MembParams before = block_;
    CMDLG_CoeffMDlg dialog(nullptr, CMDLG_CoeffMDlg::kModeY, &block_, &unloaded);
    EXPECT_EQ(dialog.RunModal(), 0);
    EXPECT_EQ(steeluk::RunMomentFactorChooser(nullptr, CMDLG_CoeffMDlg::kModeY, block_, &unloaded), 0);
    EXPECT_EQ(block_, before);
}

// The opener's run: the factor follows the case's coefficient of its mode's table (mLT case 2:
// 0.85; m case 1: 0.95; case 0: -1.0, computed from the end moments); the user's case keeps the
// typed factor after Cancel.
TEST_F(UkMomentFactorDialog, FactorFollowsTheChosenCase)
{
    const struct {
        int mode;
        SHORT stored;
        int pick;  // -1: Cancel
        SHORT type;
        double factor;
    } cases[] = {
        {CMDLG_CoeffMDlg::kModeLT, 0, 2, 2, 0.85},
        {CMDLG_CoeffMDlg::kModeLT, 3, 1, 1, 0.925},
        {CMDLG_CoeffMDlg::kModeY, 3, 1, 1, 0.95},
        {CMDLG_CoeffMDlg::kModeZ, 3, 0, 0, -1.0},
        {CMDLG_CoeffMDlg::kModeLT, steeluk::kNoMomentFactorCase, -1, steeluk::kNoMomentFactorCase, 0.66},
    };
    for (const auto& c : cases) {
        block_ = BS59_MembParams{};
        block_.TypCoefmLT = block_.TypCoefmY = block_.TypCoefmZ = c.stored;
        block_.CoefmLT = block_.CoefmY = block_.CoefmZ = 0.66;
        EXPECT_EQ(ChooseFactor(c.mode,
                               [&](DialogDriver& d) {
                                   if (c.pick < 0) {
                                       EXPECT_TRUE(d.Cancel());
                                       return;
                                   }
                                   EXPECT_TRUE(ClickItem(d, kCmMomentCases, c.pick));
                                   EXPECT_TRUE(d.Ok());
                               }),
                  1);
        const SHORT types[] = {block_.TypCoefmLT, block_.TypCoefmY, block_.TypCoefmZ};
        const double factors[] = {block_.CoefmLT, block_.CoefmY, block_.CoefmZ};
        for (int mode = 0; mode < 3; ++mode) {
            EXPECT_EQ(types[mode], mode == c.mode ? c.type : c.stored) << c.mode << " " << mode;
            EXPECT_EQ(factors[mode], mode == c.mode ? c.factor : 0.66) << c.mode << " " << mode;
        }
    }
}

}  // namespace
}  // namespace steeluk_test

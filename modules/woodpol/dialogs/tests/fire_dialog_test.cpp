// woodpol's fire dialog as the member definition dialog opens it (button 1293) on its copy of the
// definition: what it shows for a definition, the enabling of the rounding box and the rate edit
// by the choices, the list of durations, and what OK and Cancel leave in the copy that OK of the
// member definition hands to the host.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/woodpol/dialogs/firdlg_fire_dlg.h"
#include "modules/woodpol/dialogs/tests/pn_memb_def_dialog_fixture.h"
#include "platform/ui/test_driver.h"

namespace woodpol_test {
namespace {

using woodpol::FIRDLG_FireDlg;
using woodpol::MembDefRecord;

class PnFireDialog : public PnMembDefDialogTest {
protected:
    // Opens the member definition on edit, then the fire dialog played by actions.
    void PlayFire(const RecordEdit& edit, const UserActions& actions)
    {
        ASSERT_TRUE(Open(edit));
        ASSERT_TRUE(PressWith(kPnFireButton, actions));
    }
};

// Sides 1 and 3 not exposed (bits 1 and 4), the closed gap, reduced properties with rounding, the
// user's rate of 0.7 mm/min and one hour.
TEST_F(PnFireDialog, ShowsTheFireFieldsOfTheDefinition)
{
    PlayFire(
        [](MembDefRecord& r) {
            r.FireSides = 1 | 4;
            r.MoisFull = 1;
            r.FireFlags = woodpol::kFireMethod | woodpol::kFireSpeed | woodpol::kFireCarbon;
            r.Fire_speedval = 0.7;
            r.Fire_resist = 1.0;
        },
        [](DialogDriver& f) {
            EXPECT_EQ(f.Caption(), "Fire resistance - PN-B-03150");
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kSide1Check), BST_CHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kSide2Check), BST_UNCHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kSide3Check), BST_CHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kSide4Check), BST_UNCHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kMoistureCheck), BST_CHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kReducedPropertiesRadio), BST_CHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kUserRateRadio), BST_CHECKED);
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kRoundingCheck), BST_CHECKED);
            EXPECT_TRUE(f.Enabled(FIRDLG_FireDlg::kRoundingCheck));
            EXPECT_TRUE(f.Enabled(FIRDLG_FireDlg::kRateEdit));
            EXPECT_EQ(f.Text(FIRDLG_FireDlg::kRateEdit), "0.7");
            EXPECT_EQ(f.ComboSelection(FIRDLG_FireDlg::kDurationCombo), 3);
            EXPECT_EQ(f.Text(FIRDLG_FireDlg::kDurationCombo), "1");
            // A picture button shows one bitmap, with no selected picture.
            EXPECT_EQ(ShownPictureIds(f, FIRDLG_FireDlg::kSectionPicture), (std::vector<int>{11196, 0}));
            EXPECT_EQ(ShownPictureIds(f, FIRDLG_FireDlg::kCharringPicture), (std::vector<int>{11195, 0}));
            EXPECT_TRUE(f.Cancel());
        });
    EXPECT_EQ(Stored(), before_);
}

// The durations in their order; a stored duration of no entry shows "1/4".
TEST_F(PnFireDialog, TheListOfDurations)
{
    PlayFire([](MembDefRecord& r) { r.Fire_resist = 1.5; },
             [](DialogDriver& f) {
                 const HWND combo = f.Item(FIRDLG_FireDlg::kDurationCombo);
                 std::vector<std::string> entries;
                 for (int i = 0; i < platform::ui::driver::ComboCount(combo); ++i)
                     entries.push_back(platform::ui::driver::ComboEntry(combo, i));
                 EXPECT_EQ(entries, (std::vector<std::string>{"1/4", "1/2", "3/4", "1", "2", "3", "4"}));
                 EXPECT_EQ(f.ComboSelection(FIRDLG_FireDlg::kDurationCombo), 0);
                 EXPECT_TRUE(f.Ok());
             });
    EXPECT_EQ(Stored().Fire_resist, 0.25);
}

// With the reduced cross-section the rounding box is disabled; the reduced properties enable it
// without changing its check, and going back clears it. The rate edit follows the rate choice.
TEST_F(PnFireDialog, TheChoicesEnableRoundingAndRate)
{
    PlayFire(
        [](MembDefRecord& r) {
            r.FireFlags = woodpol::kFireCarbon;  // rounding kept from an older record, method 0
            r.Fire_speedval = 0.8;
        },
        [](DialogDriver& f) {
            EXPECT_FALSE(f.Enabled(FIRDLG_FireDlg::kRoundingCheck));
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kRoundingCheck), BST_CHECKED);
            EXPECT_FALSE(f.Enabled(FIRDLG_FireDlg::kRateEdit));
            EXPECT_TRUE(f.ClickRadio(FIRDLG_FireDlg::kReducedPropertiesRadio));
            EXPECT_TRUE(f.Enabled(FIRDLG_FireDlg::kRoundingCheck));
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kRoundingCheck), BST_CHECKED);
            EXPECT_TRUE(f.ClickRadio(FIRDLG_FireDlg::kReducedSectionRadio));
            EXPECT_FALSE(f.Enabled(FIRDLG_FireDlg::kRoundingCheck));
            EXPECT_EQ(f.CheckState(FIRDLG_FireDlg::kRoundingCheck), BST_UNCHECKED);
            EXPECT_TRUE(f.ClickRadio(FIRDLG_FireDlg::kUserRateRadio));
            EXPECT_TRUE(f.Enabled(FIRDLG_FireDlg::kRateEdit));
            EXPECT_TRUE(f.ClickRadio(FIRDLG_FireDlg::kCodeRateRadio));
            EXPECT_FALSE(f.Enabled(FIRDLG_FireDlg::kRateEdit));
            EXPECT_TRUE(f.Ok());
        });
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.FireFlags, 0);
    EXPECT_EQ(stored.Fire_speedval, 0.8);
}

// OK writes each bit of FireSides and FireFlags from its control and keeps the other bits (the
// built-up flags of FireFlags); "," reads as a decimal point.
TEST_F(PnFireDialog, OkWritesTheBitsAndKeepsTheOthers)
{
    PlayFire(
        [](MembDefRecord& r) {
            r.FireSides = 2 | 16;
            r.FireFlags = woodpol::kComposeY | woodpol::kComposeZ;
            r.Fire_resist = 0.5;
        },
        [](DialogDriver& f) {
            EXPECT_TRUE(f.SetCheck(FIRDLG_FireDlg::kSide2Check, BST_UNCHECKED));
            EXPECT_TRUE(f.SetCheck(FIRDLG_FireDlg::kSide4Check, BST_CHECKED));
            EXPECT_TRUE(f.SetCheck(FIRDLG_FireDlg::kMoistureCheck, BST_CHECKED));
            EXPECT_TRUE(f.ClickRadio(FIRDLG_FireDlg::kReducedPropertiesRadio));
            EXPECT_TRUE(f.SetCheck(FIRDLG_FireDlg::kRoundingCheck, BST_CHECKED));
            EXPECT_TRUE(f.ClickRadio(FIRDLG_FireDlg::kUserRateRadio));
            EXPECT_TRUE(f.Type(FIRDLG_FireDlg::kRateEdit, "0,65"));
            EXPECT_TRUE(f.SelectComboEntry(FIRDLG_FireDlg::kDurationCombo, 4));
            EXPECT_TRUE(f.Ok());
        });
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.FireSides, 8 | 16);
    EXPECT_EQ(stored.MoisFull, 1);
    EXPECT_EQ(stored.FireFlags, woodpol::kComposeY | woodpol::kComposeZ | woodpol::kFireMethod | woodpol::kFireCarbon |
                                    woodpol::kFireSpeed);
    EXPECT_EQ(stored.Fire_speedval, 0.65);
    EXPECT_EQ(stored.Fire_resist, 2.0);
}

// Cancel leaves the copy as it was; a rate that is no finite number keeps the fire dialog open and
// writes nothing.
TEST_F(PnFireDialog, CancelAndARateOfNoNumberWriteNothing)
{
    PlayFire(
        [](MembDefRecord& r) {
            r.FireFlags = woodpol::kFireSpeed;
            r.Fire_speedval = 0.6;
            r.Fire_resist = 0.75;
        },
        [](DialogDriver& f) {
            EXPECT_TRUE(f.SetCheck(FIRDLG_FireDlg::kSide1Check, BST_CHECKED));
            EXPECT_TRUE(f.Type(FIRDLG_FireDlg::kRateEdit, "abc"));
            EXPECT_TRUE(f.Ok());
            EXPECT_TRUE(IsWindow(f.Dialog()));
            EXPECT_TRUE(f.SelectComboEntry(FIRDLG_FireDlg::kDurationCombo, 6));
            EXPECT_TRUE(f.Cancel());
        });
    EXPECT_EQ(Stored(), before_);
}

}  // namespace
}  // namespace woodpol_test

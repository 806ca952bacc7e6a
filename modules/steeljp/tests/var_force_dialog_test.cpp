// The variable-force dialog: the case of one axis by radio button, beside five pictures that
// only illustrate the cases.
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/vfcdlg_var_force_dlg.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"

namespace {

using codeui::VFCDLG_VarForceDlg;
using steeljp_test::DialogDriver;
using steeljp_test::LateralLoadsDialogTest;

constexpr int kCaseRadios[] = {1064, 1074, 1075, 1076, 1077};
constexpr int kPictures[] = {1060, 1066, 1072, 1080, 1089};

class VarForceDialog : public LateralLoadsDialogTest {
protected:
    int Run(int which, const steeljp_test::UserActions& actions)
    {
        VFCDLG_VarForceDlg dialog(nullptr, which, &record_, &context_);
        return RunModal(dialog, actions);
    }

    steeljp::MembDefRecord record_;
};

TEST_F(VarForceDialog, ChosenCaseGoesToTheAxisField)
{
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        record_.varForceCaseY = 4;
        record_.varForceCaseZ = 3;
        EXPECT_EQ(Run(which, [&](DialogDriver& d) {
                      EXPECT_EQ(d.CheckState(kCaseRadios[which == 0 ? 4 : 3]), BST_CHECKED);
                      ASSERT_TRUE(d.ClickRadio(kCaseRadios[1]));
                      d.Ok();
                  }),
                  IDOK);
        EXPECT_EQ(record_.varForceCaseY, which == 0 ? 1 : 4);
        EXPECT_EQ(record_.varForceCaseZ, which == 1 ? 1 : 3);
    }
}

TEST_F(VarForceDialog, CancelLeavesTheCase)
{
    record_.varForceCaseZ = 2;
    EXPECT_EQ(Run(1, [&](DialogDriver& d) {
                  d.ClickRadio(kCaseRadios[0]);
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(record_.varForceCaseZ, 2);
}

// A stored case outside the five checks no button; OK keeps it.
TEST_F(VarForceDialog, CaseOutsideTheRadioGroupIsKept)
{
    record_.varForceCaseY = 7;
    Run(0, [&](DialogDriver& d) {
        for (int id : kCaseRadios) EXPECT_EQ(d.CheckState(id), BST_UNCHECKED);
        d.Ok();
    });
    EXPECT_EQ(record_.varForceCaseY, 7);
}

// The module has none of the case pictures: the picture controls stay unattached, disabled.
TEST_F(VarForceDialog, PicturesAreDisabled)
{
    Run(0, [&](DialogDriver& d) {
        for (int id : kPictures) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(d.Enabled(id));
        }
        EXPECT_EQ(d.Caption(), "Variable axial force - AIJ-ASD 05");
        d.Cancel();
    });
}

}  // namespace

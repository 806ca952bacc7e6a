// Framework B's dialogs on the shared dialog base: the template's own caption, no icon, 1 for a
// modal run however it ended, no fill before a modeless window shows, "," read as "." in unit
// entry, and the unit kinds 0 to 10 with kind 10, force per length, as kN over the length unit.
#include <string>

#include <gtest/gtest.h>

#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "common/timberfw/timber_dialog_policy.h"
#include "host/objects/host_object.h"
#include "common/timberfw/tests/centimetre_lengths.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::testing::CtrlDialogTest;
using moduleui::testing::kLengthEdit;
using moduleui::testing::TestDialog;
using platform::ui::driver::DialogDriver;
using timberfwtest::CentimetreLengths;

constexpr int kSectionDimension = 1;  // mm, 1000 per m
constexpr int kForcePerLength = 10;

class TimberDialogPolicyTest : public CtrlDialogTest {
protected:
    void SetUp() override
    {
        CtrlDialogTest::SetUp();
        policy_ = timberfw::TimberDialogPolicy();
    }
};

// The executable's own resources stay the module's: no icon is registered over them.
TEST_F(TimberDialogPolicyTest, TemplateCaptionAndNoIcon)
{
    TestDialog& dialog = OpenModeless();
    EXPECT_EQ(DialogDriver(dialog).Caption(), "Buckling");
    EXPECT_FALSE(platform::ui::driver::WindowIcon(dialog.m_hWnd, true));
}

TEST_F(TimberDialogPolicyTest, ModalRunAnswersOneForOkAndCancel)
{
    for (const bool ok : {true, false}) {
        const platform::ui::ScopedScriptedUser user([ok](CDialog& shown) {
            if (ok) DialogDriver(shown).Ok();
            else DialogDriver(shown).Cancel();
        });
        EXPECT_EQ(MakeDialog().Run(1), 1) << ok;
    }
}

// Only the initialisation of the dialog fills the controls.
TEST_F(TimberDialogPolicyTest, ModelessWindowShowsWithoutAFill) { EXPECT_EQ(OpenModeless().exchangesToControls, 1); }

// "2,5" mm is 2.5 mm; "3,6" kN/m is 3600 N/m.
TEST_F(TimberDialogPolicyTest, DecimalCommaInUnitEntry)
{
    EXPECT_DOUBLE_EQ(EnteredLength(kSectionDimension, "2,5"), 0.0025);
    EXPECT_DOUBLE_EQ(EnteredLength(kForcePerLength, "3,6"), 3600.0);
}

// The host's system 1: host kinds 1 to 4 mm..mm4, 5 m, 6 kN, 7 mm, 8 kNm, 9 MPa, 10 none.
TEST_F(TimberDialogPolicyTest, UnitNamesOfEveryKind)
{
    RegisterHostClasses();
    const std::string names[] = {"", "mm", "mm2", "mm3", "mm4", "m", "mm", "kN", "kNm", "MPa", "kN/m"};
    TestDialog& dialog = MakeDialog();
    for (int kind = 0; kind <= 10; ++kind) EXPECT_EQ(dialog.UnitName(kind), names[kind]) << kind;
    EXPECT_EQ(dialog.UnitName(11), "");
    EXPECT_EQ(dialog.FormatValueWithUnit(11, 1.0), "");
}

class CentimetreDialog : public TestDialog {
public:
    using TestDialog::TestDialog;
    HostUnitService* GetUnitService() override { return units.Get(); }
    platform::ComPtr<CentimetreLengths> units = host::CreateHostObject<CentimetreLengths>();
};

// 2000 N/m is 2 kN / 100 cm = 0.02 kN/cm, shown and read with the same factor, so OK after OK
// keeps it.
TEST_F(TimberDialogPolicyTest, ForcePerLengthSurvivesRepeatedExchanges)
{
    CentimetreDialog dialog(moduleui::testing::kTemplateId, nullptr, Library(), Policy());
    ASSERT_TRUE(dialog.units);
    dialog.SetUnitType(kLengthEdit, kForcePerLength);
    ASSERT_EQ(dialog.Run(0), 1);
    EXPECT_EQ(dialog.UnitName(kForcePerLength), "kN/cm");
    dialog.length = 2000.0;
    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(DialogDriver(dialog).Text(kLengthEdit), "0.02") << press;
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_NEAR(dialog.length, 2000.0, 1e-9) << press;
    }
    dialog.DestroyWindow();
}

}  // namespace

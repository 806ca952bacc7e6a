// steeluk's deflection limits (template 11983) and web stiffeners (template 11991) as a user
// drives them over the member-definition dialog's record: the switches and limits, the camber
// group that box 2169 enables, the sketches, the positions as one line of numbers.
#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steeluk/dialogs/stfdlg_stiffeners_dlg.h"
#include "modules/steeluk/dialogs/tests/buckling_dialog_fixture.h"

namespace steeluk_test {
namespace {

using steeluk::MembDefRecord;

constexpr int kLimCamberSwitch = 2169;
constexpr int kLimCamberGroup[] = {2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177, 2203};

class UkRecordDialogTest : public UkDialogTest {
protected:
    void SetUp() override
    {
        UkDialogTest::SetUp();
        definition_ = steeluk::CreateDefinitionRecord();
    }

    MembDefRecord& Record() { return codefw::RecordAs<MembDefRecord>(*definition_); }

    template <class Dialog>
    int Run(const UserActions& actions)
    {
        return Play(
            [&] {
                Dialog dialog(nullptr, definition_.get(), &context_);
                return dialog.Run(1);
            },
            actions);
    }

    std::unique_ptr<codefw::DefinitionRecord> definition_;
};

using UkDeflectionDialog = UkRecordDialogTest;

// The defaults show L / 150 for the displacements and L / 200 for the deflections; the camber
// group opens disabled with CamberOn 0 and follows box 2169 at once; OK stores every control.
TEST_F(UkDeflectionDialog, ShowsTheLimitsAndStoresWhatTheUserSet)
{
    EXPECT_EQ(Run<steeluk::DPLDLG_DeflDispDlg>([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Deflection limits - BS 5950:2000");
                  EXPECT_EQ(d.Text(2163), "150");
                  EXPECT_EQ(d.Text(2166), "150");
                  EXPECT_EQ(d.Text(2154), "200");
                  EXPECT_EQ(d.Text(2157), "200");
                  for (int id : {2155, 2158, 2164, 2167, 2159}) EXPECT_EQ(d.CheckState(id), BST_UNCHECKED) << id;
                  EXPECT_EQ(ShownPictureIds(d, 2152).front(), 10058);
                  EXPECT_EQ(ShownPictureIds(d, 2161).front(), 10057);
                  for (int id : kLimCamberGroup) EXPECT_FALSE(d.Enabled(id)) << id;
                  ASSERT_TRUE(d.SetCheck(kLimCamberSwitch, BST_CHECKED));
                  for (int id : kLimCamberGroup) EXPECT_TRUE(d.Enabled(id)) << id;
                  EXPECT_EQ(d.Text(2173), "mm");
                  EXPECT_EQ(d.Text(2176), "mm");
                  ASSERT_TRUE(d.ClickRadio(2171));
                  ASSERT_TRUE(d.Type(2172, "12"));
                  ASSERT_TRUE(d.Type(2175, "20"));
                  ASSERT_TRUE(d.SetCheck(2159, BST_CHECKED));
                  ASSERT_TRUE(d.SetCheck(2155, BST_CHECKED));
                  ASSERT_TRUE(d.Type(2154, "360"));
                  ASSERT_TRUE(d.SetCheck(2167, BST_CHECKED));
                  ASSERT_TRUE(d.Type(2166, "300"));
                  d.Ok();
              }),
              IDOK);
    const MembDefRecord& r = Record();
    // DispX, DispY, DeflY, DeflZ
    EXPECT_EQ(r.ServiceOn, (std::array<LONG, 4>{0, 1, 1, 0}));
    EXPECT_EQ(r.ServiceLimit, (std::array<double, 4>{150.0, 300.0, 360.0, 200.0}));
    EXPECT_EQ(r.CamberOn, 1);
    EXPECT_EQ(r.CamberMode, 1);
    EXPECT_EQ(r.DeflOption, 1);
    EXPECT_DOUBLE_EQ(r.CamberY, 0.012);  // 12 mm
    EXPECT_DOUBLE_EQ(r.CamberZ, 0.020);
}

// A record with the camber on opens with the group enabled and its values in mm; Cancel writes
// nothing.
TEST_F(UkDeflectionDialog, CamberOnOpensEnabledAndCancelWritesNothing)
{
    Record().CamberOn = 1;
    Record().CamberY = 0.015;
    Record().ServiceOn = {1, 0, 0, 1};
    const MembDefRecord before = Record();
    EXPECT_EQ(Run<steeluk::DPLDLG_DeflDispDlg>([](DialogDriver& d) {
                  for (int id : kLimCamberGroup) EXPECT_TRUE(d.Enabled(id)) << id;
                  EXPECT_EQ(d.Text(2172), "15");
                  EXPECT_EQ(d.CheckState(2164), BST_CHECKED);
                  EXPECT_EQ(d.CheckState(2158), BST_CHECKED);
                  ASSERT_TRUE(d.SetCheck(kLimCamberSwitch, BST_UNCHECKED));
                  for (int id : kLimCamberGroup) EXPECT_FALSE(d.Enabled(id)) << id;
                  ASSERT_TRUE(d.Type(2163, "99"));
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(Record(), before);
}

using UkStiffenersDialog = UkRecordDialogTest;

// Lengths (mode 0): unit label m, the caption the template's. "0,5  1,5" is read with the comma
// as a decimal point; the positions load back "%g" two blanks apart.
TEST_F(UkStiffenersDialog, PositionsAsOneLineOfNumbers)
{
    Record().StiffenerPositions = {1.25, 3.0};
    EXPECT_EQ(Run<steeluk::STFFDLG_StiffenersDlg>([](DialogDriver& s) {
                  EXPECT_EQ(s.Caption(), "Web stiffeners");
                  EXPECT_EQ(s.CheckState(2142), BST_CHECKED);
                  EXPECT_EQ(s.Text(1026), "m");
                  EXPECT_EQ(s.Text(2147), "1.25  3");
                  ASSERT_TRUE(s.Type(2147, "0,5  1,5"));
                  s.Ok();
              }),
              IDOK);
    EXPECT_EQ(Record().StiffenerPositions, (std::vector<double>{0.5, 1.5}));
    EXPECT_EQ(Record().StiffenersMode, 0);
    EXPECT_EQ(Run<steeluk::STFFDLG_StiffenersDlg>([](DialogDriver& s) {
                  EXPECT_EQ(s.Text(2147), "0.5  1.5");
                  s.Cancel();
              }),
              IDCANCEL);
}

// StiffenersMode 1 opens with 2143 chosen and no unit; switching to lengths changes the label and
// leaves the numbers as typed; Cancel keeps the record.
TEST_F(UkStiffenersDialog, RelativePositionsAndCancel)
{
    Record().StiffenersMode = 1;
    Record().StiffenerPositions = {0.25, 0.75};
    const MembDefRecord before = Record();
    EXPECT_EQ(Run<steeluk::STFFDLG_StiffenersDlg>([](DialogDriver& s) {
                  EXPECT_EQ(s.CheckState(2143), BST_CHECKED);
                  EXPECT_EQ(s.Text(1026), "");
                  ASSERT_TRUE(s.ClickRadio(2142));
                  EXPECT_EQ(s.Text(1026), "m");
                  EXPECT_EQ(s.Text(2147), "0.25  0.75");
                  ASSERT_TRUE(s.Type(2147, "2"));
                  s.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Run<steeluk::STFFDLG_StiffenersDlg>([](DialogDriver& s) {
                  ASSERT_TRUE(s.ClickRadio(2142));
                  s.Ok();
              }),
              IDOK);
    EXPECT_EQ(Record().StiffenersMode, 0);
    EXPECT_EQ(Record().StiffenerPositions, (std::vector<double>{0.25, 0.75}));
}

}  // namespace
}  // namespace steeluk_test

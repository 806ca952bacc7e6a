// steeluk's member definition dialog over a definition the host hands to the code service: what
// its controls show, the length kinds, the factor edits with the user-factor rule, the strut
// curves, the flange captions of the beam and cantilever tables, the parameter dialogs its
// pictures and buttons open, the name check with the host, and what OK and Cancel hand back.
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/member_def_dialog.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/dialogs/service_dialogs.h"
#include "modules/steeluk/dialogs/tests/memb_def_dialog_fixture.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace steeluk_test {
namespace {

using steeluk::MembDefRecord;

class UkMembDefDialog : public UkMembDefDialogTest {};

TEST_F(UkMembDefDialog, ShowsTheDefinitionAndOkStoresItUnchanged)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.Name = "Beam B7";
        r.SystemLengthY = -0.8;
        r.SystemLengthZ = 3.5;
        r.params.SuppCondY = 3;
        r.params.CoefY = 0.7;
        r.params.SuppCondZ = 1000;
        r.params.CoefZ = 0.85;
        r.params.TypCoefmLT = 2;
        r.params.CoefmLT = 0.85;
        r.params.LaterBuck = 1;
        r.params.CurveY = 3;
        r.params.CurveZ = 2;
    }));
    const DialogDriver d = Dialog();
    EXPECT_EQ(d.Caption(), "Member definition - BS 5950:2000");
    EXPECT_EQ(d.Text(mbdlg::kName), "Beam B7");
    EXPECT_EQ(d.CheckState(mbdlg::kRelativeY), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kLengthY), "0.8");
    EXPECT_EQ(d.Text(mbdlg::kUnitY), "");  // a factor of the member length
    EXPECT_EQ(d.CheckState(mbdlg::kAbsoluteZ), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kLengthZ), "3.5");
    EXPECT_EQ(d.Text(mbdlg::kUnitZ), "m");
    EXPECT_EQ(d.Text(mbdlg::kCoefY), "0.7");
    EXPECT_EQ(d.Text(mbdlg::kCoefZ), "0.85");
    EXPECT_EQ(d.Text(kUkMomentFactorLT), "0.85");
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), UkSupportPicture(3));
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kUkUserPicture);  // 1000: the user's factor
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), UkMomentCasePicture(2));
    EXPECT_EQ(PictureIds(mbdlg::kLoadType), kUkLatBuckPictures[1]);
    EXPECT_EQ(d.ComboSelection(kUkCurveY), 3);
    EXPECT_EQ(d.ComboSelection(kUkCurveZ), 2);
    EXPECT_EQ(d.Text(kUkCurveY), "c");
    EXPECT_EQ(d.Text(1825), "");
    EXPECT_EQ(d.Text(2010), "");
    EXPECT_FALSE(d.Has(mbdlg::kLateral));  // LaterBuck is the picture's
    EXPECT_EQ(Stored(), before_);
}

// The combo boxes list "auto", "a" .. "d"; a curve of no entry shows "auto" and is stored as 0.
TEST_F(UkMembDefDialog, StrutCurvesFromTheComboBoxes)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.CurveY = 7;
        r.params.CurveZ = 1;
    }));
    const HWND curveZ = Dialog().Item(kUkCurveZ);
    EXPECT_EQ(platform::ui::driver::ComboCount(curveZ), 5);
    EXPECT_EQ(platform::ui::driver::ComboEntry(curveZ, 0), "auto");
    EXPECT_EQ(platform::ui::driver::ComboEntry(curveZ, 4), "d");
    EXPECT_EQ(Dialog().ComboSelection(kUkCurveY), 0);
    ASSERT_TRUE(Dialog().SelectComboEntry(kUkCurveZ, 4));
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.params.CurveY, 0);
    EXPECT_EQ(stored.params.CurveZ, 4);
}

// The length kind is the sign of the stored length; the edit shows its magnitude. A typed text
// that is no finite number is refused: the dialog stays open and stores nothing.
TEST_F(UkMembDefDialog, LengthKindsAndTypedNumbers)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SystemLengthY = -0.8;
        r.params.SuppCondY = 1000;
        r.params.TypCoefmLT = 1000;
        r.params.CoefmLT = 0.5;
    }));
    ASSERT_TRUE(Dialog().ClickRadio(mbdlg::kAbsoluteY));
    EXPECT_EQ(Dialog().Text(mbdlg::kUnitY), "m");
    ASSERT_TRUE(Dialog().ClickRadio(mbdlg::kRelativeZ));
    EXPECT_EQ(Dialog().Text(mbdlg::kUnitZ), "");
    ASSERT_TRUE(Dialog().Type(mbdlg::kLengthZ, "1,5"));
    const struct {
        int edit;
        const char* valid;
    } edits[] = {{mbdlg::kLengthY, "0.8"}, {mbdlg::kCoefY, "1.2"}, {kUkMomentFactorLT, "0.9"}};
    for (const auto& e : edits) {
        for (const char* typed : {"abc", "nan", "1e400"}) {
            ASSERT_TRUE(Dialog().Type(e.edit, typed));
            ASSERT_TRUE(Ok());
            EXPECT_TRUE(IsWindow(dialog_)) << e.edit << " " << typed;
            EXPECT_EQ(StoredCount(), 0u) << e.edit << " " << typed;
        }
        ASSERT_TRUE(Dialog().Type(e.edit, e.valid));
    }
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.SystemLengthY, 0.8);
    EXPECT_EQ(stored.SystemLengthZ, -1.5);
    EXPECT_EQ(stored.params.CoefY, 1.2);
    EXPECT_EQ(stored.params.CoefmLT, 0.9);
}

// A negative mLT (computed by the check) shows text 21 and stays negative on OK; so does a
// negative CoefY.
TEST_F(UkMembDefDialog, NegativeFactorsShowTheirTextAndStay)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.TypCoefmLT = 0;
        r.params.CoefmLT = -1.0;
        r.params.SuppCondY = 4;
        r.params.CoefY = -1.0;
    }));
    EXPECT_EQ(Dialog().Text(kUkMomentFactorLT), "Computed");
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "Computed");
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.params.CoefmLT, -1.0);
    EXPECT_EQ(stored.params.TypCoefmLT, 0);
    EXPECT_EQ(stored.params.CoefY, -1.0);
}

// Focusing a factor of a pictured case makes the case the user's (1000) with the user picture
// and 1.0; the typed number is what OK stores. A case that is the user's already keeps its factor.
TEST_F(UkMembDefDialog, FocusingAFactorMakesItTheUsers)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.SuppCondY = 3;
        r.params.CoefY = 0.7;
        r.params.SuppCondZ = 1000;
        r.params.CoefZ = 1.3;
        r.params.TypCoefmLT = 0;
        r.params.CoefmLT = -1.0;
    }));
    ASSERT_TRUE(Dialog().Focus(kUkMomentFactorLT));
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), kUkUserPicture);
    EXPECT_EQ(Dialog().Text(kUkMomentFactorLT), "1");  // the text 21 gave way to the new factor
    ASSERT_TRUE(Dialog().Type(kUkMomentFactorLT, "0,8"));
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefY));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kUkUserPicture);
    ASSERT_TRUE(Dialog().Type(mbdlg::kCoefY, "1.1"));
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefZ));
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.params.TypCoefmLT, 1000);
    EXPECT_EQ(stored.params.CoefmLT, 0.8);
    EXPECT_EQ(stored.params.SuppCondY, 1000);
    EXPECT_EQ(stored.params.CoefY, 1.1);
    EXPECT_EQ(stored.params.SuppCondZ, 1000);
    EXPECT_EQ(stored.params.CoefZ, 1.3);
}

// The captions take the coefficient of the flange case in the table LaterBuck picks: the beam
// table (0: 1.2, 1: 1.0, 2: 1.0, 3: 0.85, 14: the restraint segments, 15: the user's factor),
// whose cases 0, 1, 7 and 8 add twice the depth; the cantilever table (0: 3.0, 8: 1.0, 33 the
// user's factor).
TEST_F(UkMembDefDialog, FlangeCaptionsFollowTheTableOfLaterBuck)
{
    const struct {
        SHORT laterBuck;
        SHORT type;
        double coef;
        const char* upper;
    } cases[] = {
        {0, 0, 1.0, "Upper flange: 1.2L + 2D"},
        {0, 1, 1.0, "Upper flange: 1L + 2D"},
        {0, 2, 1.0, "Upper flange: L"},
        {0, 3, 1.0, "Upper flange: 0.85L"},
        {0, 7, 1.0, "Upper flange: 1.4L + 2D"},
        {0, 14, 1.0, "Lengths between lateral restraints"},
        {0, 15, 1.25, "Upper flange: 1.25L"},
        {0, 15, 0.0, ""},
        {1, 0, 1.0, "Upper flange: 3L"},
        {1, 8, 1.0, "Upper flange: L"},
        {2, 1, 1.0, "Upper flange: 2.7L"},
        {1, 33, 0.6, "Upper flange: 0.6L"},
        {1, 32, 1.0, "Lengths between lateral restraints"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Open([&](MembDefRecord& r) {
            r.params.LaterBuck = c.laterBuck;
            r.params.UppFlange = c.type;
            r.params.UppFlangeCoef = c.coef;
            r.params.LowFlange = 3;
        }));
        EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), c.upper) << c.laterBuck << " " << c.type << " " << c.coef;
        EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), c.laterBuck == 0 ? "Lower flange: 0.85L" : "Lower flange: 2.1L");
        ASSERT_TRUE(Dialog().Cancel());
    }
    EXPECT_EQ(StoredCount(), 0u);
}

// Cancel closes the dialog and hands nothing over.
TEST_F(UkMembDefDialog, CancelStoresNothing)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(mbdlg::kName, "Changed"));
    ASSERT_TRUE(Dialog().Cancel());
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 0u);
}

// Without the language library the dialog is not shown and slot 8 fails.
TEST_F(UkMembDefDialog, NotShownWithoutLanguageLibrary)
{
    codefw::ModuleContext unloaded;
    EXPECT_FALSE(steeluk::OpenMemberDefinitionDialog(0, nullptr, *steeluk::CreateDefinitionRecord(), unloaded));
    EXPECT_EQ(StoredCount(), 0u);
}

// A name the host keeps without replace permission: text 2 with the name, and the dialog stays
// open with the user's entries until the name is changed. A replaceable one asks text 3 first.
TEST_F(UkMembDefDialog, NameCheckWithTheHost)
{
    Library().AddName("B1", false);
    Library().AddName("B2", true);
    platform::ui::ClearUiRecords();
    ASSERT_TRUE(Open([](MembDefRecord& r) { r.Name = "B1"; }));
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(IsWindow(dialog_));
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text,
              "A member definition named \"B1\" already exists and may not be replaced.");
    ASSERT_TRUE(Dialog().Type(mbdlg::kName, "B2"));
    {
        const platform::ui::ScopedMessageBoxAnswerer no(IDNO);
        ASSERT_TRUE(Ok());
    }
    EXPECT_TRUE(IsWindow(dialog_));
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 2u);
    EXPECT_EQ(platform::ui::MessageBoxes()[1].text, "A member definition of this name already exists. Replace it?");
    EXPECT_EQ(StoredCount(), 0u);
    const platform::ui::ScopedMessageBoxAnswerer yes(IDYES);
    EXPECT_EQ(Stored().Name, "B2");
    Library().ClearNames();
}

// A failed hand-over says so and keeps the dialog open.
TEST_F(UkMembDefDialog, FailedHandOverSaysNothingWasStored)
{
    Library().Log().FailCall(host::MemberDefDialog::SlotTakeDefinition, 0, E_FAIL);
    ASSERT_TRUE(Open());
    platform::ui::ClearUiRecords();
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(IsWindow(dialog_));
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text, "The member definition could not be stored.");
    Library().Log().ClearFaults();
    EXPECT_EQ(Stored(), before_);
}

}  // namespace
}  // namespace steeluk_test

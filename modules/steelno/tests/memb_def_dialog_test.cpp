// steelno's member definition dialog as the code service runs it (slot 8, modal): its pictures
// by kind and index, the length kinds, the buckling factor edits, the flange labels, the name
// check with the host, and what OK and Cancel hand back to the host and answer.
#include <gtest/gtest.h>

#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/dialogs/service_dialogs.h"
#include "modules/steelno/tests/ns_dialog_fixture.h"
#include "platform/ui/ui_records.h"

namespace steelno_test {
namespace {

namespace mbdlg = codefwtest::mbdlg;
using steelno::MembDefRecord;

class NsMembDefDialog : public NsMembDefDialogTest {};

TEST_F(NsMembDefDialog, ShowsTheDefinitionWithItsPictures)
{
    const HRESULT hr = Edit(
        [](MembDefRecord& r) {
            r.Name = "Column K2";
            r.Length = {-0.7, 3.5, 1.0, 1.0};
            r.params.SuppCondY = 3;
            r.params.CoefY = 2.0;
            r.params.SuppCondZ = 1000;
            r.params.CoefZ = 0.85;
            r.params.LaterBuck = 1;
            r.params.LoadLevel = 1;
        },
        {[](const DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Member definition - NS 3472:2001");
            EXPECT_EQ(d.Text(mbdlg::kName), "Column K2");
            EXPECT_EQ(d.CheckState(mbdlg::kRelativeY), BST_CHECKED);
            EXPECT_EQ(d.Text(mbdlg::kLengthY), "0.7");
            EXPECT_EQ(d.Text(mbdlg::kUnitY), "");  // a factor of the member length
            EXPECT_EQ(d.CheckState(mbdlg::kAbsoluteZ), BST_CHECKED);
            EXPECT_EQ(d.Text(mbdlg::kLengthZ), "3.5");
            EXPECT_EQ(d.Text(mbdlg::kUnitZ), "m");
            EXPECT_EQ(d.Text(mbdlg::kCoefY), "2");
            EXPECT_EQ(d.Text(mbdlg::kCoefZ), "0.85");
            EXPECT_EQ(d.CheckState(mbdlg::kLateral), BST_CHECKED);
            EXPECT_EQ(ShownPictureIds(d, mbdlg::kBuckY), BucklingPicture(3));
            EXPECT_EQ(ShownPictureIds(d, mbdlg::kBuckZ), kUserPicture);  // 1000: kind 7
            EXPECT_EQ(ShownPictureIds(d, mbdlg::kLoadLevel), LoadLevelPicture(1));
            EXPECT_EQ(d.Text(1825), "");
            EXPECT_EQ(d.Text(2010), "");
            // No load type picture, no lateral-buckling type picture, no stiffeners.
            EXPECT_FALSE(d.Has(mbdlg::kLoadType));
            EXPECT_FALSE(d.Has(mbdlg::kLatBuckType));
            EXPECT_FALSE(d.Has(mbdlg::kStiffeners));
            d.Ok();
        }});
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(shown_, 1u);
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored(), before_);
}

// The length kind is the sign of the stored length; the edit shows its magnitude.
TEST_F(NsMembDefDialog, LengthKindGivesTheSignOfTheStoredLength)
{
    EXPECT_EQ(Edit([](MembDefRecord& r) { r.Length[0] = -0.7; },
                   {[](const DialogDriver& d) {
                       ASSERT_TRUE(d.ClickRadio(mbdlg::kAbsoluteY));
                       EXPECT_EQ(d.Text(mbdlg::kUnitY), "m");
                       ASSERT_TRUE(d.ClickRadio(mbdlg::kRelativeZ));
                       ASSERT_TRUE(d.Type(mbdlg::kLengthZ, "-1,5"));
                       d.Ok();
                   }}),
              S_OK);
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().Length[0], 0.7);
    EXPECT_EQ(LastStored().Length[1], -1.5);
}

TEST_F(NsMembDefDialog, CancelStoresNothingAndAnswersOk)
{
    EXPECT_EQ(Edit({},
                   {[](const DialogDriver& d) {
                       ASSERT_TRUE(d.Type(mbdlg::kName, "Changed"));
                       d.Cancel();
                   }}),
              S_OK);
    EXPECT_EQ(StoredCount(), 0u);
}

// A dialog that could not be shown answers E_FAIL: without its template (no language library)
// the run gives 0, and a run that made no window gives -1.
TEST_F(NsMembDefDialog, DialogNotShownAnswersFail)
{
    codefw::ModuleContext unloaded;
    const auto record = steelno::CreateDefinitionRecord();
    EXPECT_FALSE(steelno::OpenMemberDefinitionDialog(0, nullptr, *record, unloaded));

    platform::ComPtr<IQDsnMembDef> definition = Definition();
    platform::ui::ClearUiRecords();
    EXPECT_EQ(service_->EditMemberDefinition(0, 7, 0, definition.Get()), E_FAIL);  // no user to run it
    EXPECT_EQ(platform::ui::UiFailures().size(), 1u);
    EXPECT_EQ(StoredCount(), 0u);
}

// A negative factor (from the adjoining members) shows text 6 and is kept; focusing the factor
// of a pictured type (type 2: 0.7) makes it the user's: type 1000, the user picture and 1.0.
TEST_F(NsMembDefDialog, NegativeFactorShowsItsTextAndFocusMakesTheFactorTheUsers)
{
    EXPECT_EQ(Edit(
                  [](MembDefRecord& r) {
                      r.params.SuppCondY = 2;
                      r.params.CoefY = 0.7;
                      r.params.SuppCondZ = 4;
                      r.params.CoefZ = -1.0;
                  },
                  {[](const DialogDriver& d) {
                      EXPECT_EQ(d.Text(mbdlg::kCoefZ), "Adjoining");
                      ASSERT_TRUE(d.Focus(mbdlg::kCoefY));
                      EXPECT_EQ(ShownPictureIds(d, mbdlg::kBuckY), kUserPicture);
                      ASSERT_TRUE(d.Type(mbdlg::kCoefY, "1,2"));
                      d.Ok();
                  }}),
              S_OK);
    ASSERT_EQ(StoredCount(), 1u);
    const MembDefRecord stored = LastStored();
    EXPECT_EQ(stored.params.SuppCondY, 1000);
    EXPECT_EQ(stored.params.CoefY, 1.2);
    EXPECT_EQ(stored.params.SuppCondZ, 4);
    EXPECT_EQ(stored.params.CoefZ, -1.0);
}

// The focused edit that showed text 6 shows the new factor, so that the text is never read back.
TEST_F(NsMembDefDialog, FocusOnTheNegativeFactorShowsTheNewFactor)
{
    EXPECT_EQ(Edit(
                  [](MembDefRecord& r) {
                      r.params.SuppCondZ = 4;
                      r.params.CoefZ = -2.0;
                  },
                  {[](const DialogDriver& d) {
                      ASSERT_TRUE(d.Focus(mbdlg::kCoefZ));
                      EXPECT_EQ(d.Text(mbdlg::kCoefZ), "1");
                      d.Ok();
                  }}),
              S_OK);
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().params.SuppCondZ, 1000);
    EXPECT_EQ(LastStored().params.CoefZ, 1.0);
}

// Kind 2 by flange type: 0 is 2.0, 1 is 1.0 (printed as nothing), 3 the user's factor, 4 a
// braced flange (text 4), 5 lengths between bracing points (text 5).
TEST_F(NsMembDefDialog, FlangeLabelsShowTheFactorOfTheFlangeType)
{
    const struct {
        SHORT type;
        double coef;
        const char* upper;
    } cases[] = {
        {0, 1.0, "Upper flange: 2L"},   {1, 3.0, "Upper flange: L"}, {3, 2.5, "Upper flange: 2.5L"},
        {3, 0.0, ""},                   {4, 1.0, "Braced flange"},   {5, 1.0, "Lengths between bracing points"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Edit(
                      [&](MembDefRecord& r) {
                          r.params.UppFlange = c.type;
                          r.params.UppFlangeCoef = c.coef;
                          r.params.LowFlange = 2;
                      },
                      {[&](const DialogDriver& d) {
                          EXPECT_EQ(d.Text(mbdlg::kUpperLabel), c.upper) << c.type << " " << c.coef;
                          EXPECT_EQ(d.Text(mbdlg::kLowerLabel), "Lower flange: 0.5L");
                          d.Cancel();
                      }}),
                  S_OK);
    }
}

// A name the host keeps without replace permission: text 2 with the name, and the dialog stays
// open with the user's entries until the name is changed.
TEST_F(NsMembDefDialog, TakenNameKeepsTheDialogOpen)
{
    Library().AddName("B1", false);
    platform::ui::ClearUiRecords();
    EXPECT_EQ(Edit([](MembDefRecord& r) { r.Name = "B1"; },
                   {[](const DialogDriver& d) {
                       ASSERT_TRUE(d.Ok());
                       EXPECT_TRUE(IsWindow(d.Dialog()));
                       ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
                       EXPECT_EQ(platform::ui::MessageBoxes()[0].text,
                                 "A member definition named \"B1\" already exists and may not be replaced.");
                       ASSERT_TRUE(d.Type(mbdlg::kName, "B2"));
                       d.Ok();
                   }}),
              S_OK);
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().Name, "B2");
    Library().ClearNames();
}

// A replaceable name asks text 3: No keeps the dialog open, Yes stores.
TEST_F(NsMembDefDialog, ReplaceableNameAsksFirst)
{
    Library().AddName("B1", true);
    platform::ui::ClearUiRecords();
    EXPECT_EQ(Edit([](MembDefRecord& r) { r.Name = "B1"; },
                   {[](const DialogDriver& d) {
                       {
                           const platform::ui::ScopedMessageBoxAnswerer no(IDNO);
                           ASSERT_TRUE(d.Ok());
                       }
                       EXPECT_TRUE(IsWindow(d.Dialog()));
                       const platform::ui::ScopedMessageBoxAnswerer yes(IDYES);
                       d.Ok();
                   }}),
              S_OK);
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 2u);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text, "A member definition of this name already exists. Replace it?");
    EXPECT_EQ(StoredCount(), 1u);
    Library().ClearNames();
}

// A failed hand-over says so and keeps the dialog open; the service answers how it ended.
TEST_F(NsMembDefDialog, FailedHandOverSaysNothingWasStored)
{
    Library().Log().FailCall(host::MemberDefDialog::SlotTakeDefinition, 0, E_FAIL);
    platform::ui::ClearUiRecords();
    EXPECT_EQ(Edit({},
                   {[](const DialogDriver& d) {
                       ASSERT_TRUE(d.Ok());
                       EXPECT_TRUE(IsWindow(d.Dialog()));
                       d.Cancel();
                   }}),
              S_OK);
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text, "The member definition could not be stored.");
    Library().Log().ClearFaults();
}

// The deflection limits (template 1010) and the extended definition (1011) edit the dialog's
// copy: what they wrote reaches the host with OK of the definition.
TEST_F(NsMembDefDialog, LimitsAndExtendedDialogsEditTheDefinition)
{
    EXPECT_EQ(Edit({},
                   {
                       [](const DialogDriver& d) {
                           ASSERT_TRUE(d.Press(2181));
                           ASSERT_TRUE(d.Press(1291));
                           d.Ok();
                       },
                       [](const DialogDriver& limits) {
                           EXPECT_EQ(limits.Caption(), "Deflection limits - NS 3472:2001");
                           ASSERT_TRUE(limits.SetCheck(2164, BST_CHECKED));
                           ASSERT_TRUE(limits.Type(2163, "300"));
                           limits.Ok();
                       },
                       [](const DialogDriver& extended) {
                           EXPECT_EQ(extended.Caption(), "Extended definition - NS 3472:2001");
                           ASSERT_TRUE(extended.Type(1165, "1,05"));
                           extended.Ok();
                       },
                   }),
              S_OK);
    ASSERT_EQ(StoredCount(), 1u);
    const MembDefRecord stored = LastStored();
    EXPECT_EQ(stored.DeflCheck[0], 1);
    EXPECT_EQ(stored.DeflLimit[0], 300.0);
    EXPECT_EQ(stored.params.gammaM1, 1.05);
}

// The buckling picture opens the buckling dialog of its axis, the flange buttons the lateral-
// buckling length dialog of their flange and the load level picture the load level dialog; each
// runs over the dialog's copy, whose pictures, factor and labels follow, and OK hands it over.
TEST_F(NsMembDefDialog, PicturesAndButtonsOpenTheirParameterDialogs)
{
    const auto choose = [](int menu, int item) {
        return [=](const DialogDriver& d) {
            EXPECT_NE(d.Caption().find(" - NS 3472:2001"), std::string::npos) << d.Caption();
            ASSERT_TRUE(ClickItem(d, menu, item));
            d.Ok();
        };
    };
    EXPECT_EQ(Edit([](MembDefRecord& r) { r.params.SuppCondZ = 0; },
                   {
                       [](const DialogDriver& d) {
                           ASSERT_TRUE(ClickItem(d, mbdlg::kBuckZ, 0));
                           EXPECT_EQ(ShownPictureIds(d, mbdlg::kBuckZ), BucklingPicture(2));
                           EXPECT_EQ(d.Text(mbdlg::kCoefZ), "0.7");
                           ASSERT_TRUE(d.Press(mbdlg::kUpperFlange));
                           EXPECT_EQ(d.Text(mbdlg::kUpperLabel), "Upper flange: 2L");
                           ASSERT_TRUE(ClickItem(d, mbdlg::kLoadLevel, 0));
                           EXPECT_EQ(ShownPictureIds(d, mbdlg::kLoadLevel), LoadLevelPicture(3));
                           d.Ok();
                       },
                       choose(1469, 2),  // buckling type 2: 0.7
                       choose(1044, 0),  // flange type 0: 2.0
                       choose(1274, 3),  // load level 3
                   }),
              S_OK);
    EXPECT_EQ(shown_, 4u);
    ASSERT_EQ(StoredCount(), 1u);
    const MembDefRecord stored = LastStored();
    EXPECT_EQ(stored.params.SuppCondZ, 2);
    EXPECT_EQ(stored.params.CoefZ, 0.7);
    EXPECT_EQ(stored.params.UppFlange, 0);
    EXPECT_EQ(stored.params.LoadLevel, 3);
}

TEST_F(NsMembDefDialog, CancelDiscardsWhatTheParameterDialogsDid)
{
    EXPECT_EQ(Edit({},
                   {
                       [](const DialogDriver& d) {
                           ASSERT_TRUE(d.Press(2181));
                           d.Cancel();
                       },
                       [](const DialogDriver& limits) {
                           ASSERT_TRUE(limits.SetCheck(2164, BST_CHECKED));
                           limits.Ok();
                       },
                   }),
              S_OK);
    EXPECT_EQ(StoredCount(), 0u);
}

}  // namespace
}  // namespace steelno_test

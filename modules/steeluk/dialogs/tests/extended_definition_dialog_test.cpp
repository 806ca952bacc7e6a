// steeluk's extended definition (template 11984) as a user drives it over the member-definition
// dialog's record: the net-area ratios and the Thermique switch stored on OK as typed, the
// moment factors my and mz shown as "Computed" while negative, their cases as pictures that open
// the moment-factor chooser (template 11982), and the user's factor taking over on a focus.
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/scripted_dialogs.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeluk/dialogs/tests/buckling_dialog_fixture.h"
#include "modules/steeluk/dialogs/tests/moment_case_pictures.h"

namespace steeluk_test {
namespace {

using codefwtest::DialogScript;
using codefwtest::ScriptedDialogs;
using steeluk::MembDefRecord;

constexpr int kExtAnetto = 1259;
constexpr int kExtAvnetto = 1262;
constexpr int kExtThermique = 1014;
constexpr int kExtMyEdit = 2105;
constexpr int kExtMzEdit = 1971;
constexpr int kExtMyCase = 1250;
constexpr int kExtMzCase = 1164;

class UkExtendedDialog : public UkDialogTest {
protected:
    // The dialog run modal on record_, the dialogs shown playing scripts in turn.
    int Run(std::vector<DialogScript> scripts)
    {
        const ScriptedDialogs user(std::move(scripts));
        steeluk::EXTDLG_ExtDefDlg dialog(nullptr, &record_, &context_);
        const int result = dialog.Run(1);
        shown_ = user.Shown();
        return result;
    }

    MembDefRecord record_;  // the defaults: my and mz computed (-1.0) from case 0
    std::size_t shown_ = 0;
};

// The defaults: my and mz are computed (case 0, factor -1) and show the text; the ratios and the
// switch as the record holds them. OK stores the ratios as typed and leaves the computed factors.
TEST_F(UkExtendedDialog, ShowsTheRecordAndStoresTheRatiosAsTyped)
{
    record_.params.Avnetto = 0.9;
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Extended definition - BS 5950:2000");
                  EXPECT_EQ(d.Text(kExtMyEdit), "Computed");
                  EXPECT_EQ(d.Text(kExtMzEdit), "Computed");
                  EXPECT_EQ(d.Text(kExtAnetto), "1");
                  EXPECT_EQ(d.Text(kExtAvnetto), "0.9");
                  EXPECT_EQ(d.CheckState(kExtThermique), BST_CHECKED);
                  EXPECT_EQ(ShownPictureIds(d, kExtMyCase), MomentCase(0));
                  EXPECT_EQ(ShownPictureIds(d, kExtMzCase), MomentCase(0));
                  ASSERT_TRUE(d.Type(kExtAnetto, "0,85"));
                  ASSERT_TRUE(d.Type(kExtAvnetto, "0.8"));
                  ASSERT_TRUE(d.SetCheck(kExtThermique, BST_UNCHECKED));
                  d.Ok();
              }}),
              IDOK);
    EXPECT_EQ(record_.params.Anetto, 0.85);
    EXPECT_EQ(record_.params.Avnetto, 0.8);
    EXPECT_EQ(record_.params.Thermique, 0);
    EXPECT_EQ(record_.params.CoefmY, -1.0);
    EXPECT_EQ(record_.params.CoefmZ, -1.0);
    EXPECT_EQ(record_.params.TypCoefmY, 0);
}

// Cancel writes none of the typed values; a typed value that is no number keeps the dialog open
// with nothing stored.
TEST_F(UkExtendedDialog, CancelAndAValueThatIsNoNumberWriteNothing)
{
    const MembDefRecord before = record_;
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  ASSERT_TRUE(d.Type(kExtAnetto, "0.7"));
                  ASSERT_TRUE(d.Type(kExtAvnetto, "abc"));
                  d.Ok();
                  EXPECT_TRUE(IsWindow(d.Dialog()));
                  d.Cancel();
              }}),
              IDCANCEL);
    EXPECT_EQ(record_, before);
}

// Focusing 2105 while my is case 2 (0.9) makes the case 1000 at once and shows the user picture;
// OK stores the number typed. Focusing 1971 while mz is computed shows 1, which OK stores.
TEST_F(UkExtendedDialog, FocusOnAFactorTakesTheUsersFactor)
{
    record_.params.TypCoefmY = 2;
    record_.params.CoefmY = 0.9;
    EXPECT_EQ(Run({[this](const DialogDriver& d) {
                  EXPECT_EQ(d.Text(kExtMyEdit), "0.9");
                  ASSERT_TRUE(d.Focus(kExtMyEdit));
                  EXPECT_EQ(record_.params.TypCoefmY, steeluk::kNoMomentFactorCase);
                  EXPECT_EQ(ShownPictureIds(d, kExtMyCase), kUserPicture);
                  EXPECT_EQ(ChosenItem(d, kExtMyCase), -1);
                  ASSERT_TRUE(d.Type(kExtMyEdit, "0.65"));
                  ASSERT_TRUE(d.Focus(kExtMzEdit));
                  EXPECT_EQ(d.Text(kExtMzEdit), "1");
                  EXPECT_EQ(ShownPictureIds(d, kExtMzCase), kUserPicture);
                  d.Ok();
              }}),
              IDOK);
    EXPECT_EQ(record_.params.CoefmY, 0.65);
    EXPECT_EQ(record_.params.TypCoefmZ, steeluk::kNoMomentFactorCase);
    EXPECT_EQ(record_.params.CoefmZ, 1.0);
}

// A case already 1000 stays, and Cancel leaves the case the focus rule wrote in the record and
// none of the typed factors.
TEST_F(UkExtendedDialog, FocusRuleOnTheUsersCaseAndCancel)
{
    record_.params.TypCoefmY = steeluk::kNoMomentFactorCase;
    record_.params.CoefmY = 0.7;
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  EXPECT_EQ(ShownPictureIds(d, kExtMyCase), kUserPicture);
                  ASSERT_TRUE(d.Focus(kExtMyEdit));
                  EXPECT_EQ(d.Text(kExtMyEdit), "0.7");
                  ASSERT_TRUE(d.Type(kExtMyEdit, "0.5"));
                  ASSERT_TRUE(d.Focus(kExtMzEdit));
                  d.Cancel();
              }}),
              IDCANCEL);
    EXPECT_EQ(record_.params.CoefmY, 0.7);
    EXPECT_EQ(record_.params.TypCoefmZ, steeluk::kNoMomentFactorCase);
    EXPECT_EQ(record_.params.CoefmZ, -1.0);
}

// Choosing case 2 for my sets TypCoefmY 2 and CoefmY 0.9 (the coefficient of kind 4, index 2) at
// once, even when the extended definition is then cancelled; the edits show the record again.
TEST_F(UkExtendedDialog, ChoosingACaseTakesItsCoefficient)
{
    EXPECT_EQ(Run({
                  [](const DialogDriver& d) {
                      ASSERT_TRUE(d.Type(kExtAnetto, "0.5"));
                      ASSERT_TRUE(ClickItem(d, kExtMyCase, 0));
                      EXPECT_EQ(ShownPictureIds(d, kExtMyCase), MomentCase(2));
                      EXPECT_EQ(d.Text(kExtMyEdit), "0.9");
                      EXPECT_EQ(d.Text(kExtAnetto), "1");
                      d.Cancel();
                  },
                  [](const DialogDriver& chooser) {
                      EXPECT_EQ(ChosenItem(chooser, kChooserMenu), 0);
                      ASSERT_TRUE(ClickItem(chooser, kChooserMenu, 2));
                      chooser.Ok();
                  },
              }),
              IDCANCEL);
    EXPECT_EQ(shown_, 2u);
    EXPECT_EQ(record_.params.TypCoefmY, 2);
    EXPECT_EQ(record_.params.CoefmY, 0.9);
    EXPECT_EQ(record_.params.TypCoefmZ, 0);
    EXPECT_EQ(record_.params.Anetto, 1.0);
}

// Cancelling the chooser while TypCoefmZ is 1000 sets it to 0 and CoefmZ to -1.0, the coefficient
// of index 0: the edit shows "Computed" and the picture case 0.
TEST_F(UkExtendedDialog, CancellingTheChooserOnTheUsersCaseTakesTheFirstCase)
{
    record_.params.TypCoefmZ = steeluk::kNoMomentFactorCase;
    record_.params.CoefmZ = 1.2;
    EXPECT_EQ(Run({
                  [](const DialogDriver& d) {
                      EXPECT_EQ(d.Text(kExtMzEdit), "1.2");
                      ASSERT_TRUE(ClickItem(d, kExtMzCase, 0));
                      EXPECT_EQ(ShownPictureIds(d, kExtMzCase), MomentCase(0));
                      EXPECT_EQ(d.Text(kExtMzEdit), "Computed");
                      d.Ok();
                  },
                  [](const DialogDriver& chooser) { chooser.Cancel(); },
              }),
              IDOK);
    EXPECT_EQ(record_.params.TypCoefmZ, 0);
    EXPECT_EQ(record_.params.CoefmZ, -1.0);
}

}  // namespace
}  // namespace steeluk_test

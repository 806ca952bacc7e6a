// The limit slenderness of the calculation configuration: the texts of the limits by member kind,
// and the tab dialog with its compression and tension pages as a user drives it.
#include <string>

#include <gtest/gtest.h>

#include "modules/steelru/dialogs/limit_slend_settings.h"
#include "modules/steelru/dialogs/lsldlg_limit_slend_dlg.h"
#include "modules/steelru/tests/dialog_fixture.h"

namespace steelru_test {
namespace {

using steelru::LimitSlendCompression;
using steelru::LimitSlendSettings;
using steelru::LimitSlendTension;
using steelru::LSLDLG_LimitSlendDlg;

// SNiP table 19* by kind; 9 is the user's value, printed "%g".
TEST(LimitSlendTexts, CompressionKindsShowTheirLimit)
{
    // The same value 175.5 is passed with each kind, so a fixed limit that let it through would
    // show. Kinds 10 and -1, just outside 0 to 9, give an empty text.
    const struct {
        LONG kind;
        const char* text;
    } cases[] = {{0, "180 - 60*alfa"}, {1, "120"},   {2, "210 - 60*alfa"}, {3, "220 - 40*alfa"},
                 {4, "220"},           {5, "180 - 60*alfa"}, {6, "210 - 60*alfa"}, {7, "200"},
                 {8, "150"},           {9, "175.5"}, {10, ""},             {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(steelru::CompressionLimitText({c.kind, 175.5}), c.text) << c.kind;
}

// SNiP table 20* by kind under dynamic and static loads; kind 1 under dynamic loads is 350, the
// limit the check compares with; 7 is the user's value.
TEST(LimitSlendTexts, TensionKindsShowTheirLimitUnderTheirLoads)
{
    // Kinds 4 to 6 have a limit under dynamic loads only. Their empty static text is the case in
    // which the dialog hides their buttons. Kinds 8 and -3 lie outside 0 to 7 and are empty under
    // both loads.
    const struct {
        LONG kind;
        const char* dynamicLoads;
        const char* staticLoads;
    } cases[] = {{0, "250", "400"}, {1, "350", "400"}, {2, "300", "300"}, {3, "400", "400"},
                 {4, "250", ""},    {5, "350", ""},    {6, "150", ""},    {7, "320", "320"},
                 {8, "", ""},       {-3, "", ""}};
    for (const auto& c : cases) {
        // The second field is the load flag, 1 for dynamic and 0 for static. The third is the
        // user's value, which shows for kind 7 alone.
        EXPECT_EQ(steelru::TensionLimitText({c.kind, 1, 320.0}), c.dynamicLoads) << c.kind;
        EXPECT_EQ(steelru::TensionLimitText({c.kind, 0, 320.0}), c.staticLoads) << c.kind;
    }
}

constexpr int kTabs = LSLDLG_LimitSlendDlg::kTabs;
// Compression buttons are numbered in order of kind, so kind k is this id plus k: kind 8 is 1028,
// and the user's kind 9 is 1029.
constexpr int kCompressionFirst = 1020;
constexpr int kCompressionUser = 1029;
constexpr int kCompressionValue = 1035;
// Tension ids don't follow the kinds (kind 0 is 1033, kind 1 is 1036), so a button can't be
// reached by adding the kind to this one.
constexpr int kTensionFirst = 1033;
constexpr int kTensionKind1 = 1036;
// Index i is the button of kind 4 + i: [1] is kind 5 and [2] is kind 6.
constexpr int kTensionKinds4to6[] = {1048, 1050, 1039};
constexpr int kTensionUser = 1040;
constexpr int kTensionValue = 1030;
constexpr int kDynamic = 1053;
constexpr int kStatic = 1054;

// Each test passes its settings and a script to Run, checks the controls inside the script while
// the dialog is open, and checks the stored values after it has ended.
class LimitSlendDialog : public DialogTest {
protected:
    // The page drivers of the dialog the user sees: 0 compression, 1 tension.
    static DialogDriver PageOf(const DialogDriver& dialog, int index)
    {
        // A page is recognised by its own value field, not by its place among the child windows.
        // This holds only while neither field's id is also used on the other page.
        return PageWith(dialog, index == 0 ? kCompressionValue : kTensionValue);
    }

    // Returns the dialog's answer, IDOK or IDCANCEL. The settings may be null; the result is then
    // found in working_ alone.
    int Run(LimitSlendSettings* settings, const UserActions& actions)
    {
        LSLDLG_LimitSlendDlg dialog(nullptr, &context_, settings);
        const int result = Play([&] { return dialog.Run(1); }, actions);
        // Copied here because the dialog is gone once Run returns.
        working_ = dialog.Working();
        return result;
    }

    LimitSlendSettings working_;
};

TEST_F(LimitSlendDialog, WithoutSettingsItStartsFromTheDefaultsOnTheCompressionTab)
{
    EXPECT_EQ(Run(nullptr,
                  [](DialogDriver& d) {
                      EXPECT_EQ(d.Caption(), "Limit slenderness - SNiP II-23-81");
                      // Both pages exist as soon as the dialog opens, so the tension page can be
                      // read before its tab is ever selected; only visibility tells them apart.
                      const DialogDriver compression = PageOf(d, 0);
                      const DialogDriver tension = PageOf(d, 1);
                      EXPECT_TRUE(platform::ui::driver::Visible(compression.Dialog()));
                      EXPECT_FALSE(platform::ui::driver::Visible(tension.Dialog()));
                      EXPECT_EQ(compression.CheckState(kCompressionFirst), 1);
                      // The value field shows the user's value, 200 at the start, even though kind
                      // 0 is the one chosen.
                      EXPECT_EQ(compression.Text(kCompressionValue), "200");
                      EXPECT_EQ(compression.Text(kCompressionFirst + 1), "120");
                      EXPECT_EQ(compression.Text(kCompressionFirst + 8), "150");
                      EXPECT_EQ(tension.CheckState(kTensionFirst), 1);
                      EXPECT_EQ(tension.CheckState(kDynamic), 1);
                      EXPECT_EQ(tension.Text(kTensionValue), "250");
                      // Kind 1 reads 350 here because dynamic loads are checked; under static
                      // loads it would read 400.
                      EXPECT_EQ(tension.Text(kTensionKind1), "350");
                      EXPECT_TRUE(d.Ok());
                  }),
              IDOK);
    // With no settings to write to, the dialog's own copy is what shows the values OK accepted.
    EXPECT_EQ(working_.compression.kind, 0);
    EXPECT_DOUBLE_EQ(working_.compression.value, 200.0);
    EXPECT_EQ(working_.tension.kind, 0);
    EXPECT_EQ(working_.tension.dynamicLoads, 1);
    EXPECT_DOUBLE_EQ(working_.tension.value, 250.0);
}

TEST_F(LimitSlendDialog, TabsShowTheirPage)
{
    Run(nullptr, [](DialogDriver& d) {
        // Going there and back checks that each change both shows one page and hides the other.
        EXPECT_TRUE(d.SelectTab(kTabs, 1));
        EXPECT_FALSE(platform::ui::driver::Visible(PageOf(d, 0).Dialog()));
        EXPECT_TRUE(platform::ui::driver::Visible(PageOf(d, 1).Dialog()));
        EXPECT_TRUE(d.SelectTab(kTabs, 0));
        EXPECT_TRUE(platform::ui::driver::Visible(PageOf(d, 0).Dialog()));
        EXPECT_FALSE(platform::ui::driver::Visible(PageOf(d, 1).Dialog()));
        EXPECT_TRUE(d.Cancel());
    });
}

// Static loads have no limit for kinds 4 to 6: their buttons hide and a chosen one falls back to
// kind 0; dynamic loads show them again and leave the kind.
TEST_F(LimitSlendDialog, StaticLoadsHideTheKindsWithoutLimit)
{
    // Untouched settings start with dynamic loads, so kind 5 is a valid choice when the dialog
    // opens.
    LimitSlendSettings settings;
    settings.tension.kind = 5;
    EXPECT_EQ(Run(&settings,
                  [](DialogDriver& d) {
                      EXPECT_TRUE(d.SelectTab(kTabs, 1));
                      const DialogDriver tension = PageOf(d, 1);
                      // Confirms that kind 5 was really chosen, otherwise the fall back to kind 0
                      // below would prove nothing.
                      EXPECT_EQ(tension.CheckState(kTensionKinds4to6[1]), 1);
                      EXPECT_TRUE(tension.ClickRadio(kStatic));
                      for (int id : kTensionKinds4to6) EXPECT_FALSE(tension.Visible(id)) << id;
                      EXPECT_EQ(tension.CheckState(kTensionFirst), 1);
                      EXPECT_EQ(tension.Text(kTensionFirst), "400");
                      EXPECT_EQ(tension.Text(kTensionKind1), "400");
                      EXPECT_TRUE(tension.ClickRadio(kDynamic));
                      for (int id : kTensionKinds4to6) EXPECT_TRUE(tension.Visible(id)) << id;
                      // The earlier kind 5 is not restored when its button comes back; kind 0
                      // stays chosen and only its limit changes, from 400 to 250.
                      EXPECT_EQ(tension.CheckState(kTensionFirst), 1);
                      EXPECT_EQ(tension.Text(kTensionFirst), "250");
                      // Ends on static loads so that the stored flag, 0, differs from the 1 it
                      // started with.
                      EXPECT_TRUE(tension.ClickRadio(kStatic));
                      EXPECT_TRUE(d.Ok());
                  }),
              IDOK);
    EXPECT_EQ(settings.tension.kind, 0);
    EXPECT_EQ(settings.tension.dynamicLoads, 0);
}

// Stored under static loads, a kind without limit there opens as kind 0.
TEST_F(LimitSlendDialog, StoredStaticKindWithoutLimitOpensAsKindZero)
{
    LimitSlendSettings settings;
    // Kind 6 with load flag 0 is a pair that can't be chosen in the dialog itself, since its
    // button is hidden under static loads.
    settings.tension = {6, 0, 250.0};
    EXPECT_EQ(Run(&settings,
                  [](DialogDriver& d) {
                      EXPECT_TRUE(d.SelectTab(kTabs, 1));
                      const DialogDriver tension = PageOf(d, 1);
                      EXPECT_EQ(tension.CheckState(kStatic), 1);
                      EXPECT_EQ(tension.CheckState(kTensionFirst), 1);
                      EXPECT_EQ(tension.CheckState(kTensionKinds4to6[2]), 0);
                      EXPECT_FALSE(tension.Visible(kTensionKinds4to6[2]));
                      EXPECT_TRUE(d.Ok());
                  }),
              IDOK);
    // OK without any click still replaces the stored kind 6 with the kind 0 that was shown.
    EXPECT_EQ(settings.tension.kind, 0);
    EXPECT_EQ(settings.tension.dynamicLoads, 0);
}

// Clicking into a user value chooses the user's kind before anything is typed; OK takes both
// pages' values.
TEST_F(LimitSlendDialog, ClickingIntoAUserValueChoosesTheUsersKind)
{
    LimitSlendSettings settings;
    EXPECT_EQ(Run(&settings,
                  [](DialogDriver& d) {
                      const DialogDriver compression = PageOf(d, 0);
                      // Focus comes before Type and is checked on its own, so the change of kind
                      // can't be credited to the typing.
                      EXPECT_TRUE(compression.Focus(kCompressionValue));
                      EXPECT_EQ(compression.CheckState(kCompressionUser), 1);
                      EXPECT_EQ(compression.CheckState(kCompressionFirst), 0);
                      EXPECT_TRUE(compression.Type(kCompressionValue, "165"));
                      // OK is pressed from the other tab, so the 165 typed here must survive the
                      // compression page being hidden.
                      EXPECT_TRUE(d.SelectTab(kTabs, 1));
                      const DialogDriver tension = PageOf(d, 1);
                      EXPECT_TRUE(tension.Focus(kTensionValue));
                      EXPECT_EQ(tension.CheckState(kTensionUser), 1);
                      EXPECT_TRUE(tension.Type(kTensionValue, "320"));
                      EXPECT_TRUE(d.Ok());
                  }),
              IDOK);
    // The kinds stored are 9 for compression and 7 for tension, since each table numbers its
    // user's kind after its own fixed ones.
    EXPECT_EQ(settings.compression.kind, 9);
    EXPECT_DOUBLE_EQ(settings.compression.value, 165.0);
    EXPECT_EQ(settings.tension.kind, 7);
    EXPECT_EQ(settings.tension.dynamicLoads, 1);
    EXPECT_DOUBLE_EQ(settings.tension.value, 320.0);
}

TEST_F(LimitSlendDialog, CancelLeavesTheSettingsAsTheyWere)
{
    LimitSlendSettings settings;
    // Every stored field differs from its default (kind 0, 200; kind 0, dynamic 1, 250), so a
    // reset to the defaults would be noticed as well as a leaked edit.
    settings.compression = {3, 190.0};
    settings.tension = {2, 0, 280.0};
    EXPECT_EQ(Run(&settings,
                  [](DialogDriver& d) {
                      const DialogDriver compression = PageOf(d, 0);
                      // Both pages are edited before Cancel, which shows that neither writes to
                      // the caller's settings while the dialog is open.
                      EXPECT_TRUE(compression.ClickRadio(kCompressionFirst + 6));
                      EXPECT_TRUE(compression.Type(kCompressionValue, "140"));
                      EXPECT_TRUE(d.SelectTab(kTabs, 1));
                      EXPECT_TRUE(PageOf(d, 1).ClickRadio(kDynamic));
                      EXPECT_TRUE(d.Cancel());
                  }),
              IDCANCEL);
    EXPECT_EQ(settings.compression.kind, 3);
    EXPECT_DOUBLE_EQ(settings.compression.value, 190.0);
    EXPECT_EQ(settings.tension.kind, 2);
    EXPECT_EQ(settings.tension.dynamicLoads, 0);
    EXPECT_DOUBLE_EQ(settings.tension.value, 280.0);
}

}  // namespace
}  // namespace steelru_test

// A module's own detailed checks and dialog pages: the test variant's table of pages makes the
// dialog's tabs (the notch at tab 0, compression at tab 1, no openings), and its factory the
// holder's checks (the notch alone).
#include <string>

#include "common/timberfw/drw_compression.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/testing/variant_module/variant_detail.h"
#include "common/timberfw/tests/drw_dialog_fixture.h"
#include "platform/ui/control_messages.h"

namespace timberfwtest {
namespace {

using timberfw::DRW_Main;
using timberfw_variant::kVariantCompressionTab;
using timberfw_variant::kVariantNotchTab;

// The text of tab index of the dialog's tab control.
std::string TabText(DRW_Main& dialog, int index)
{
    char text[64] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    dialog.GetDlgItem(drw::kTabs)->SendMessage(TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

TEST_F(DetailDialogTest, TheModulesTableOfPagesMakesTheTabs)
{
    Holder().SetDetailDialogRunner([](timberfw::EC5_Results& holder, IQDsnMembRes* owner, LONG) {
        DRW_Main dialog(holder.Context(), &holder.DetailInput(), nullptr, timberfw_variant::VariantDetailPages());
        dialog.Run(owner, &holder.DetailChecks());
    });
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_EQ(dialog.GetDlgItem(drw::kTabs)->SendMessage(TCM_GETITEMCOUNT), 2);
        EXPECT_EQ(TabText(dialog, kVariantNotchTab), "Notch");
        EXPECT_EQ(TabText(dialog, kVariantCompressionTab), "Compression perpendicular to grain");
        EXPECT_NE(dynamic_cast<timberfw::DRW_Cut*>(dialog.Page(kVariantNotchTab)), nullptr);
        EXPECT_NE(dynamic_cast<timberfw::DRW_Compression*>(dialog.Page(kVariantCompressionTab)), nullptr);
        EXPECT_EQ(dialog.Page(2), nullptr);
        EXPECT_EQ(dialog.Page(-1), nullptr);
        Close(dialog);
    }));
}

// woodeu's three tabs, for comparison: compression, openings, notch.
TEST_F(DetailDialogTest, WoodeusTableOfPagesMakesThreeTabs)
{
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_EQ(dialog.GetDlgItem(drw::kTabs)->SendMessage(TCM_GETITEMCOUNT), 3);
        EXPECT_EQ(TabText(dialog, kCompressionTab), "Compression perpendicular to grain");
        EXPECT_EQ(TabText(dialog, kOpeningsTab), "Openings");
        EXPECT_EQ(TabText(dialog, kNotchTab), "Notch");
        Close(dialog);
    }));
}

// Every check is switched on; the variant's checks make the notch's alone (|Vz| 30 kN at the
// start), woodeu's all three.
TEST_F(DetailDialogTest, TheModulesFactoryMakesTheHoldersChecks)
{
    timberfw::EC5_Results variant(timberfw_variant::MakeVariantDetailChecks);
    const timberfw::EC5_Context& context = Holder().Context();
    variant.Init(context.HostData(), context.Record(), context.Definition(), context.Holder());
    GiveValidInput();
    variant.DetailInput() = Input();
    for (timberfw::EC5_Results* holder : {&variant, &Holder()}) holder->DetailChecks().DetailChecks_Run();
    EXPECT_NE(dynamic_cast<timberfw_variant::VariantDetailChecks*>(&variant.DetailChecks()), nullptr);
    EXPECT_DOUBLE_EQ(variant.DetailChecks().NotchResult().V, 30000.0);
    EXPECT_EQ(variant.DetailChecks().TransCompResult().F, 0.0);
    EXPECT_TRUE(variant.DetailChecks().OpeningResults().empty());
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().TransCompResult().F, 3600.0);
    EXPECT_EQ(Holder().DetailChecks().OpeningResults().size(), 1u);
}

}  // namespace
}  // namespace timberfwtest

// woodpol's detailed-check dialog as the host opens it from a member's results (slot 28, kind 2):
// a 6 m member of 0.12 x 0.4 m whose shear force runs from 10 kN to -10 kN, the host's unit
// system 1 (m, mm, kN, kNm). A scripted user plays the tab dialog and its four pages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_object_test.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/calc/pn_result_stream.h"
#include "modules/woodpol/detail/tests/pn_detail_host.h"
#include "modules/woodpol/dialogs/dtrdlg_detailed_dlg.h"
#include "modules/woodpol/dialogs/dtrdlg_ids.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"
#include "platform/ui/gdi.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace woodpol_test {
namespace {

namespace dtr = woodpol::dtrdlg;
using woodpol::DTRDLG_DetailedDlg;
using woodpol::DTR_Data;
using Dialog = DTRDLG_DetailedDlg;

// Every check on, every value valid for the member (see the detailed checks' validation).
DTR_Data ValidPnInput()
{
    DTR_Data d;
    d.TransComp = {.Angle = 0.0, .Dista = 1.0, .LengthL = 0.1, .LengthL1 = 0.5, .Load = 10.0e3, .Enabled = 1};
    d.Cuts = {.CutType = 0, .Case = 1, .La = 0.1, .Lb = 0.2, .He = 0.3, .Enabled = 1};
    d.Curves = {.Type = 2, .Mapd = 50.0e3, .Alfa = 5.0, .Rin = 10.0, .Hap = 0.6, .T = 0.03, .VolumeRatio = 0.5,
                .Enabled = 1};
    d.Openings = {.PositionMode = 0, .Positions = {0.5}, .Sizes = {0.1}, .MemberLength = 6.0, .Enabled = 1};
    return d;
}

// The bitmap a page's picture control shows; 0 for none.
int ShownBitmap(const DialogDriver& page, int control)
{
    const auto shown = HBITMAP(static_cast<std::uint32_t>(::SendMessage(page.Item(control), STM_GETIMAGE, IMAGE_BITMAP, 0)));
    const auto image = platform::ui::BitmapResource(shown);
    return image ? image->id : 0;
}

class PnDetailedDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Loaded());
        host_.Rectangle(0.12, 0.4);
        host_.Data().Openings.MemberLength = 6.0;
        platform::ui::ClearUiRecords();
    }

    // Runs the dialog as the results run it for slot 28, kind 2; true when it ran.
    bool Run(const std::function<void(Dialog&)>& user)
    {
        const platform::ui::ScopedScriptedUser scripted([&](CDialog& dialog) { user(dynamic_cast<Dialog&>(dialog)); });
        return host_.tables.RunDetailedDialog(HWND());
    }
    // The page of a tab, selected as the user would.
    static DialogDriver Page(Dialog& dialog, int tab)
    {
        EXPECT_TRUE(DialogDriver(dialog).SelectTab(dtr::kTabs, tab));
        return DialogDriver(*dialog.Page(tab));
    }
    static void Press(Dialog& dialog, int button) { EXPECT_TRUE(DialogDriver(dialog).Press(button)); }
    std::vector<std::string> Notifications() { return host_.Site().Log().ArgsOf(host::ClientSite::SlotTakeResults); }

    woodpol_detail_test::PnDetailHost host_;
};

TEST_F(PnDetailedDialog, TheTabsAndTheCalculateButton)
{
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver d(dialog);
        EXPECT_EQ(d.Caption(), "Detailed checks - PN-B-03150");
        // Every check off.
        EXPECT_FALSE(d.Enabled(dtr::kCalculate));
        for (int tab = 0; tab < Dialog::kPageCount; ++tab) ASSERT_NE(dialog.Page(tab), nullptr) << tab;
        const int shown[] = {dtr::kCheckOn, dtr::kCheckOn, dtr::kCurvesCheck, dtr::kCheckOn};
        const int onlyOn[] = {dtr::kDistaEdit, dtr::kLaEdit, dtr::kMapdEdit, dtr::kPositionsEdit};
        for (int tab = 0; tab < Dialog::kPageCount; ++tab) {
            const DialogDriver page = Page(dialog, tab);
            for (int other = 0; other < Dialog::kPageCount; ++other)
                EXPECT_EQ(DialogDriver(*dialog.Page(other)).Visible(shown[other]), other == tab) << tab << other;
            EXPECT_FALSE(page.Enabled(onlyOn[tab])) << tab;
            // Switching the page's check on enables its inputs and the calculate button.
            EXPECT_TRUE(page.Press(shown[tab])) << tab;
            EXPECT_TRUE(page.Enabled(onlyOn[tab])) << tab;
            EXPECT_TRUE(d.Enabled(dtr::kCalculate)) << tab;
            EXPECT_TRUE(page.Press(shown[tab])) << tab;
            EXPECT_FALSE(d.Enabled(dtr::kCalculate)) << tab;
        }
        Press(dialog, dtr::kClose);
    }));
}

}  // namespace
}  // namespace woodpol_test

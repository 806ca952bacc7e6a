// woodpol's detailed-check dialog as the host opens it from a member's results (slot 28, kind 2):
// a 6 m member of 0.12 x 0.4 m whose shear force runs from 10 kN to -10 kN, the host's unit
// system 1 (m, mm, kN, kNm). A scripted user plays the tab dialog and its four pages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/testing/member_results_object_test.h"
#include "common/moduleui/testing/refused_numbers.h"
#include "platform/com/comobject.h"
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

// Every check on, every value valid for the member.
DTR_Data ValidPnInput() { return woodpol_detail_test::PnValidDetailInput(); }

// The bitmap a page's picture control shows; 0 for none.
int ShownBitmap(const DialogDriver& page, int control)
{
    const auto shown = HBITMAP(static_cast<std::uint32_t>(::SendMessage(page.Item(control), STM_GETIMAGE, IMAGE_BITMAP, 0)));
    const auto image = platform::ui::BitmapResource(shown);
    return image ? image->id : 0;
}

// A woodpol member-results object of its own, standing for the one that runs the dialog.
class PnOwnerRes : public codefw::CoNormMembRes {
public:
    HRESULT FinalConstruct()
    {
        static codefw::ModuleContext context;
        return Construct({&woodpol::CreateMemberResults, &context, "timbra", "woodpol", {}});
    }
};

class PnDetailedDialog : public ::testing::Test {
protected:
    // The pages' pictures come from the module's own file.
    static void SetUpTestSuite()
    {
        moduleFile_ = LoadLibrary(moduletest::ModuleFileTest<PnServiceFile>::ModulePath().c_str());
    }
    static void TearDownTestSuite()
    {
        if (moduleFile_ != nullptr) FreeLibrary(moduleFile_);
        moduleFile_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(moduleFile_, nullptr);
        host_.Site().Log().StartLogging();
        ASSERT_TRUE(host_.Loaded());
        host_.Rectangle(0.12, 0.4);
        host_.Data().Openings.MemberLength = 6.0;
        // The member-results object the host is notified with.
        ASSERT_EQ(platform::ComObject<PnOwnerRes>::Create(nullptr, owner_.Out()), S_OK);
        host_.tables.SetOwner(owner_.Get());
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
    platform::ComPtr<IQDsnMembRes> owner_;
    static inline HMODULE moduleFile_ = nullptr;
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

namespace woodpol_test {
namespace {

struct ShownText {
    int tab;
    int control;
    const char* text;
};

// SI units: lengths in m, section dimensions in mm, forces in kN, moments in kNm.
TEST_F(PnDetailedDialog, WhatEachPageShowsForTheInput)
{
    host_.Data() = ValidPnInput();
    host_.Data().Cuts.CutType = 1;
    const ShownText shown[] = {
        {Dialog::kCompressionTab, dtr::kDistaEdit, "1"},        {Dialog::kCompressionTab, dtr::kDistaLabel, "m"},
        {Dialog::kCompressionTab, dtr::kLengthLEdit, "0.1"},    {Dialog::kCompressionTab, dtr::kLengthL1Edit, "0.5"},
        {Dialog::kCompressionTab, dtr::kLoadEdit, "10"},        {Dialog::kCompressionTab, dtr::kLoadLabel, "kN"},
        {Dialog::kCutTab, dtr::kLaEdit, "0.1"},                 {Dialog::kCutTab, dtr::kLbEdit, "0.2"},
        {Dialog::kCutTab, dtr::kHeEdit, "300"},                 {Dialog::kCutTab, dtr::kHeLabel, "mm"},
        {Dialog::kCurvesTab, dtr::kTypeList, "Curved beam"},    {Dialog::kCurvesTab, dtr::kMapdEdit, "50"},
        {Dialog::kCurvesTab, dtr::kMapdLabel, "kNm"},           {Dialog::kCurvesTab, dtr::kAlfaEdit, "5"},
        {Dialog::kCurvesTab, dtr::kRinEdit, "10"},              {Dialog::kCurvesTab, dtr::kRinLabel, "m"},
        {Dialog::kCurvesTab, dtr::kHapEdit, "600"},             {Dialog::kCurvesTab, dtr::kTEdit, "30"},
        {Dialog::kCurvesTab, dtr::kTLabel, "mm"},               {Dialog::kCurvesTab, dtr::kVolumeRatioEdit, "0.5"},
        {Dialog::kSlotTab, dtr::kPositionsEdit, "0.5"},         {Dialog::kSlotTab, dtr::kPositionsLabel, "* L"},
        {Dialog::kSlotTab, dtr::kSizesEdit, "100"},             {Dialog::kSlotTab, dtr::kSizesLabel, "mm"},
        {Dialog::kSlotTab, dtr::kMemberLengthEdit, "6"},        {Dialog::kSlotTab, dtr::kMemberLengthLabel, "m"},
    };
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        EXPECT_TRUE(DialogDriver(dialog).Enabled(dtr::kCalculate));
        for (const ShownText& s : shown) EXPECT_EQ(Page(dialog, s.tab).Text(s.control), s.text) << s.control;
        const DialogDriver cut = Page(dialog, Dialog::kCutTab);
        EXPECT_EQ(cut.CheckState(dtr::kCutTypeCheck), BST_CHECKED);
        EXPECT_EQ(cut.CheckState(dtr::kSlopedRadio), BST_CHECKED);
        EXPECT_TRUE(cut.Enabled(dtr::kLbEdit));
        // A curved beam has no apex angle.
        const DialogDriver curves = Page(dialog, Dialog::kCurvesTab);
        EXPECT_FALSE(curves.Enabled(dtr::kAlfaEdit));
        EXPECT_TRUE(curves.Enabled(dtr::kRinEdit));
        const DialogDriver slot = Page(dialog, Dialog::kSlotTab);
        EXPECT_EQ(slot.CheckState(dtr::kRelativeRadio), BST_CHECKED);
        EXPECT_FALSE(slot.Enabled(dtr::kMemberLengthEdit));
        EXPECT_EQ(ShownBitmap(Page(dialog, Dialog::kCompressionTab), dtr::kCompressionPicture), 11175);
        EXPECT_EQ(ShownBitmap(cut, dtr::kCutPicture), 11197);
        EXPECT_EQ(ShownBitmap(curves, dtr::kCurvesPicture), 11199);
        EXPECT_EQ(ShownBitmap(slot, dtr::kSlotPicture), 11177);
        Press(dialog, dtr::kClose);
    }));
}

struct InvalidCase {
    int code;
    void (*change)(DTR_Data&);
};

// Each case spoils one value of the valid input (L = 6 m, h = 0.4 m); the dialog shows the
// code's text, writes nothing, calculates nothing and does not notify the host.
TEST_F(PnDetailedDialog, EachValidationCodeShowsItsMessage)
{
    const InvalidCase cases[] = {
        {1, [](DTR_Data& d) { d.TransComp.LengthL = 0.0; }},
        {2, [](DTR_Data& d) { d.TransComp.LengthL = 6.0; }},
        {3, [](DTR_Data& d) { d.TransComp.LengthL1 = 0.0; }},
        {4, [](DTR_Data& d) { d.TransComp.LengthL1 = 5.9; }},  // 6 - 0.1 = 5.9 is not above l1
        {5, [](DTR_Data& d) { d.TransComp.Dista = 0.0; }},
        // 6 - 1 - 2 = 3 is not above a = 3.
        {6, [](DTR_Data& d) { d.TransComp = {.Dista = 3.0, .LengthL = 1.0, .LengthL1 = 2.0, .Enabled = 1}; }},
        {7, [](DTR_Data& d) { d.Openings.Positions.clear(); }},
        {8, [](DTR_Data& d) { d.Openings.Positions = {0.2, 0.5, 0.8}; d.Openings.Sizes = {0.1, 0.1}; }},
        // x = 0.01 * 6 = 0.06 m; 0.06 - 0.15 / 2 < 0.
        {9, [](DTR_Data& d) { d.Openings.Positions = {0.01}; d.Openings.Sizes = {0.15}; }},
        {10, [](DTR_Data& d) { d.Openings.Sizes = {0.4}; }},  // not smaller than h = 0.4 m
        {11, [](DTR_Data& d) { d.Cuts.He = 0.0; }},
        {12, [](DTR_Data& d) { d.Cuts.He = 0.4; }},
        {13, [](DTR_Data& d) { d.Cuts.La = 0.0; }},
        {14, [](DTR_Data& d) { d.Cuts.La = 6.0; }},
        {15, [](DTR_Data& d) { d.Cuts.Lb = 0.0; }},
        {16, [](DTR_Data& d) { d.Cuts.Lb = 6.0; }},
        {17, [](DTR_Data& d) { d.Curves.Type = 1; d.Curves.Alfa = 0.0; }},
        {19, [](DTR_Data& d) { d.Curves.Rin = 0.0; }},
        {20, [](DTR_Data& d) { d.Curves.Hap = 0.0; }},
        {21, [](DTR_Data& d) { d.Curves.T = 0.0; }},
        {22, [](DTR_Data& d) { d.Curves.Hap = 0.02; }},  // below t = 0.03 m
        {23, [](DTR_Data& d) { d.Curves.VolumeRatio = 0.0; }},
    };
    for (const InvalidCase& c : cases) {
        DTR_Data input = ValidPnInput();
        c.change(input);
        host_.Data() = input;
        platform::ui::ClearUiRecords();
        EXPECT_TRUE(Run([&](Dialog& dialog) {
            Press(dialog, dtr::kCalculate);
            Press(dialog, dtr::kClose);
        })) << c.code;
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.code;
        EXPECT_EQ(boxes[0].text, host_.String(24607 + c.code)) << c.code;
        EXPECT_FALSE(boxes[0].text.empty()) << c.code;
        EXPECT_EQ(boxes[0].caption, "PN-B-03150");
        EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(host_.Data(), input) << c.code;
        EXPECT_TRUE(Notifications().empty()) << c.code;
    }
    EXPECT_EQ(host_.String(24613),
              "Compression perpendicular to the grain: the distance a from the member end must be shorter than the "
              "member less the lengths l and l1.");
}

}  // namespace
}  // namespace woodpol_test

namespace woodpol_test {
namespace {

// Calculate writes the valid copy, runs the checks and hands the results object to the host with
// code 1; the dialog stays open. An invalid calculation before it writes nothing.
TEST_F(PnDetailedDialog, CalculateWritesRunsAndNotifies)
{
    host_.Data().TransComp = {.Dista = 1.0, .LengthL = 0.1, .LengthL1 = 0.5, .Load = 10.0e3, .Enabled = 1};
    const DTR_Data before = host_.Data();
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kCompressionTab);
        ASSERT_TRUE(page.Type(dtr::kLengthLEdit, "0"));
        Press(dialog, dtr::kCalculate);
        EXPECT_EQ(host_.Data(), before);
        EXPECT_TRUE(Notifications().empty());
        ASSERT_TRUE(page.Type(dtr::kLengthLEdit, "0.2"));
        Press(dialog, dtr::kCalculate);
        EXPECT_EQ(host_.Data().TransComp.LengthL, 0.2);
        EXPECT_EQ(host_.Detail().Outcome().TcLengthL, 0.2);
        EXPECT_EQ(Notifications(), std::vector<std::string>{"1"});
        EXPECT_NE(host_.Site().TakenResults(), nullptr);
        // Still open: a second calculation notifies again.
        Press(dialog, dtr::kCalculate);
        EXPECT_EQ(Notifications(), (std::vector<std::string>{"1", "1"}));
        Press(dialog, dtr::kClose);
    }));
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
    EXPECT_EQ(host_.Data().TransComp.LengthL, 0.2);
}

TEST_F(PnDetailedDialog, AHostThatRefusesTheNotificationIsIgnored)
{
    host_.Data().TransComp = {.Dista = 1.0, .LengthL = 0.1, .LengthL1 = 0.5, .Load = 10.0e3, .Enabled = 1};
    host_.Site().Log().FailCall(host::ClientSite::SlotTakeResults, 0, E_FAIL);
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        ASSERT_TRUE(Page(dialog, Dialog::kCompressionTab).Type(dtr::kDistaEdit, "1.5"));
        Press(dialog, dtr::kCalculate);
        EXPECT_EQ(host_.Data().TransComp.Dista, 1.5);
        EXPECT_EQ(host_.Detail().Outcome().TcDista, 1.5);
        ASSERT_TRUE(Page(dialog, Dialog::kCompressionTab).Type(dtr::kDistaEdit, "2"));
        Press(dialog, dtr::kCalculate);
        EXPECT_EQ(host_.Data().TransComp.Dista, 2.0);
        Press(dialog, dtr::kClose);
    }));
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

// The store button writes the pages unvalidated and closes; nothing is calculated or notified.
// Closing (the close button or Escape) writes nothing.
TEST_F(PnDetailedDialog, StoreWritesAndCloseDoesNot)
{
    host_.Data() = ValidPnInput();
    const DTR_Data before = host_.Data();
    for (const bool escape : {false, true}) {
        EXPECT_TRUE(Run([&](Dialog& dialog) {
            const DialogDriver page = Page(dialog, Dialog::kCompressionTab);
            ASSERT_TRUE(page.Type(dtr::kDistaEdit, "2"));
            if (escape) {
                EXPECT_TRUE(page.Focus(dtr::kDistaEdit));
                EXPECT_TRUE(platform::ui::driver::SendKey(VK_ESCAPE));
            } else {
                Press(dialog, dtr::kClose);
            }
        }));
        EXPECT_EQ(host_.Data(), before) << escape;
    }
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kCompressionTab);
        ASSERT_TRUE(page.Type(dtr::kDistaEdit, "2"));
        ASSERT_TRUE(page.Type(dtr::kLengthLEdit, "0"));  // code 1, not validated
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().TransComp.Dista, 2.0);
    EXPECT_EQ(host_.Data().TransComp.LengthL, 0.0);
    EXPECT_EQ(host_.Data().Openings, before.Openings);
    EXPECT_EQ(host_.Detail().Outcome().TcDista, 0.0);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    EXPECT_TRUE(Notifications().empty());
}

// All checks off: calculate is disabled and the store button still writes.
TEST_F(PnDetailedDialog, AllChecksOffStillStore)
{
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kCompressionTab);
        EXPECT_TRUE(page.Press(dtr::kCheckOn));
        ASSERT_TRUE(page.Type(dtr::kLoadEdit, "12.5"));  // kN
        EXPECT_TRUE(page.Press(dtr::kCheckOn));
        EXPECT_FALSE(DialogDriver(dialog).Enabled(dtr::kCalculate));
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().TransComp.Load, 12.5e3);
    EXPECT_EQ(host_.Data().TransComp.Enabled, 0);
}

// A value that is no finite number is refused with the framework's message: nothing is stored,
// the dialog stays open and the page keeps its copy.
TEST_F(PnDetailedDialog, AValueThatIsNoNumberIsRefused)
{
    host_.Data() = ValidPnInput();
    const DTR_Data before = host_.Data();
    const struct {
        int tab;
        int edit;
        const char* text;
    } refused[] = {
        {Dialog::kCompressionTab, dtr::kDistaEdit, "abc"},
        {Dialog::kCutTab, dtr::kHeEdit, "inf"},
        {Dialog::kSlotTab, dtr::kPositionsEdit, "0.5 1e999"},
        {Dialog::kSlotTab, dtr::kSizesEdit, "nan"},
    };
    for (const auto& r : refused) {
        platform::ui::ClearUiRecords();
        EXPECT_TRUE(Run([&](Dialog& dialog) {
            ASSERT_TRUE(Page(dialog, r.tab).Type(r.edit, r.text));
            Press(dialog, dtr::kStore);
            Press(dialog, dtr::kCalculate);
            EXPECT_EQ(host_.Data(), before) << r.text;
            Press(dialog, dtr::kClose);
        })) << r.text;
        EXPECT_EQ(platform::ui::MessageBoxes().size(), 2u) << r.text;
        EXPECT_EQ(host_.Data(), before) << r.text;
        EXPECT_TRUE(Notifications().empty()) << r.text;
    }
}

// A square notch shows Lb disabled even with the check on; the sloped case enables it.
TEST_F(PnDetailedDialog, TheNotchCaseEnablesTheSlope)
{
    host_.Data().Cuts = {.CutType = 0, .Case = 0, .La = 0.1, .Lb = 0.0, .He = 0.3, .Enabled = 1};
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kCutTab);
        EXPECT_EQ(page.CheckState(dtr::kSquareRadio), BST_CHECKED);
        EXPECT_FALSE(page.Enabled(dtr::kLbEdit));
        EXPECT_FALSE(page.Enabled(dtr::kLbLabel));
        EXPECT_EQ(ShownBitmap(page, dtr::kCutPicture), 11176);
        EXPECT_TRUE(page.ClickRadio(dtr::kSlopedRadio));
        EXPECT_TRUE(page.Enabled(dtr::kLbEdit));
        EXPECT_TRUE(page.Enabled(dtr::kLbLabel));
        EXPECT_TRUE(page.ClickRadio(dtr::kSquareRadio));
        EXPECT_FALSE(page.Enabled(dtr::kLbEdit));
        EXPECT_TRUE(page.ClickRadio(dtr::kSlopedRadio));
        ASSERT_TRUE(page.Type(dtr::kLbEdit, "0.25"));
        EXPECT_TRUE(page.Press(dtr::kCutTypeCheck));
        EXPECT_EQ(ShownBitmap(page, dtr::kCutPicture), 11197);
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().Cuts.Case, 1);
    EXPECT_EQ(host_.Data().Cuts.CutType, 1);
    EXPECT_EQ(host_.Data().Cuts.Lb, 0.25);
    EXPECT_EQ(host_.Data().Cuts.He, 0.3);
}

// The stored kind selects its entry (the first for none); the list sets the picture and the
// inputs the kind has.
TEST_F(PnDetailedDialog, TheApexZoneKind)
{
    host_.Data().Curves = {.Type = 3, .Enabled = 1};
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kCurvesTab);
        EXPECT_EQ(page.ComboSelection(dtr::kTypeList), 2);
        EXPECT_EQ(page.Text(dtr::kTypeList), "Pitched cambered beam");
        EXPECT_EQ(ShownBitmap(page, dtr::kCurvesPicture), 11200);
        EXPECT_TRUE(page.Enabled(dtr::kAlfaEdit));
        EXPECT_TRUE(page.Enabled(dtr::kRinEdit));
        EXPECT_TRUE(page.SelectComboEntry(dtr::kTypeList, 0));
        EXPECT_EQ(ShownBitmap(page, dtr::kCurvesPicture), 11198);
        EXPECT_TRUE(page.Enabled(dtr::kAlfaEdit));
        EXPECT_FALSE(page.Enabled(dtr::kRinEdit));
        EXPECT_FALSE(page.Enabled(dtr::kTEdit));
        EXPECT_TRUE(page.SelectComboEntry(dtr::kTypeList, 1));
        EXPECT_EQ(ShownBitmap(page, dtr::kCurvesPicture), 11199);
        EXPECT_FALSE(page.Enabled(dtr::kAlfaEdit));
        EXPECT_TRUE(page.Enabled(dtr::kRinEdit));
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().Curves.Type, 2);
    host_.Data().Curves.Type = 0;
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kCurvesTab);
        EXPECT_EQ(page.ComboSelection(dtr::kTypeList), 0);
        EXPECT_EQ(ShownBitmap(page, dtr::kCurvesPicture), 11198);
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().Curves.Type, 1);
}

// A fraction of L shows as the host formats a number without unit: 1/3 with the host's six
// significant digits.
TEST_F(PnDetailedDialog, RelativePositionsShowAsTheHostFormatsThem)
{
    host_.Data().Openings = {.PositionMode = 0, .Positions = {1.0 / 3.0}, .Sizes = {0.1}, .MemberLength = 6.0, .Enabled = 1};
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        EXPECT_EQ(Page(dialog, Dialog::kSlotTab).Text(dtr::kPositionsEdit), "0.333333");
        Press(dialog, dtr::kClose);
    }));
}

// Relative positions with decimal commas and a double blank; absolute positions in the length
// unit (m); sizes in the section unit (mm). Switching the mode does not convert what is typed.
// The member length is shown, not read back: 6 1/3 m shows as "6.33333" and stays 6 1/3 m.
TEST_F(PnDetailedDialog, TheOpeningsLists)
{
    const double length = 6.0 + 1.0 / 3.0;
    host_.Data().Openings = {.PositionMode = 0, .Positions = {0.5}, .Sizes = {0.1}, .MemberLength = length, .Enabled = 1};
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kSlotTab);
        ASSERT_TRUE(page.Type(dtr::kPositionsEdit, "0,25  0,75"));
        ASSERT_TRUE(page.Type(dtr::kSizesEdit, "100 50"));
        EXPECT_EQ(page.Text(dtr::kMemberLengthEdit), "6.33333");
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().Openings.Positions, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(host_.Data().Openings.Sizes, (std::vector<double>{0.1, 0.05}));
    EXPECT_EQ(host_.Data().Openings.MemberLength, length);
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kSlotTab);
        EXPECT_EQ(page.Text(dtr::kPositionsEdit), "0.25 0.75");
        EXPECT_EQ(page.Text(dtr::kSizesEdit), "100 50");
        EXPECT_TRUE(page.ClickRadio(dtr::kAbsoluteRadio));
        EXPECT_EQ(page.Text(dtr::kPositionsLabel), "m");
        EXPECT_EQ(page.Text(dtr::kPositionsEdit), "0.25 0.75");
        ASSERT_TRUE(page.Type(dtr::kPositionsEdit, "1.5 3"));
        Press(dialog, dtr::kStore);
    }));
    EXPECT_EQ(host_.Data().Openings.PositionMode, 1);
    EXPECT_EQ(host_.Data().Openings.Positions, (std::vector<double>{1.5, 3.0}));
    EXPECT_EQ(host_.Data().Openings.MemberLength, length);
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        const DialogDriver page = Page(dialog, Dialog::kSlotTab);
        EXPECT_EQ(page.CheckState(dtr::kAbsoluteRadio), BST_CHECKED);
        EXPECT_EQ(page.Text(dtr::kPositionsLabel), "m");
        EXPECT_TRUE(page.ClickRadio(dtr::kRelativeRadio));
        EXPECT_EQ(page.Text(dtr::kPositionsLabel), "* L");
        Press(dialog, dtr::kClose);
    }));
}

// Every numeric edit of the four pages (a pitched cambered apex zone: every field of it open)
// refuses a text that is no number: Calculate and OK each show the framework's message and keep
// the dialog open; the results' input stays as it was and the host is not told.
TEST_F(PnDetailedDialog, EveryNumericEditRefusesWhatIsNoNumber)
{
    DTR_Data given = ValidPnInput();
    given.Curves.Type = 3;
    host_.Data() = given;
    const struct {
        int tab;
        int edit;
        bool list;  // an empty list is no entry, which the validation refuses
    } edits[] = {
        {Dialog::kCompressionTab, dtr::kDistaEdit, false}, {Dialog::kCompressionTab, dtr::kLengthLEdit, false},
        {Dialog::kCompressionTab, dtr::kLengthL1Edit, false}, {Dialog::kCompressionTab, dtr::kLoadEdit, false},
        {Dialog::kCutTab, dtr::kLaEdit, false},           {Dialog::kCutTab, dtr::kLbEdit, false},
        {Dialog::kCutTab, dtr::kHeEdit, false},           {Dialog::kCurvesTab, dtr::kMapdEdit, false},
        {Dialog::kCurvesTab, dtr::kAlfaEdit, false},      {Dialog::kCurvesTab, dtr::kRinEdit, false},
        {Dialog::kCurvesTab, dtr::kHapEdit, false},       {Dialog::kCurvesTab, dtr::kTEdit, false},
        {Dialog::kCurvesTab, dtr::kVolumeRatioEdit, false}, {Dialog::kSlotTab, dtr::kPositionsEdit, true},
        {Dialog::kSlotTab, dtr::kSizesEdit, true},
    };
    const std::string refused = moduleuitest::RefusedNumberText();
    for (const auto& e : edits) {
        for (const std::string& text : e.list ? moduleuitest::kNoNumberListTexts : moduleuitest::kNoNumberTexts) {
            SCOPED_TRACE("edit " + std::to_string(e.edit) + " \"" + text + "\"");
            std::vector<std::string> messages;
            EXPECT_TRUE(Run([&](Dialog& dialog) {
                messages = moduleuitest::TypeThenPress(DialogDriver(dialog), Page(dialog, e.tab), e.edit, text,
                                                       {dtr::kCalculate, dtr::kStore});
                Press(dialog, dtr::kClose);
            }));
            EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
            EXPECT_EQ(host_.Data(), given);
            EXPECT_TRUE(Notifications().empty());
        }
    }
}

}  // namespace
}  // namespace woodpol_test

// The detailed-checks dialog driven as a user drives it: what each page enables, the values it
// shows and reads in the user's units, Calculate with valid and invalid input and with a
// module's own rules, the store and close commands, a missing template, and the report that the
// host gets while it runs.
#include <vector>

#include "common/timberfw/tests/drw_dialog_fixture.h"
#include "platform/com/bstr.h"
#include "platform/ui/gdi.h"

namespace timberfwtest {
namespace {

using timberfw::DRW_Main;

TEST_F(DetailDialogTest, CalculateIsEnabledWhileACheckIsOn)
{
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        ExpectCalculateFollowsEachCheck(dialog);
        Close(dialog);
    }));
}

// With the check off only the check box (and the openings' length label) can be used; the
// angle and the member length never; the slope length only for an inclined notch.
TEST_F(DetailDialogTest, EnablingRulesOfThePages)
{
    struct Rule {
        int tab;
        int control;
        bool whenOff, whenOn;
    };
    const Rule rules[] = {
        {kCompressionTab, drw::kCheckOn, true, true},      {kCompressionTab, drw::kL1Edit, false, true},
        {kCompressionTab, drw::kLEdit, false, true},       {kCompressionTab, drw::kAEdit, false, true},
        {kCompressionTab, drw::kForceEdit, false, true},   {kCompressionTab, drw::kAngleEdit, false, false},
        {kOpeningsTab, drw::kCheckOn, true, true},         {kOpeningsTab, drw::kRelativeRadio, false, true},
        {kOpeningsTab, drw::kMetresRadio, false, true},    {kOpeningsTab, drw::kPositionsEdit, false, true},
        {kOpeningsTab, drw::kSizesEdit, false, true},      {kOpeningsTab, drw::kPositionsLabel, false, true},
        {kOpeningsTab, drw::kSizesLabel, false, true},     {kOpeningsTab, drw::kMemberLengthEdit, false, false},
        {kOpeningsTab, drw::kMemberLengthLabel, true, true}, {kNotchTab, drw::kCheckOn, true, true},
        {kNotchTab, drw::kRightAngledRadio, false, true},  {kNotchTab, drw::kInclinedRadio, false, true},
        {kNotchTab, drw::kXEdit, false, true},             {kNotchTab, drw::kHeEdit, false, true},
        {kNotchTab, drw::kSlopeEdit, false, false},        {kNotchTab, drw::kSlopeLabel, false, false},
    };
    ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
        for (const bool on : {false, true}) {
            for (const int tab : {kCompressionTab, kOpeningsTab, kNotchTab})
                EXPECT_TRUE(Page(dialog, tab).SetCheck(drw::kCheckOn, on ? BST_CHECKED : BST_UNCHECKED));
            for (const Rule& r : rules) {
                EXPECT_EQ(Page(dialog, r.tab).Enabled(r.control), on ? r.whenOn : r.whenOff)
                    << r.tab << ' ' << r.control << ' ' << on;
            }
        }
        const DialogDriver notch = Page(dialog, kNotchTab);
        EXPECT_TRUE(notch.ClickRadio(drw::kInclinedRadio));
        EXPECT_TRUE(notch.Enabled(drw::kSlopeEdit));
        EXPECT_TRUE(notch.Enabled(drw::kSlopeLabel));
        EXPECT_TRUE(notch.ClickRadio(drw::kRightAngledRadio));
        EXPECT_FALSE(notch.Enabled(drw::kSlopeEdit));
        EXPECT_FALSE(notch.Enabled(drw::kSlopeLabel));
        Close(dialog);
    }));
}

// An inclined notch opens with its slope length enabled.
TEST_F(DetailDialogTest, InclinedNotchOpensWithItsSlopeLength)
{
    GiveValidInput();
    Input().Notch.Case = 1;
    Input().Notch.SlopeLength = 0.5;
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver notch = Page(dialog, kNotchTab);
        EXPECT_EQ(notch.CheckState(drw::kInclinedRadio), BST_CHECKED);
        EXPECT_TRUE(notch.Enabled(drw::kSlopeEdit));
        Close(dialog);
    }));
}

// Selecting a tab shows its page alone.
TEST_F(DetailDialogTest, TabShowsItsPage)
{
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        for (const int tab : {kCompressionTab, kNotchTab, kOpeningsTab}) {
            if (tab != kCompressionTab) {
                EXPECT_TRUE(DialogDriver(dialog).SelectTab(drw::kTabs, tab));
            }
            for (int page = 0; page < 3; ++page)
                EXPECT_EQ(platform::ui::driver::Visible(dialog.Page(page)->m_hWnd), page == tab) << tab << ' ' << page;
        }
        Close(dialog);
    }));
}

// Lengths in m, he in mm, F in kN/m: 3600 N/m is 3.6 kN/m, 0.2 m is 200 mm; relative positions
// are plain numbers before "* L".
TEST_F(DetailDialogTest, ValuesAndLabelsInTheUsersUnits)
{
    GiveValidInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const struct {
            int tab, control;
            const char* text;
        } shown[] = {
            {kCompressionTab, drw::kL1Edit, "0.3"},     {kCompressionTab, drw::kL1Label, "m"},
            {kCompressionTab, drw::kLEdit, "0.015"},    {kCompressionTab, drw::kAEdit, "0.2"},
            {kCompressionTab, drw::kForceEdit, "3.6"},  {kCompressionTab, drw::kForceLabel, "kN/m"},
            {kCompressionTab, drw::kAngleLabel, ""},    {kOpeningsTab, drw::kPositionsEdit, "0.25"},
            {kOpeningsTab, drw::kPositionsLabel, "* L"}, {kOpeningsTab, drw::kSizesEdit, "0.03"},
            {kOpeningsTab, drw::kSizesLabel, "m"},      {kOpeningsTab, drw::kMemberLengthEdit, "4"},
            {kOpeningsTab, drw::kMemberLengthLabel, "m"}, {kNotchTab, drw::kXEdit, "0.1"},
            {kNotchTab, drw::kHeEdit, "200"},           {kNotchTab, drw::kHeLabel, "mm"},
        };
        for (const auto& s : shown) EXPECT_EQ(Page(dialog, s.tab).Text(s.control), s.text) << s.control;
        const DialogDriver openings = Page(dialog, kOpeningsTab);
        EXPECT_TRUE(openings.ClickRadio(drw::kMetresRadio));
        EXPECT_EQ(openings.Text(drw::kPositionsLabel), "m");
        EXPECT_TRUE(openings.ClickRadio(drw::kRelativeRadio));
        EXPECT_EQ(openings.Text(drw::kPositionsLabel), "* L");
        Close(dialog);
    }));
}

// Each page shows its picture of the module's own.
TEST_F(DetailDialogTest, PagesShowTheirPictures)
{
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const struct {
            int tab, control;
            const char* name;
        } pictures[] = {{kCompressionTab, drw::kCompressionPicture, "compression perpendicular to grain"},
                        {kOpeningsTab, drw::kSlotPicture, "openings"},
                        {kNotchTab, drw::kCutPicture, "notch at a support"}};
        for (const auto& p : pictures) {
            const HWND control = DialogDriver(*dialog.Page(p.tab)).Item(p.control);
            const auto shown = HBITMAP(static_cast<std::uint32_t>(::SendMessage(control, STM_GETIMAGE, IMAGE_BITMAP, 0)));
            const auto image = platform::ui::BitmapResource(shown);
            ASSERT_TRUE(image.has_value()) << p.name;
            EXPECT_EQ(image->name, p.name);
        }
        Close(dialog);
    }));
}

// The help command opens nothing: the framework's dialog policy names no help file.
TEST_F(DetailDialogTest, HelpOpensNothing)
{
    site_->SetHelpDirectory("/opt/host/help/");
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(drw::kHelpCommand, BN_CLICKED), 0);
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
        Close(dialog);
    }));
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

// Every bitmap and window of a run is gone once the dialog has closed.
TEST_F(DetailDialogTest, NothingOutlivesTheRun)
{
    GiveValidInput();
    const std::size_t before = platform::ui::GdiObjectCount();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) { Close(dialog); }));
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
    EXPECT_FALSE(Holder().DetailedMode());
}

// The notch governs at the start, where |Vz| = 30 kN > 18 kN, over h = 0.3 m; the host gets the
// results object, and meanwhile the report is the detailed one.
TEST_F(DetailDialogTest, CalculateWritesRunsAndHandsTheResultsToTheHost)
{
    GiveValidInput();
    std::string templateInside;
    ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kNotchTab).Type(drw::kHeEdit, "250"));
        Calculate(dialog);
        EXPECT_TRUE(platform::ui::MessageBoxes().empty());
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
        platform::BStr name;
        EXPECT_EQ(res_->GetReportTemplate(name.Out()), S_OK);
        templateInside = name.ToUtf8();
        Close(dialog);
    }));
    EXPECT_EQ(templateInside, "timberfw_dr.rtf");
    EXPECT_DOUBLE_EQ(Input().Notch.He, 0.25);
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().V, 30000.0);
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().H, 0.3);
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().He, 0.25);
    platform::ComPtr<IDispatch> dispatch;
    ASSERT_EQ(res_->QueryInterface(IID_IDispatch, dispatch.OutVoid()), S_OK);
    EXPECT_EQ(site_->TakenResults(), dispatch.Get());
}

// he = 300 mm is the member's depth: the message, nothing written, nothing run, the host not
// called, the dialog still open.
TEST_F(DetailDialogTest, CalculateWithInvalidInputShowsTheMessageOnly)
{
    GiveValidInput();
    const timberfw::EC5_DetailInput before = Input();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kNotchTab).Type(drw::kHeEdit, "300"));
        Calculate(dialog);
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, kBadInputText);
        EXPECT_EQ(boxes[0].type & 0xF, UINT(MB_OK));
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
        Close(dialog);
    }));
    EXPECT_EQ(Input(), before);
    EXPECT_EQ(Holder().DetailChecks().NotchResult().V, 0.0);  // 30 kN once run
    EXPECT_TRUE(Holder().DetailChecks().OpeningResults().empty());
    EXPECT_EQ(site_->TakenResults(), nullptr);
}

// An invalid Calculate after a valid one keeps the input and the results of the valid one.
TEST_F(DetailDialogTest, InvalidCalculateKeepsThePreviousResults)
{
    GiveValidInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver notch = Page(dialog, kNotchTab);
        EXPECT_TRUE(notch.Type(drw::kHeEdit, "250"));
        Calculate(dialog);
        EXPECT_TRUE(notch.Type(drw::kHeEdit, "0"));
        Calculate(dialog);
        EXPECT_EQ(platform::ui::MessageBoxes().size(), 1U);
        Close(dialog);
    }));
    EXPECT_DOUBLE_EQ(Input().Notch.He, 0.25);
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().He, 0.25);
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().V, 30000.0);
}

// The store command writes what the pages hold, valid or not, without a message or a run.
TEST_F(DetailDialogTest, StoreWritesInvalidInputWithoutAMessage)
{
    GiveValidInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kNotchTab).Type(drw::kHeEdit, "300"));
        Store(dialog);
    }));
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    EXPECT_DOUBLE_EQ(Input().Notch.He, 0.3);
    EXPECT_EQ(Holder().DetailChecks().NotchResult().V, 0.0);  // 30 kN once run
    EXPECT_EQ(site_->TakenResults(), nullptr);
}

// Close (2339) and the standard cancel and OK commands write nothing back.
TEST_F(DetailDialogTest, ClosingWritesNothing)
{
    GiveValidInput();
    const timberfw::EC5_DetailInput before = Input();
    for (const UINT command : {UINT(drw::kClose), UINT(IDCANCEL), UINT(IDOK)}) {
        ASSERT_TRUE(RunDialog([command](DRW_Main& dialog) {
            EXPECT_TRUE(Page(dialog, kNotchTab).Type(drw::kHeEdit, "100"));
            EXPECT_TRUE(Page(dialog, kCompressionTab).SetCheck(drw::kCheckOn, BST_UNCHECKED));
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
        })) << command;
        EXPECT_EQ(Input(), before) << command;
    }
}

// What a user types comes back in module units: a decimal comma reads as a point in a value
// field and in a list, whose entries are separated by blanks only.
TEST_F(DetailDialogTest, TypedEntriesReadBack)
{
    GiveValidInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kCompressionTab).Type(drw::kLEdit, "0,025"));
        EXPECT_TRUE(Page(dialog, kCompressionTab).Type(drw::kForceEdit, "4,5"));
        EXPECT_TRUE(Page(dialog, kNotchTab).Type(drw::kHeEdit, "150,5"));
        EXPECT_TRUE(Page(dialog, kOpeningsTab).Type(drw::kPositionsEdit, "  0.25   0.75 "));
        EXPECT_TRUE(Page(dialog, kOpeningsTab).Type(drw::kSizesEdit, "0.03 1,5"));
        Store(dialog);
    }));
    EXPECT_DOUBLE_EQ(Input().TransComp.L, 0.025);
    EXPECT_DOUBLE_EQ(Input().TransComp.F, 4500.0);
    EXPECT_DOUBLE_EQ(Input().Notch.He, 0.1505);
    EXPECT_EQ(Input().Openings.Positions, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(Input().Openings.Sizes, (std::vector<double>{0.03, 1.5}));
    EXPECT_EQ(Input().Openings.PositionMode, 0);
}

// Positions in metres are read in the length unit once the user chose them, and the report of
// the run counts the openings.
TEST_F(DetailDialogTest, PositionsInMetres)
{
    GiveValidInput();
    ASSERT_TRUE(RunDialog([this](DRW_Main& dialog) {
        const DialogDriver openings = Page(dialog, kOpeningsTab);
        EXPECT_TRUE(openings.ClickRadio(drw::kMetresRadio));
        EXPECT_TRUE(openings.Type(drw::kPositionsEdit, "1 3"));
        EXPECT_TRUE(openings.Type(drw::kSizesEdit, "0.05 0.1"));
        Calculate(dialog);
        // The detailed report counts the two openings while the dialog runs.
        const platform::BStr key("OpeningsCount");
        LONG count = 0, present = 0;
        EXPECT_EQ(res_->GetReportCount(key.Get(), &count, &present), S_OK);
        EXPECT_EQ(count, 2);
        Close(dialog);
    }));
    EXPECT_EQ(Input().Openings.PositionMode, 1);
    EXPECT_EQ(Input().Openings.Positions, (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(Input().Openings.Sizes, (std::vector<double>{0.05, 0.1}));
    EXPECT_EQ(Holder().DetailChecks().OpeningResults().size(), 2U);
}

// Stored as shown, run after run: every value comes back as it was.
TEST_F(DetailDialogTest, RepeatedStoresKeepTheInput)
{
    GiveValidInput();
    Input().Openings = {.PositionMode = 1, .Positions = {1.5, 2.75}, .Sizes = {0.05, 0.1}, .MemberLength = 4.0, .Enabled = 1};
    Input().Notch.Case = 1;
    Input().Notch.SlopeLength = 0.4;
    const timberfw::EC5_DetailInput before = Input();
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(RunDialog([](DRW_Main& dialog) { Store(dialog); })) << run;
        EXPECT_EQ(Input(), before) << run;
    }
}

// Without the openings' template the other pages still work; without the dialog's own nothing
// is shown and the holder is back in its main mode.
TEST_F(DetailDialogTest, MissingTemplates)
{
    Write("timberfw_001.dll", WithoutDialog(DetailDialogScript(), drw::kSlotTemplate));
    timberfw::ThisModule().Language().FreeLibrary();
    GiveValidInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_EQ(dialog.Page(kOpeningsTab), nullptr);
        ASSERT_NE(dialog.Page(kNotchTab), nullptr);
        EXPECT_TRUE(DialogDriver(dialog).Enabled(drw::kCalculate));
        Calculate(dialog);
        Close(dialog);
    }));
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().V, 30000.0);

    Write("timberfw_001.dll", WithoutDialog(DetailDialogScript(), drw::kMainTemplate));
    timberfw::ThisModule().Language().FreeLibrary();
    EXPECT_FALSE(RunDialog([](DRW_Main& dialog) { Close(dialog); }));
    EXPECT_FALSE(Holder().DetailedMode());
}

// Checks of a module with rules of its own: what its validation and its run answer is set by the
// test; 0 is valid and run, any other number the text that says why not.
class OwnRulesChecks : public timberfw::EC5_DetailChecks {
public:
    using EC5_DetailChecks::EC5_DetailChecks;
    int DetailChecks_Validate(const timberfw::EC5_DetailInput&) const override { return validation; }
    int DetailChecks_Run() override
    {
        ++runs;
        return refusal;
    }
    int validation = 0;
    int refusal = 0;
    int runs = 0;
};

// Calculate asks the module's checks: a refused validation shows its text and writes nothing; a
// refused run shows its text after the input was written, and the host is not told.
TEST_F(DetailDialogTest, CalculateShowsWhatTheModulesChecksRefuse)
{
    GiveValidInput();
    const timberfw::EC5_DetailInput before = Input();
    OwnRulesChecks checks(Holder().Context());
    checks.validation = 21419;
    const auto user = [&checks](CDialog& shown) {
        auto& dialog = dynamic_cast<DRW_Main&>(shown);
        EXPECT_TRUE(Page(dialog, kNotchTab).Type(drw::kHeEdit, "250"));
        Calculate(dialog);
        EXPECT_EQ(checks.runs, 0);
        checks.validation = 0;
        checks.refusal = 21419;
        Calculate(dialog);
        EXPECT_EQ(checks.runs, 1);
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 2U);
        EXPECT_EQ(boxes[0].text, kBadInputText);
        EXPECT_EQ(boxes[1].text, kBadInputText);
        Close(dialog);
    };
    const platform::ui::ScopedScriptedUser scripted(user);
    DRW_Main dialog(Holder().Context(), &Input(), nullptr);
    EXPECT_EQ(dialog.Run(res_.Get(), &checks), 1);
    EXPECT_NE(Input(), before);
    EXPECT_DOUBLE_EQ(Input().Notch.He, 0.25);
    EXPECT_EQ(checks.Input(), &Input());
    EXPECT_EQ(site_->TakenResults(), nullptr);
}

}  // namespace
}  // namespace timberfwtest

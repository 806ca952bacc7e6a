// The detailed-checks dialog refuses, in every numeric edit of its pages, a text that is no
// number: the store command and Calculate each show the framework's message and keep the dialog
// open; the holder's input stays as it was, no check runs and the host is not told.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/testing/refused_numbers.h"
#include "common/timberfw/tests/drw_dialog_fixture.h"

namespace timberfwtest {
namespace {

using timberfw::DRW_Main;

struct RefusedEdit {
    int tab;
    int edit;
    bool list;  // an empty list is no entry, which the checks' validation refuses
};

constexpr RefusedEdit kRefusedEdits[] = {
    {kCompressionTab, drw::kL1Edit, false}, {kCompressionTab, drw::kLEdit, false},
    {kCompressionTab, drw::kAEdit, false},  {kCompressionTab, drw::kForceEdit, false},
    {kOpeningsTab, drw::kPositionsEdit, true}, {kOpeningsTab, drw::kSizesEdit, true},
    {kNotchTab, drw::kXEdit, false},        {kNotchTab, drw::kHeEdit, false},
    {kNotchTab, drw::kSlopeEdit, false},
};

TEST_F(DetailDialogTest, EveryNumericEditRefusesWhatIsNoNumber)
{
    GiveValidInput();
    Input().Notch.Case = 1;  // inclined: the slope length is open
    Input().Notch.SlopeLength = 0.5;
    const timberfw::EC5_DetailInput before = Input();
    const std::string refused = moduleuitest::RefusedNumberText();
    for (const RefusedEdit& e : kRefusedEdits) {
        for (const std::string& text : e.list ? moduleuitest::kNoNumberListTexts : moduleuitest::kNoNumberTexts) {
            SCOPED_TRACE("edit " + std::to_string(e.edit) + " \"" + text + "\"");
            std::vector<std::string> messages;
            ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
                messages = moduleuitest::TypeThenPress(DialogDriver(dialog), Page(dialog, e.tab), e.edit, text,
                                                       {drw::kCalculate, drw::kStore});
                Close(dialog);
            }));
            EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
            EXPECT_EQ(Input(), before);
            EXPECT_EQ(Holder().DetailChecks().NotchResult().V, 0.0);  // 30 kN once run
            EXPECT_EQ(site_->TakenResults(), nullptr);
        }
    }
}

// After a refusal the user mends the value: the valid edits of the refused page, typed before,
// are all still there, and Calculate then runs on them and OK stores them.
TEST_F(DetailDialogTest, ARefusalLosesNothingTyped)
{
    GiveValidInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver notch = Page(dialog, kNotchTab);
        EXPECT_TRUE(notch.Type(drw::kXEdit, "0.12"));
        EXPECT_TRUE(notch.Type(drw::kHeEdit, "abc"));
        Store(dialog);
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
        EXPECT_EQ(notch.Text(drw::kXEdit), "0.12");
        EXPECT_TRUE(notch.Type(drw::kHeEdit, "250"));
        Calculate(dialog);
        Store(dialog);
    }));
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1U);
    EXPECT_DOUBLE_EQ(Input().Notch.X, 0.12);
    EXPECT_DOUBLE_EQ(Input().Notch.He, 0.25);
    EXPECT_DOUBLE_EQ(Holder().DetailChecks().NotchResult().He, 0.25);
    EXPECT_NE(site_->TakenResults(), nullptr);
}

}  // namespace
}  // namespace timberfwtest

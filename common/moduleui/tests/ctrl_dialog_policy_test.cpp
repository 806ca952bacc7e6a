// What the dialog policy changes: the icon and the caption suffix on initialisation, what a
// modal run answers, the exchange before a modeless window shows and the decimal comma of unit
// entry. The full policy is framework A's set of additions, the bare one framework B's.
#include <string>

#include <gtest/gtest.h>

#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::DialogPolicy;
using moduleui::testing::CtrlDialogTest;
using moduleui::testing::kBarePolicy;
using moduleui::testing::kFullPolicy;
using moduleui::testing::TestDialog;
using platform::ui::driver::DialogDriver;

constexpr int kSectionDimension = 1;  // mm in the host's unit system 1, 1000 per m

struct PolicyCase {
    const char* name;
    DialogPolicy policy;
    std::string caption;
    bool icon;
    int cancelledModalRun;
    int exchangesWhenShown;  // into the controls, by the time a modeless run has returned
    double entered25;        // "2,5" entered in mm, in m
};

const PolicyCase kCases[] = {
    {"Full", kFullPolicy, "Buckling - Test code", true, IDCANCEL, 2, 0.0025},
    // The comma ends the number: 2 mm.
    {"Bare", kBarePolicy, "Buckling", false, 1, 1, 0.002},
};

class CtrlDialogPolicy : public CtrlDialogTest, public ::testing::WithParamInterface<PolicyCase> {
protected:
    void SetUp() override
    {
        CtrlDialogTest::SetUp();
        policy_ = GetParam().policy;
    }
};

TEST_P(CtrlDialogPolicy, IconAndCaptionOnInitialisation)
{
    GiveModuleIcon();
    TestDialog& dialog = OpenModeless();
    EXPECT_EQ(DialogDriver(dialog).Caption(), GetParam().caption);
    EXPECT_EQ(static_cast<bool>(platform::ui::driver::WindowIcon(dialog.m_hWnd, true)), GetParam().icon);
}

TEST_P(CtrlDialogPolicy, ModalRunAnswer)
{
    const platform::ui::ScopedScriptedUser user([](CDialog& shown) { DialogDriver(shown).Cancel(); });
    EXPECT_EQ(MakeDialog().Run(1), GetParam().cancelledModalRun);
}

// The base's initialisation fills the controls once; the full policy fills them again before
// the window shows.
TEST_P(CtrlDialogPolicy, ExchangeBeforeAModelessWindowShows)
{
    EXPECT_EQ(OpenModeless().exchangesToControls, GetParam().exchangesWhenShown);
}

TEST_P(CtrlDialogPolicy, DecimalCommaInUnitEntry)
{
    EXPECT_DOUBLE_EQ(EnteredLength(kSectionDimension, "2,5"), GetParam().entered25);
}

INSTANTIATE_TEST_SUITE_P(Policies, CtrlDialogPolicy, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

// A modal run under the bare policy answers 1 however the dialog ended, and 0 when it could
// not be prepared.
TEST_F(CtrlDialogTest, PreparedModalRunAnswersOneForOkAndCancel)
{
    policy_ = kBarePolicy;
    for (const bool ok : {true, false}) {
        const platform::ui::ScopedScriptedUser user([ok](CDialog& shown) {
            if (ok) DialogDriver(shown).Ok();
            else DialogDriver(shown).Cancel();
        });
        EXPECT_EQ(MakeDialog().Run(1), 1) << ok;
    }
    library_.Free();
    EXPECT_EQ(MakeDialog().Run(1), 0);
}

}  // namespace

// woodfr's dialogs on the shared dialog base, driven as a user drives them: Help opens the topic
// of the dialog's template in woodfr's WinHelp file of the host's help directory and language and
// puts the host's help file back; F1 and a typed decimal comma.
#include <gtest/gtest.h>

#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "common/timberfw/timber_module.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "modules/woodfr/fr_dialog_policy.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::testing::kLengthEdit;
using moduleui::testing::TestDialog;

class FrDialogHelp : public moduleui::testing::CtrlDialogTest {
protected:
    void SetUp() override
    {
        CtrlDialogTest::SetUp();
        RegisterHostClasses();
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguage(12);
        site_->SetHelpDirectory("/opt/host/help/");
    }
    void TearDown() override
    {
        timberfw::ThisModule().Host().Release();
        CtrlDialogTest::TearDown();
    }
    const moduleui::DialogPolicy& Policy() const override { return woodfr::FrDialogPolicy(); }

    void BindHost() { ASSERT_EQ(timberfw::ThisModule().Host().Bind(site_.Get()), 1); }

    platform::ComPtr<host::ClientSite> site_;
};

// Language 12: woodfr_012.hlp in the host's help directory, context 11539 + 0x20000 = 142611,
// through the application's WinHelp; the host's help file is back afterwards.
TEST_F(FrDialogHelp, HelpOpensTheTopicInWoodfrsHelpFile)
{
    BindHost();
    TestDialog& dialog = OpenModeless();
    EXPECT_EQ(PressHelp(dialog), 0);
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "/opt/host/help/woodfr_012.hlp");
    EXPECT_EQ(calls[0].command, HELP_CONTEXT);
    EXPECT_EQ(calls[0].data, 142611u);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    EXPECT_STREQ(AfxGetApp()->m_pszHelpFilePath, "host.chm");
}

// Without a host, with a host that fails the language or the help directory, or gives an empty
// one, Help goes the default way and opens nothing.
TEST_F(FrDialogHelp, HelpWithoutHelpDirectoryOpensNothing)
{
    ExpectIdHelpOpensNothing();
    BindHost();
    for (const int slot : {host::ClientSite::SlotGetLanguage, host::ClientSite::SlotGetHelpDirectory}) {
        SCOPED_TRACE(slot);
        site_->Log().FailCall(slot, 0, E_FAIL);
        ExpectIdHelpOpensNothing();
        site_->Log().ClearFaults();
    }
    site_->SetHelpDirectory("");
    ExpectIdHelpOpensNothing();
}

// F1 with context 0 in a dialog without help id answers 0; with a context, a pop-up of the host's
// help file.
TEST_F(FrDialogHelp, F1UsesTheHostsHelpFile)
{
    BindHost();
    TestDialog& dialog = OpenModeless();
    HELPINFO info;
    info.iCtrlId = kLengthEdit;
    EXPECT_EQ(dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
    info.dwContextId = 4711;
    EXPECT_EQ(dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), 1);
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "host.chm");
    EXPECT_EQ(calls[0].command, HELP_CONTEXTPOPUP);
    EXPECT_EQ(calls[0].data, 4711u);
}

// "2,5" reads as 2.5 in the user's unit; only the first comma is a decimal point.
TEST_F(FrDialogHelp, DecimalCommaFirstOnly)
{
    constexpr int kLength = 5;
    const double point = EnteredLength(kLength, "2.5");
    EXPECT_EQ(EnteredLength(kLength, "2,5"), point);
    EXPECT_EQ(EnteredLength(kLength, "1,5,0"), EnteredLength(kLength, "1.5,0"));
}

}  // namespace

// The help file of framework A's dialogs: "<help directory><short name>_<language %03d>.chm" as
// the module's own context names it; nothing opens when the host cannot name the directory or
// the language.
#include <gtest/gtest.h>

#include "common/codeui/tests/framework_dialog_fixture.h"

namespace {

using moduleui::testing::TestDialog;

using FrameworkDialogHelp = codeui::testing::FrameworkDialogTest;

// Template 11539 with language 1: "<help directory>codeui_001.chm" at 11539 + 0x20000.
TEST_F(FrameworkDialogHelp, IdHelpOpensTheTopicOfTheTemplate)
{
    TestDialog& dialog = OpenModeless();
    EXPECT_EQ(PressHelp(dialog), 0);  // handled
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "/opt/host/help/codeui_001.chm");
    EXPECT_EQ(calls[0].data, 142611u);
}

TEST_F(FrameworkDialogHelp, LanguageNumberNamesTheFile)
{
    site_->SetLanguage(7);
    TestDialog& dialog = OpenModeless();
    PressHelp(dialog);
    ASSERT_EQ(platform::ui::HelpCalls().size(), 1u);
    EXPECT_EQ(platform::ui::HelpCalls()[0].file, "/opt/host/help/codeui_007.chm");
}

TEST_F(FrameworkDialogHelp, NoHelpDirectoryOpensNothing)
{
    site_->Log().FailCall(host::ClientSite::SlotGetHelpDirectory, 0, E_FAIL);
    ExpectIdHelpOpensNothing();
}

TEST_F(FrameworkDialogHelp, NoLanguageNumberOpensNothing)
{
    site_->Log().FailCall(host::ClientSite::SlotGetLanguage, 0, E_FAIL);
    ExpectIdHelpOpensNothing();
}

}  // namespace

// Opening the member definition dialog from the code service's entry: it needs the language
// library and template 1500; controls the template lacks besides the exchanged ones are skipped.
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/codefw/testing/foreign_record.h"
#include "modules/steeljp/dialogs/service_dialogs.h"
#include "common/codeui/tests/framework_dialog_fixture.h"
#include "modules/steeljp/dialogs/tests/memb_def_handle.h"
#include "platform/ui/test_driver.h"

namespace codeui::testing {
namespace {

using platform::ui::driver::DialogDriver;

class MembDefDialogEntry : public FrameworkDialogTest {
protected:
    void UseModuleLanguage(const std::string& script)
    {
        context_.FreeLibrary();
        std::ofstream(dir_ / "codeui_001.dll") << script;
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }
};

TEST_F(MembDefDialogEntry, NoneOpensWithoutLibraryOrTemplate)
{
    const std::size_t windows = platform::ui::WindowCount();
    const auto record = codeuitest::HandleOf({});
    EXPECT_FALSE(OpenMemberDefinitionDialog(0, HWND(), *record, context_));  // no template 1500
    context_.FreeLibrary();
    EXPECT_FALSE(OpenMemberDefinitionDialog(0, HWND(), *record, context_));
    EXPECT_EQ(platform::ui::WindowCount(), windows);
}

// A record of another module is refused loudly, never read as this dialog's struct.
TEST_F(MembDefDialogEntry, AnotherModulesRecordIsRefused)
{
    const codefwtest::ForeignRecord other(codefwtest::ForeignDescription());
    const std::size_t windows = platform::ui::WindowCount();
    EXPECT_THROW(OpenMemberDefinitionDialog(0, HWND(), other, context_), std::logic_error);
    EXPECT_EQ(platform::ui::WindowCount(), windows);
}

// Without pictures and flange labels in the template the dialog still opens and stores nothing
// of them; Cancel ends it and frees it.
TEST_F(MembDefDialogEntry, TemplateWithoutPicturesOrLabels)
{
    UseModuleLanguage("RESOURCE-SCRIPT 1\n"
                "DIALOG 1500 0 0 200 120\n"
                "  CAPTION \"Definition\"\n"
                "  STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE\n"
                "  CONTROL EDIT 1909 \"\" 10 4 100 12 WS_TABSTOP\n"
                "  CONTROL BUTTON 1911 \"Length\" 10 20 60 10 BS_AUTORADIOBUTTON | WS_GROUP\n"
                "  CONTROL BUTTON 1912 \"Factor\" 80 20 60 10 BS_AUTORADIOBUTTON\n"
                "  CONTROL EDIT 1279 \"\" 10 32 60 12 WS_GROUP\n"
                "  CONTROL BUTTON 1913 \"Length\" 10 48 60 10 BS_AUTORADIOBUTTON | WS_GROUP\n"
                "  CONTROL BUTTON 1914 \"Factor\" 80 48 60 10 BS_AUTORADIOBUTTON\n"
                "  CONTROL EDIT 1280 \"\" 10 60 60 12 WS_GROUP\n"
                "  CONTROL BUTTON 1016 \"Lateral\" 10 76 60 10 BS_AUTOCHECKBOX\n"
                "  CONTROL EDIT 1281 \"\" 10 90 60 12\n"
                "  CONTROL EDIT 1283 \"\" 80 90 60 12\n"
                "  CONTROL BUTTON 1 \"OK\" 150 100 40 14\n"
                "  CONTROL BUTTON 2 \"Cancel\" 100 100 40 14\n"
                "END\n");
    RegisterHostClasses();  // the unit service
    const std::size_t windows = platform::ui::WindowCount();
    steeljp::MembDefRecord record;
    record.name = "Column";
    record.buckLengthZ = 2.5;
    ASSERT_TRUE(OpenMemberDefinitionDialog(3, HWND(), *codeuitest::HandleOf(record), context_));
    platform::ui::PumpMessages();
    const HWND dialog = GetActiveWindow();
    ASSERT_TRUE(IsWindow(dialog));
    const DialogDriver d(dialog);
    EXPECT_EQ(d.Text(1909), "Column");
    EXPECT_EQ(d.CheckState(1912), BST_CHECKED);  // the default -1.0: once the member length
    EXPECT_EQ(d.Text(1279), "1");
    EXPECT_EQ(d.CheckState(1913), BST_CHECKED);
    EXPECT_EQ(d.Text(1280), "2.5");
    EXPECT_EQ(platform::ui::UiFailures(), std::vector<std::string>{});
    ASSERT_TRUE(d.Cancel());
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(platform::ui::WindowCount(), windows);
}

}  // namespace
}  // namespace codeui::testing

// A parameter dialog over a language library written for the test: template 11539 "Buckling"
// with two edit fields (1001 with a CEdit object, 1002 without), a unit label 1003 and OK /
// Cancel. Its policy has every addition a framework can make; the help file it names is
// kHelpFile unless a test says the file cannot be named, and the host's own is "host.chm".
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/modulecore/language_library.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "host/objects/host_classes.h"
#include "platform/resources/resources.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/test_driver.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/ui_records.h"

namespace moduleui::testing {

inline constexpr int kTemplateId = 11539;
inline constexpr int kLengthEdit = 1001;
inline constexpr int kPlainEdit = 1002;
inline constexpr int kUnitLabel = 1003;
inline constexpr const char* kHelpFile = "/opt/host/help/moduleui_001.chm";

inline constexpr const char* kLanguageScript =
    "RESOURCE-SCRIPT 1\n"
    "DIALOG 11539 0 0 200 100\n"
    "  CAPTION \"Buckling\"\n"
    "  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE\n"
    "  CONTROL EDIT 1001 \"\" 10 10 60 12 ES_AUTOHSCROLL | WS_TABSTOP\n"
    "  CONTROL EDIT 1002 \"\" 10 30 60 12 ES_AUTOHSCROLL | WS_TABSTOP\n"
    "  CONTROL STATIC 1003 \"\" 80 10 40 8 SS_LEFT\n"
    "  CONTROL BUTTON 1 \"OK\" 140 80 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP\n"
    "  CONTROL BUTTON 2 \"Cancel\" 80 80 50 14 WS_TABSTOP\n"
    "END\n";

// Whether the test policy can name its help file.
inline bool helpFileKnown = true;

inline bool TestHelpFile(std::string& file)
{
    if (!helpFileKnown) return false;
    file = kHelpFile;
    return true;
}

inline constexpr DialogPolicy kFullPolicy{
    .moduleIcon = true,
    .codeNameCaption = true,
    .modalResult = ModalResult::kEndCode,
    .fillBeforeModelessShow = true,
    .commaAsDecimalPoint = true,
    .helpFile = &TestHelpFile,
};

// None of the additions: the template's caption, no icon, 1 for a modal run however it ended,
// no exchange before a modeless window shows, the entry text parsed as it stands, no help.
inline constexpr DialogPolicy kBarePolicy{.modalResult = ModalResult::kPrepared};

class TestDialog : public CTRL_CDialog {
public:
    using CTRL_CDialog::CTRL_CDialog;

    double length = 0.0;  // 1001
    double plain = 0.0;   // 1002
    CEdit lengthEdit;
    std::vector<WPARAM> sysCommands;
    int exchangesToControls = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOMMAND) sysCommands.push_back(wParam);
        return CTRL_CDialog::WindowProc(message, wParam, lParam);
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        CTRL_CDialog::DoDataExchange(exchange);
        if (!exchange->m_bSaveAndValidate) ++exchangesToControls;
        DDX_Control(exchange, kLengthEdit, lengthEdit);
        DDX_UnitValue(exchange, kLengthEdit, length);
        DDX_UnitValue(exchange, kPlainEdit, plain);
    }
};

class CtrlDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = test_paths::TestFolder("moduleui_ctrl_dialog", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        helpFileKnown = true;
        AfxGetApp()->m_pszHelpFilePath = "host.chm";
        UseLanguage(kLanguageScript);
        self_ = GetModuleHandle(nullptr);
        platform::ui::ClearUiRecords();
    }

    void TearDown() override
    {
        if (dialog_ && dialog_->m_hWnd) dialog_->DestroyWindow();
        dialog_.reset();
        platform::ui::ClearMessageQueue();
        if (iconRegistered_) platform::resources::UnregisterModuleResources(self_);
        library_.Free();
        std::filesystem::remove_all(dir_);
        AfxGetApp()->m_pszHelpFilePath = "";
    }

    // The test's language library holds script from now on.
    void UseLanguage(const std::string& script)
    {
        const std::filesystem::path file = dir_ / "moduleui_001.dll";
        std::ofstream(file) << script;
        ASSERT_EQ(library_.Load(file.string()), modulecore::kResourceDone);
    }

    // The library and the policy the dialogs run with.
    virtual const modulecore::LanguageLibrary* Library() const { return &library_; }
    virtual const DialogPolicy& Policy() const { return policy_; }

    // The module's icon 1 among the executable's own resources.
    void GiveModuleIcon()
    {
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, "RESOURCE-SCRIPT 1\nICON 1 \"module\" 32 32\n"));
        iconRegistered_ = true;
    }

    // A modeless dialog of template 11539, shown.
    TestDialog& OpenModeless()
    {
        MakeDialog();
        EXPECT_EQ(dialog_->Run(0), 1);
        platform::ui::PumpMessages();
        return *dialog_;
    }

    // A dialog with no window yet.
    TestDialog& MakeDialog()
    {
        dialog_ = std::make_unique<TestDialog>(kTemplateId, nullptr, Library(), Policy());
        return *dialog_;
    }

    // The value a user's entry in field 1001 of unit kind gives, through the host's unit
    // service, in a modeless dialog.
    double EnteredLength(int kind, const char* text)
    {
        RegisterHostClasses();
        TestDialog& dialog = MakeDialog();
        dialog.SetUnitType(kLengthEdit, kind);
        EXPECT_EQ(dialog.Run(0), 1);
        EXPECT_TRUE(platform::ui::driver::DialogDriver(dialog).Type(kLengthEdit, text));
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        return dialog.length;
    }

    LRESULT PressHelp(TestDialog& dialog) { return dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0); }

    // ID_HELP on a shown dialog opens no help and shows no message; the host's help file stays.
    void ExpectIdHelpOpensNothing()
    {
        PressHelp(OpenModeless());
        EXPECT_TRUE(platform::ui::HelpCalls().empty());
        EXPECT_TRUE(platform::ui::MessageBoxes().empty());
        EXPECT_STREQ(AfxGetApp()->m_pszHelpFilePath, "host.chm");
    }

    void RegisterHostClasses()
    {
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
    }

    std::filesystem::path dir_;
    modulecore::LanguageLibrary library_;
    DialogPolicy policy_ = kFullPolicy;
    std::unique_ptr<host::HostClasses> classes_;
    std::unique_ptr<TestDialog> dialog_;
    HMODULE self_ = nullptr;
    bool iconRegistered_ = false;
};

}  // namespace moduleui::testing

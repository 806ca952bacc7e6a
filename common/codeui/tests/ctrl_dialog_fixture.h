// A parameter dialog of the test module over a language library written for the test:
// template 11539 "Buckling" with two edit fields (1001 with a CEdit object, 1002 without), a
// unit label 1003 and OK / Cancel. The host client names the language and help directories.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codeui/ctrl_cdialog.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/ui_records.h"

namespace codeui::testing {

// The script below spells these ids out as literals, so a number changed here must change there
// too; otherwise the exchange looks for a control the template lacks.
inline constexpr int kTemplateId = 11539;
inline constexpr int kLengthEdit = 1001;
inline constexpr int kPlainEdit = 1002;
inline constexpr int kUnitLabel = 1003;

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

class TestDialog : public CTRL_CDialog {
public:
    using CTRL_CDialog::CTRL_CDialog;

    double length = 0.0;  // 1001
    double plain = 0.0;   // 1002
    CEdit lengthEdit;
    // The wParam of each WM_SYSCOMMAND, in order of arrival.
    std::vector<WPARAM> sysCommands;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles the message, so a command is on record whatever the
        // base then does with it.
        if (message == WM_SYSCOMMAND) sysCommands.push_back(wParam);
        return CTRL_CDialog::WindowProc(message, wParam, lParam);
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        CTRL_CDialog::DoDataExchange(exchange);
        // The edit object is attached before the values are exchanged, so 1001 goes through the
        // exchange with a CEdit bound to it and 1002 as a bare control.
        DDX_Control(exchange, kLengthEdit, lengthEdit);
        DDX_UnitValue(exchange, kLengthEdit, length);
        DDX_UnitValue(exchange, kPlainEdit, plain);
    }
};

class CtrlDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep test processes running side by side out of each
        // other's directory, which TearDown deletes whole.
        dir_ = std::filesystem::temp_directory_path() /
               ("codeui_ctrl_dialog_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(dir_.string());
        site_->SetHelpDirectory("/opt/host/help");
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        // The module's own context is separate from context_, which the dialogs are given; both
        // need the host client, since either may be asked for the language or the help directory.
        ASSERT_EQ(codefw::ThisModule().Context().SetHostClient(site_.Get()), 1);
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before LoadLanguageLibrary below looks for it. The file name has to agree with language
        // 1 and the name "codeui".
        std::ofstream(dir_ / "codeui_001.dll") << kLanguageScript;
        context_.SetResourceNames("codeui", "codeui", 0);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
        self_ = GetModuleHandle(nullptr);
        platform::ui::ClearUiRecords();
    }

    void TearDown() override
    {
        // The window goes first, while its dialog object and the language library still exist. A
        // dialog from MakeDialog may never have had a window, and a test may have made no dialog.
        if (dialog_ && dialog_->m_hWnd) dialog_->DestroyWindow();
        dialog_.reset();
        platform::ui::ClearMessageQueue();
        if (iconRegistered_) platform::resources::UnregisterModuleResources(self_);
        context_.FreeLibrary();
        std::filesystem::remove_all(dir_);
    }

    // The module's icon 1 among the executable's own resources.
    void GiveModuleIcon()
    {
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, "RESOURCE-SCRIPT 1\nICON 1 \"module\" 32 32\n"));
        // Set only after registration succeeded: a failed ASSERT_TRUE returns before this line,
        // and TearDown then has nothing to unregister.
        iconRegistered_ = true;
    }

    // A modeless dialog of template 11539, shown.
    TestDialog& OpenModeless()
    {
        dialog_ = std::make_unique<TestDialog>(kTemplateId, nullptr, &context_);
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function.
        EXPECT_EQ(dialog_->Run(0), 1);
        platform::ui::PumpMessages();
        return *dialog_;
    }

    // A dialog with no window yet.
    TestDialog& MakeDialog()
    {
        dialog_ = std::make_unique<TestDialog>(kTemplateId, nullptr, &context_);
        return *dialog_;
    }

    void RegisterHostClasses()
    {
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
    }

    std::filesystem::path dir_;
    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    std::unique_ptr<host::HostClasses> classes_;
    // Owns the dialog that OpenModeless and MakeDialog return by reference; another call to either
    // replaces it, and the earlier reference dangles.
    std::unique_ptr<TestDialog> dialog_;
    HMODULE self_ = nullptr;
    bool iconRegistered_ = false;
};

}  // namespace codeui::testing

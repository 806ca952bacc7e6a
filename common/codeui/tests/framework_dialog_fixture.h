// The test dialog of common/moduleui/tests/ctrl_dialog_fixture.h run as framework A runs its
// dialogs: from a module context's language library "codeui_001.dll" under the framework's
// policy. The host client names the language and help directories to the context and to the
// module's own context.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"

namespace codeui::testing {

class FrameworkDialogTest : public moduleui::testing::CtrlDialogTest {
protected:
    void SetUp() override
    {
        CtrlDialogTest::SetUp();
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(dir_.string());
        site_->SetHelpDirectory("/opt/host/help");
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        ASSERT_EQ(codefw::ThisModule().Context().SetHostClient(site_.Get()), 1);
        std::ofstream(dir_ / "codeui_001.dll") << moduleui::testing::kLanguageScript;
        context_.SetResourceNames("codeui", "codeui", 0);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }

    void TearDown() override
    {
        CtrlDialogTest::TearDown();
        context_.FreeLibrary();
    }

    const modulecore::LanguageLibrary* Library() const override { return LanguageOf(&context_); }
    const moduleui::DialogPolicy& Policy() const override { return FrameworkDialogPolicy(); }

    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
};

}  // namespace codeui::testing

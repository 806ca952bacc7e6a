// The buckling, deflection-limits and extended-definition dialogs over a member definition: the
// steeljp module file is loaded for its pictures, the language library is the one installed
// beside it, and the host's unit service shows unit system 1 (deflections in mm). A modal run
// is played by a scripted user that drives the dialog and ends it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/codeui/micm.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/ui/gdi.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace steeljp_test {

using platform::ui::driver::DialogDriver;
using UserActions = std::function<void(DialogDriver&)>;

class ParameterDialogTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(CODECHECK_BIN_DIR);
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        context_.SetResourceNames("steeljp", "steeljp", 1);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
        windowsBefore_ = platform::ui::WindowCount();
        platform::ui::ClearUiRecords();
    }

    void TearDown() override
    {
        platform::ui::ClearMessageQueue();
        EXPECT_EQ(platform::ui::WindowCount(), windowsBefore_) << "windows left behind";
        classes_.reset();
        context_.FreeLibrary();
        ModuleTest::TearDown();
    }

    // Runs the dialog modal; the user acts, then presses OK or Cancel (or the actions end it).
    static int RunModal(codeui::CTRL_CDialog& dialog, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
            DialogDriver driver(shown);
            actions(driver);
        });
        return dialog.Run(1);
    }

    static codeui::MIcm* PictureOf(const DialogDriver& driver, int id)
    {
        return dynamic_cast<codeui::MIcm*>(CWnd::FromHandlePermanent(driver.Item(id)));
    }

    // The resource ids of a one-item picture, normal then selected (0 for none).
    static std::vector<int> PictureIds(const DialogDriver& driver, int id)
    {
        const codeui::MIcm* control = PictureOf(driver, id);
        if (control == nullptr || control->Items().Count() != 1) return {};
        std::vector<int> ids;
        for (const codeui::MIcmOwnedBitmap* bitmap : {&control->Items().At(0).normal, &control->Items().At(0).selected}) {
            const auto resource = platform::ui::BitmapResource(bitmap->Get());
            ids.push_back(resource ? resource->id : 0);
        }
        return ids;
    }

    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    std::unique_ptr<host::HostClasses> classes_;
    std::size_t windowsBefore_ = 0;
};

}  // namespace steeljp_test

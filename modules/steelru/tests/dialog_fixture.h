// steelru's dialogs as a user drives them: the module file is loaded for its pictures, the
// language library stlr_001 installed beside it gives the templates, and a scripted user plays
// each modal dialog and ends it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/module_dialog_test.h"
#include "common/moduleui/micm.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "modules/steelru/tests/module_fixture.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace steelru_test {

using codefwtest::ChosenItem;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::ExpectNoWindowsLeft;
using codefwtest::PictureControl;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::StartWindowCount;
using codefwtest::UserActions;

// The child dialog (a tab page) of a dialog that holds control; a driver of no window when none.
inline DialogDriver PageWith(const DialogDriver& dialog, int control)
{
    for (const platform::ui::driver::ControlInfo& child : dialog.Controls())
        if (DialogDriver(child.window).Has(control)) return DialogDriver(child.window);
    return DialogDriver(HWND{});
}

class DialogTest : public codefwtest::ModuleDialogTest<ModuleTest> {
protected:
    DialogTest() : ModuleDialogTest("stlr", "steelru") {}

    // Runs run with the scripted user playing actions; run's answer.
    template <class Run>
    static int Play(Run run, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return run();
    }
};

}  // namespace steelru_test

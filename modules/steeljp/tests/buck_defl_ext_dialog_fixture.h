// The buckling, deflection-limits and extended-definition dialogs over a member definition: the
// steeljp module file is loaded for its pictures, the language library is the one installed
// beside it, and the host's unit service shows unit system 1 (deflections in mm). A modal run
// is played by a scripted user that drives the dialog and ends it.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/module_dialog_test.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/tests/dialog_test_support.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {

class ParameterDialogTest : public codefwtest::ModuleDialogTest<ModuleTest> {
protected:
    ParameterDialogTest() : ModuleDialogTest("steeljp", "steeljp") {}

    // Runs the dialog modal; the user acts, then presses OK or Cancel (or the actions end it).
    static int RunModal(moduleui::CTRL_CDialog& dialog, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return dialog.Run(1);
    }

    static moduleui::MIcm* PictureOf(const DialogDriver& driver, int id) { return PictureControl(driver.Item(id)); }

    // The resource ids of a one-item picture, normal then selected (0 for none).
    static std::vector<int> PictureIds(const DialogDriver& driver, int id) { return ShownPictureIds(driver.Item(id)); }
};

}  // namespace steeljp_test

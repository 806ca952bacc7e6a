// steelno's dialogs as a user drives them: the module file is loaded for its pictures, the
// language library stno_001 installed beside it gives the templates, and a scripted user plays
// each modal dialog and ends it.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/module_dialog_test.h"
#include "modules/steelno/tests/module_fixture.h"
#include "platform/ui/scripted_user.h"

namespace steelno_test {

using codefwtest::ChosenItem;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::PictureControl;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::UserActions;

class DialogTest : public codefwtest::ModuleDialogTest<ModuleTest> {
protected:
    DialogTest() : ModuleDialogTest("stno", "stno") {}

    // Runs run with the scripted user playing actions; run's answer.
    template <class Run>
    static int Play(Run run, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return run();
    }
};

}  // namespace steelno_test

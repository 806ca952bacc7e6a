// steeluk's buckling dialogs as a user drives them: the module file is loaded for its pictures,
// the language library stuk_001 installed beside it gives the templates, the host's points editor
// and adjoining-members tool sit on the client site, and a scripted user plays each modal dialog.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/testing/buckling_tools_dialog_test.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/module_dialog_test.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/steeluk_classes.h"
#include "modules/steeluk/tests/module_fixture.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace steeluk_test {

using codefwtest::ChosenItem;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::PictureControl;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::UserActions;

class UkDialogTest : public codefwtest::ModuleDialogTest<ModuleTest> {
protected:
    UkDialogTest() : ModuleDialogTest("stuk", "steeluk") {}

    // Runs run with the scripted user playing actions; run's answer.
    template <class Run>
    static int Play(Run run, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return run();
    }
};

using BucklingDialogTest =
    codefwtest::BucklingToolsDialogTest<UkDialogTest, steeluk::MembDefRecord, steeluk::CLSID_NormAdjoinService>;

}  // namespace steeluk_test

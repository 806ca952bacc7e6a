// A dialog run modal from a template of a language library: whether it was shown, whatever
// ended it; nothing without the library or the template.
#include <gtest/gtest.h>

#include "common/moduleui/dialog_template.h"
#include "common/moduleui/shown_modal_run.h"
#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::RunShownModal;
using moduleui::TemplateOf;
using moduleui::testing::CtrlDialogTest;
using moduleui::testing::kTemplateId;
using platform::ui::driver::DialogDriver;

using ShownModalRun = CtrlDialogTest;

// The result tells that the dialog was shown, not how it was closed, so a caller can't learn from
// it whether the user confirmed.
TEST_F(ShownModalRun, ShownDialogAnswersOneForOkAndCancel)
{
    for (const bool ok : {true, false}) {
        int shown = 0;
        // Has to exist before the run, because it is what closes the modal dialog. It is built
        // anew in each pass and refers to that pass's ok and shown.
        const platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            ++shown;
            if (ok) DialogDriver(dialog).Ok();
            else DialogDriver(dialog).Cancel();
        });
        CDialog dialog;
        EXPECT_EQ(RunShownModal(dialog, kTemplateId, nullptr, &library_), 1) << ok;
        // Shows that the 1 above came from a dialog that ran exactly once.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(ShownModalRun, NothingRunsWithoutLibraryOrTemplate)
{
    const platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "no dialog should run"; });
    CDialog dialog;
    EXPECT_EQ(RunShownModal(dialog, kTemplateId + 1, nullptr, &library_), 0);
    EXPECT_EQ(RunShownModal(dialog, kTemplateId, nullptr, nullptr), 0);
    // Freed last, so that the unknown id is tried on a loaded library. The id used afterwards is
    // the valid one, which leaves the freed library as the only reason for 0.
    library_.Free();
    EXPECT_EQ(RunShownModal(dialog, kTemplateId, nullptr, &library_), 0);
}

TEST_F(ShownModalRun, TemplateOfTheLoadedLibraryOnly)
{
    // The template found is read only while the library is still loaded.
    const modulecore::DialogTemplate* found = TemplateOf(&library_, kTemplateId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->caption, "Buckling");
    EXPECT_EQ(TemplateOf(&library_, kTemplateId + 1), nullptr);
    EXPECT_EQ(TemplateOf(nullptr, kTemplateId), nullptr);
    library_.Free();
    EXPECT_EQ(TemplateOf(&library_, kTemplateId), nullptr);
}

}  // namespace

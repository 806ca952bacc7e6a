// Framework A's dialogs have every addition of the dialog base: the module icon, the caption
// suffix, the end code of a modal run, the controls filled before a modeless window shows, the
// decimal comma, the module's help file and the framework's unit kinds.
#include <gtest/gtest.h>

#include "common/codeui/framework_dialog_policy.h"

namespace {

TEST(FrameworkDialogPolicy, EveryAdditionOfTheDialogBase)
{
    const moduleui::DialogPolicy& policy = codeui::FrameworkDialogPolicy();
    EXPECT_TRUE(policy.moduleIcon);
    EXPECT_TRUE(policy.codeNameCaption);
    EXPECT_EQ(policy.modalResult, moduleui::ModalResult::kEndCode);
    EXPECT_TRUE(policy.fillBeforeModelessShow);
    EXPECT_TRUE(policy.commaAsDecimalPoint);
    EXPECT_EQ(policy.helpFile, &codeui::FrameworkHelpFile);
    // A module that names no unit kinds of its own gets the framework's.
    EXPECT_EQ(policy.unitKinds, &modulecore::kUnitKinds);
}

TEST(FrameworkDialogPolicy, DialogsRunFromTheLanguageLibraryOfTheirContext)
{
    codefw::ModuleContext context;
    EXPECT_EQ(codeui::LanguageOf(&context), &context.Library());
    EXPECT_EQ(codeui::LanguageOf(nullptr), nullptr);
}

}  // namespace

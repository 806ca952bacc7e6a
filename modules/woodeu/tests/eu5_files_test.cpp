// Every build of the Eurocode 5 module loads woodeu's files and runs its dialogs as woodeu does:
// the test executable stands in for the build with the build's own definition.
#include <string>

#include <gtest/gtest.h>

#include "common/modulecore/unit_kinds.h"
#include "common/moduleui/module_ui_identity.h"
#include "common/timberfw/ec5_results.h"
#include "common/timberfw/timber_dialog_policy.h"
#include "common/timberfw/timber_module.h"

namespace {

TEST(Eu5BuildFiles, LanguageLibrariesReportTemplatesAndBitmapModuleAreWoodeus)
{
    EXPECT_EQ(timberfw::ThisModule().Language().LanguageDllName(1), "woodeu_001.dll");
    EXPECT_EQ(timberfw::ThisModule().Language().LanguageDllName(1234), "woodeu_1234.dll");
    EXPECT_EQ(timberfw::EC5_Results().GetTemplateName(), "woodeu.rtf");
    EXPECT_STREQ(timberfw::ThisModuleDefinition().detailReportTemplate, "woodeu_dr.rtf");
    EXPECT_STREQ(moduleui::GetModuleDllName(), "woodeu.dll");
}

// The template's caption, no icon, 1 for a modal run however it ended, no fill before a modeless
// window shows, no help of its own, "2,5" read as 2.5 and kind 10 as force per length.
TEST(Eu5BuildFiles, DialogsRunOnWoodeusPolicy)
{
    const moduleui::DialogPolicy& policy = timberfw::TimberDialogPolicy();
    EXPECT_FALSE(policy.moduleIcon);
    EXPECT_FALSE(policy.codeNameCaption);
    EXPECT_EQ(policy.modalResult, moduleui::ModalResult::kPrepared);
    EXPECT_FALSE(policy.fillBeforeModelessShow);
    EXPECT_TRUE(policy.commaAsDecimalPoint);
    EXPECT_EQ(policy.helpFile, nullptr);
    EXPECT_EQ(policy.unitKinds, &modulecore::kUnitKindsWithForcePerLength);
}

}  // namespace

/*
 * Builds the one dialog policy that the framework's dialogs share and composes the path of the
 * module's help file when asked.
 */
#include "common/codeui/framework_dialog_policy.h"

#include "common/codefw/code_module.h"
#include "common/moduleui/module_ui_identity.h"
#include "platform/text/text.h"

namespace codeui {

namespace {

moduleui::DialogPolicy FrameworkPolicyWith(const modulecore::UnitKinds* unitKinds)
{
    return {
        .moduleIcon = true,
        .codeNameCaption = true,
        .modalResult = moduleui::ModalResult::kEndCode,
        .fillBeforeModelessShow = true,
        .commaAsDecimalPoint = true,
        .helpFile = &FrameworkHelpFile,
        .unitKinds = unitKinds != nullptr ? unitKinds : &modulecore::kUnitKinds,
    };
}

}  // namespace

// The module's unit kinds where its definition names its own.
const moduleui::DialogPolicy& FrameworkDialogPolicy()
{
    // Built on the first call and kept, so a later change of the definition's unitKinds pointer
    // has no effect.
    static const moduleui::DialogPolicy policy =
        FrameworkPolicyWith(codefw::ThisModuleDefinition().dialogProfiles.unitKinds);
    return policy;
}

bool FrameworkHelpFile(std::string& file)
{
    const codefw::ModuleContext& module = codefw::ThisModule().Context();
    std::string directory;
    LONG language = 0;
    if (!module.GetHelpDirectory(directory) || !module.GetLanguage(language)) return false;
    // No separator is added, so the directory must end in one: "C:\help\", "abc" and language 7
    // give "C:\help\abc_007.chm". On failure above, file keeps its old content.
    file = platform::text::Format("%s%s_%03d.chm", directory.c_str(), moduleui::GetModuleShortName(),
                                  static_cast<int>(language));
    return true;
}

}  // namespace codeui

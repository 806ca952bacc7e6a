#include "common/timberfw/timber_dialog_policy.h"

#include <string>

#include "common/modulecore/unit_kinds.h"
#include "common/moduleui/module_ui_identity.h"
#include "common/timberfw/lang_dll_holder.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

// A typed "2,5" reads as 2.5, as in framework A's fields.
const moduleui::DialogPolicy& TimberDialogPolicy()
{
    static constexpr moduleui::DialogPolicy policy{
        .moduleIcon = false,
        .codeNameCaption = false,
        .modalResult = moduleui::ModalResult::kPrepared,
        .fillBeforeModelessShow = false,
        .commaAsDecimalPoint = true,
        .helpFile = nullptr,
        .unitKinds = &modulecore::kUnitKindsWithForcePerLength,
    };
    return policy;
}

const modulecore::LanguageLibrary* LanguageOf(const LangDllHolder* holder)
{
    return holder != nullptr ? &holder->Library() : nullptr;
}

}  // namespace timberfw

// What the shared dialog layer knows of a framework-B module, read off its definition: the
// module file "<short name>.dll" and its code name; no icon and no picture kinds. Defined here,
// beside the policy every dialog of the framework uses, so that a module that links the
// dialogs links it too.
const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static const modulecore::ModuleIdentity& module = timberfw::ThisModuleDefinition().server.identity;
    static const std::string dllName = std::string(module.shortName) + ".dll";
    static const ModuleUiIdentity identity{
        .iconId = 0,
        .dllName = dllName.c_str(),
        .codeName = module.codeName,
        .shortName = module.shortName,
    };
    return identity;
}

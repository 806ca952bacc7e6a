#include "common/timberfw/timber_dialog_policy.h"

#include "common/moduleui/module_ui_identity.h"
#include "common/timberfw/lang_dll_holder.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

const moduleui::DialogPolicy& TimberDialogPolicy()
{
    static constexpr moduleui::DialogPolicy kDefaults{};
    const moduleui::DialogPolicy* policy = ThisModuleDefinition().dialogPolicy;
    return policy != nullptr ? *policy : kDefaults;
}

const modulecore::LanguageLibrary* LanguageOf(const LangDllHolder* holder)
{
    return holder != nullptr ? &holder->Library() : nullptr;
}

}  // namespace timberfw

// What the shared dialog layer knows of a framework-B module, read off its definition: the
// module file named for its bitmaps and its code name; no icon and no picture kinds. Defined
// here, beside the policy every dialog of the framework uses, so that a module that links the
// dialogs links it too.
const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static const timberfw::ModuleDefinition& definition = timberfw::ThisModuleDefinition();
    static const ModuleUiIdentity identity{
        .iconId = 0,
        .dllName = definition.bitmapModuleName,
        .codeName = definition.server.identity.codeName,
        .shortName = definition.server.identity.shortName,
    };
    return identity;
}

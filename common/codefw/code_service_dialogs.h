// The code-level dialogs the code service opens. The dialogs live in the framework's dialog
// library; a module hands their entry points to the framework through its module definition.
#pragma once

#include "platform/com/unknown.h"
#include "platform/ui/cwnd.h"

namespace codefw {

struct CalcConfigRecord;
class ModuleContext;
class DefinitionRecord;

struct CodeServiceDialogs {
    // Opens the member-definition dialog on a copy of record, modeless or, where the module
    // runs it so, modal; the dialog reports the edited definition to the host itself. true when
    // its window was created (modeless) or it was shown and ended (modal).
    bool (*openMemberDefinition)(LONG dialogValue, HWND parent, const DefinitionRecord& record,
                                 ModuleContext& context) = nullptr;
    // The same for a module whose dialog runs in the host's run mode (slot 8's first argument,
    // which the framework's dialog does not take); when given, it is opened in place of
    // openMemberDefinition.
    bool (*openMemberDefinitionInMode)(LONG runMode, LONG dialogValue, HWND parent, const DefinitionRecord& record,
                                       ModuleContext& context) = nullptr;
    // Runs the manual-verification dialog modal over the host's verification object; how it
    // ended: 0 not shown, 1 cancelled, 2 confirmed, 3 ended by its other button.
    INT_PTR (*runManualVerification)(HWND parent, ModuleContext& context, IUnknown* verification) = nullptr;
    // Runs the calculation-configuration dialog modal on record (variant 0); the run's result.
    INT_PTR (*runCalcConfiguration)(HWND parent, CalcConfigRecord& record, ModuleContext& context) = nullptr;
};

// Slot 8's dialog on record: the module's in the run mode where it takes one, else its plain one;
// false without either, or when the dialog was not shown.
bool OpenMemberDefinition(const CodeServiceDialogs& dialogs, LONG runMode, LONG dialogValue, HWND parent,
                          const DefinitionRecord& record, ModuleContext& context);

}  // namespace codefw

// Slot 8 of the code service: the member definition dialog, opened on a copy of the host's
// definition, modeless or, in a module that runs it so, modal. The dialog hands the edited
// definition to the host itself.
#include "common/codefw/co_norm_code_service.h"

#include <memory>

#include "common/codefw/code_module.h"
#include "common/codefw/code_service_dialogs.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"

namespace codefw {
namespace {

// The host's definition as a record of the module; false when it could not be read whole.
bool ReadHostDefinition(IQDsnMembDef* definition, const ModuleContext& context, DefinitionRecord& record)
{
    constexpr double kLengthsAsStored = -1.0;  // relative buckling lengths stay factors
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || FAILED(definition->Save(stream.Get()))) return false;
    return record.Read(stream.Get(), kLengthsAsStored, ContextTexts(context)) != 0;
}

}  // namespace

bool OpenMemberDefinition(const CodeServiceDialogs& dialogs, LONG runMode, LONG dialogValue, HWND parent,
                          const DefinitionRecord& record, ModuleContext& context)
{
    if (dialogs.openMemberDefinitionInMode)
        return dialogs.openMemberDefinitionInMode(runMode, dialogValue, parent, record, context);
    return dialogs.openMemberDefinition && dialogs.openMemberDefinition(dialogValue, parent, record, context);
}

HRESULT CoNormCodeService::EditMemberDefinition(LONG runMode, LONG value, LONG parent, IQDsnMembDef* definition)
{
    return modulecore::Guarded([&] {
        if (!definition) return E_FAIL;
        CodeModule& module = ThisModule();
        if (!module.EnsureLanguage()) return E_FAIL;
        const CodeServiceDialogs* dialogs = ThisModuleDefinition().dialogs;
        if (!dialogs || (!dialogs->openMemberDefinition && !dialogs->openMemberDefinitionInMode)) return E_FAIL;
        const CreateDefinitionRecordFn create = ThisModuleDefinition().createRecord;
        const std::unique_ptr<DefinitionRecord> record = create ? create() : nullptr;
        if (!record || !ReadHostDefinition(definition, module.Context(), *record)) return E_FAIL;
        const HWND parentWindow = platform::ui::HwndFromParam(static_cast<ULONG>(parent));
        return OpenMemberDefinition(*dialogs, runMode, value, parentWindow, *record, module.Context()) ? S_OK : E_FAIL;
    });
}

}  // namespace codefw

/*
 * Creates the objects the host asks for: a member definition filled with the module's initial
 * record, or a bare member calculation. A new definition gets its contents by way of a data
 * stream: the record writes itself into it and the definition loads from it, so the two must agree
 * on the layout. The caller's pointer is cleared first and receives a reference only after every
 * step has succeeded.
 */
#include "common/codefw/co_norm_code_service.h"

#include "common/codefw/code_module.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/own_object.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"

namespace codefw {

HRESULT CoNormCodeService::CreateMemberDefinition(LONG memberType, IQDsnMembDef** definition)
{
    return modulecore::Guarded([&] {
        if (!definition) return E_POINTER;
        *definition = nullptr;
        CodeModule& module = ThisModule();
        module.EnsureLanguage();  // without texts the new definition has no name
        platform::ComPtr<IQDsnMembDef> created = CreateOwnObject<IQDsnMembDef>(ModuleClass::MembDef);
        if (!created) return E_FAIL;
        platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
        if (!stream) return E_FAIL;
        const CreateDefinitionRecordFn create = module.Definition().createRecord;
        // A module without a record factory gives null here, which ends in E_FAIL just like a
        // factory that returns nothing.
        const std::unique_ptr<DefinitionRecord> record = create ? create() : nullptr;
        if (!record) return E_FAIL;
        record->Initialise(memberType, ContextTexts(module.Context()));
        if (!record->Write(stream.Get()) || FAILED(created->Load(stream.Get()))) return E_FAIL;
        *definition = created.Detach();
        return S_OK;
    });
}

HRESULT CoNormCodeService::CreateMemberCalc(IQDsnMembCalc** calc)
{
    return modulecore::Guarded([&] {
        if (!calc) return E_POINTER;
        *calc = nullptr;
        platform::ComPtr<IQDsnMembCalc> created = CreateOwnObject<IQDsnMembCalc>(ModuleClass::MembCalc);
        if (!created) return E_FAIL;
        *calc = created.Detach();
        return S_OK;
    });
}

}  // namespace codefw

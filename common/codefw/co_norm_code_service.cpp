#include "common/codefw/co_norm_code_service.h"

#include "common/codefw/code_module.h"
#include "common/codefw/memb_def_record.h"
#include "common/codefw/memb_def_stream.h"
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
        MembDefRecord record;
        InitMembDefRecord(memberType, record, ContextTexts(module.Context()));
        if (!WriteMembDefRecord(record, stream.Get()) || FAILED(created->Load(stream.Get()))) return E_FAIL;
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

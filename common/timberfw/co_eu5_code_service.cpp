// The code service's factories of definitions and calculations, and its empty configuration
// dialog.
#include "common/timberfw/co_eu5_code_service.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/own_object.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

using modulecore::ClassRole;

// A host library that cannot give the default definition fails the creation (E_FAIL).
HRESULT CoEu5CodeService::CreateMemberDefinition(LONG memberType, IQDsnMembDef** definition)
{
    return modulecore::Guarded([&] {
        if (!definition) return E_POINTER;
        *definition = nullptr;
        // The smart pointer owns the object until Detach, so each failure below releases it and
        // leaves the caller's pointer null.
        auto object = modulecore::CreateOwnObject<IQDsnMembDef>(ThisModule(), ClassRole::MembDef);
        if (!object) return E_FAIL;
        const platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
        if (!stream) return E_FAIL;
        MEMB_Definition record;
        BuildMemberDefinition(memberType, record);
        // The defaults reach the object only through a stream: the record is written to it first,
        // then the object loads it. The caller gets the object only when both succeed.
        if (!MemberDataToHost(record, stream.Get()) || FAILED(object->Load(stream.Get()))) return E_FAIL;
        *definition = object.Detach();
        return S_OK;
    });
}

HRESULT CoEu5CodeService::CreateMemberCalc(IQDsnMembCalc** calc)
{
    return modulecore::Guarded([&] {
        if (!calc) return E_POINTER;
        *calc = nullptr;
        // Unlike a definition, a calculation goes out without any data loaded; only its creation
        // can fail here.
        auto created = modulecore::CreateOwnObject<IQDsnMembCalc>(ThisModule(), ClassRole::MembCalc);
        if (!created) return E_FAIL;
        *calc = created.Detach();
        return S_OK;
    });
}

HRESULT CoEu5CodeService::EditCalcConfiguration(LONG, HostCalcConfig* config, LONG* changed)
{
    // The result pointer is tested before config, so changed is already 0 when a null config
    // answers E_FAIL. The config is only tested for null, neither read nor written.
    if (!changed) return E_POINTER;
    *changed = 0;
    return config ? S_OK : E_FAIL;
}

}  // namespace timberfw

#include "common/modulecore/code_object_slots.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/own_object.h"
#include "platform/com/bstr.h"

namespace modulecore {

HRESULT CreateCodeService(const ModuleServer& server, IQDsnCodeService** service)
{
    return Guarded([&] {
        if (!service) return E_POINTER;
        *service = nullptr;
        return CreateOwnObject(server, ClassRole::CodeService, IQDsnCodeService::iid,
                               reinterpret_cast<void**>(service));
    });
}

HRESULT GiveUnitName(std::span<const UnitTableEntry> units, LONG kind, BSTR* name)
{
    if (!name) return E_POINTER;
    *name = platform::AllocBstr(FindUnit(units, kind).name);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveUnitFactor(std::span<const UnitTableEntry> units, LONG kind, double* factor)
{
    return Give(factor, FindUnit(units, kind).factor);
}

}  // namespace modulecore

#include "common/codefw/own_object.h"

#include "platform/com/cocreate.h"

namespace codefw {

HRESULT CreateOwnObject(ModuleClass role, REFIID iid, void** object)
{
    return CoCreateInstance(ModuleClassId(role), nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, iid, object);
}

}  // namespace codefw

/*
 * Turns a class role into the class id the given server holds for it and has COM create the
 * object.
 */
#include "common/modulecore/own_object.h"

#include "platform/com/cocreate.h"

namespace modulecore {

HRESULT CreateOwnObject(const ModuleServer& server, ClassRole role, REFIID iid, void** object)
{
    return CoCreateInstance(server.ClassId(role), nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, iid, object);
}

}  // namespace modulecore

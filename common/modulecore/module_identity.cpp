/*
 * Finds a class identifier by role; the first table entry with that role and a non-null identifier
 * wins.
 */
#include "common/modulecore/module_identity.h"

namespace modulecore {

const CLSID& ClassIdOf(const ModuleIdentity& identity, ClassRole role)
{
    if (role == ClassRole::None) return GUID_NULL;
    for (const ClassIdentity& cls : identity.classes)
        if (cls.role == role && cls.clsid) return *cls.clsid;
    return GUID_NULL;
}

}  // namespace modulecore

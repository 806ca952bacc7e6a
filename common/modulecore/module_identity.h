// What a code module says about itself: the names and class identifiers it registers.
// The framework code holds none of these; each module supplies its own table.
#pragma once

#include <span>

#include "common/modulecore/class_role.h"
#include "platform/com/guid.h"

namespace modulecore {

struct ClassIdentity {
    ClassRole role;
    const CLSID* clsid;
    const char* progId;                    // "AIJ.Code.1"
    const char* versionIndependentProgId;  // "AIJ.Code"
};

struct ModuleIdentity {
    std::span<const ClassIdentity> classes;  // registration order
    const char* groupName;                   // key name under "SOFTWARE\Kelvast\COM Services"
    const char* codeName;                    // "Code Name"
    DWORD groupId;                           // "Group ID": 0 steel, 2 timber
    const CLSID* codeClsid;                  // "GUID": the code object's class
    UINT descriptionStringId;                // own string resource describing every class
    bool keepTypeLibOnUnregister;            // the timber modules leave theirs registered
    const char* shortName;                   // names the language library ("steeljp")
    const char* reportName;                  // names the report template ("steeljp")
};

// The class of a role; GUID_NULL when the table names no class for it.
const CLSID& ClassIdOf(const ModuleIdentity& identity, ClassRole role);

}  // namespace modulecore

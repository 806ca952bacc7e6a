// Class identifiers of the steeluk module.
#pragma once

#include "common/modulecore/module_identity.h"
#include "platform/com/guid.h"

namespace steeluk {

// The BS parameter object (IQDsnMembParamsBS59_2000).
inline constexpr CLSID CLSID_NormMembParamsBS59_2000 = platform::MakeGuid("{00ED7B0D-476A-4983-87E2-D87C45D38B74}");

// Its row of the module's class table: registered beside the framework's classes, created by
// the member definition and the host, never by the framework by role.
inline constexpr modulecore::ClassIdentity kMembParamsClass{modulecore::ClassRole::None, &CLSID_NormMembParamsBS59_2000,
                                                            "Bs59_2000.MembParams.1", "Bs59_2000.MembParams"};

}  // namespace steeluk

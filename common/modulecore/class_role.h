// What a class of a module is for. The framework creates the module's own objects by role, so a
// module may list its classes in any order; a class is found by the role its identity names.
#pragma once

namespace modulecore {

enum class ClassRole {
    None,              // registered, never created by the framework
    Code,              // the code object the host creates first (IQDsnClient)
    CodeService,       // IQDsnCodeService
    MembDef,           // member definition (IQDsnMembDef)
    MembCalc,          // member calculation (IQDsnMembCalc)
    MembRes,           // member results (IQDsnMembRes)
    AdjoinService,     // buckling factors from adjoining members (IQDsnAdjoinService)
    IntPsEditService,  // internal-points edit service (IQDsnIntPsEditService)
};

}  // namespace modulecore

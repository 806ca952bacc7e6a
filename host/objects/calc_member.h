// A member of a code whose module is not a COM server: the host makes the module's calculation
// object through its factory export and hands it the records below (the member's framework-C
// values, the profile, forces and material, and what the host asks of the calculation). Values
// are in the host's units: m, m², m³, m⁴, kN, kN·m, kPa, kN/m³.
#pragma once

#include <string>
#include <string_view>

#include "hostapi/fwc/host_records.h"
#include "hostapi/memb_definition.h"
#include "platform/com/types.h"

namespace host {

// What the host sets in the calculation state before a calculation.
struct CalcStateValues {
    double pointPosition = 0.0;  // of the calculation point, a fraction of the member length
    double limitValue = 0.0;     // the slenderness limit
    bool stopOnLimit = false;
    LONG verifKind = 0;  // bits: 1 manual, 2 members, 4 groups verification, 8 dimensioning, 16 optimization
};

struct CalcMemberValues {
    std::string name;
    MEMB_CodeCalcData definition;
    PROF_ProfData profile;
    EFF_EffData forces;
    MAT_MatData material;
    CalcStateValues state;
};

// A code checked through a factory export, the module file that exports it (found beside the
// host) and the host's report template of the code, for a presentation that names none.
struct CalcModuleCode {
    std::string_view code;
    std::string_view moduleFile;
    std::string_view reportTemplate;
};

// The entry of code, or null for a code of the COM path.
const CalcModuleCode* FindCalcModuleCode(std::string_view code);

// The member length L of the calculation: LengthY, or for a negative LengthY -f, f times
// ReferenceLength (as the module takes it).
double CalcMemberLength(const MEMB_CodeCalcData& definition);

}  // namespace host

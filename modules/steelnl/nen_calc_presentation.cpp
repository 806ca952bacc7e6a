#include <new>

#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_detailed_results.h"

// A presentation of the last calculation, or null before SetEnvironment or when it cannot be
// made; the host deletes it.
CALC_ResultsPresentationInterface* NEN_Calc::CreateDetailedResults()
{
    if (!Definition || !Param || !State) return nullptr;
    try {
        return new (std::nothrow) NEN_DetailedResults(*Definition, *Param, *State, Results);
    } catch (...) {
        return nullptr;
    }
}

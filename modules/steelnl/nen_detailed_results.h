// The presentation of one calculation of steelnl that the host asks for after CalculMember: the
// results table of A_NEN_AllResults, and the texts of the results dialog and the report. It
// answers from its own copies, the same for as long as the host keeps it, whatever the
// calculation object does next. Owned by the host.
#pragma once

#include "modules/steelnl/nen_all_results.h"

class NEN_DetailedResults : public A_NEN_AllResults {
public:
    NEN_DetailedResults(const MEMB_Definition& definition, const CALC_Param& param, const CALC_ResultsState& state,
                        const NEN_ResultsData& results)
        : A_NEN_AllResults(definition, param, state, results)
    {
    }
};

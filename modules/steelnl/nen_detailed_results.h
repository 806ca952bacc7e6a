// The presentation of one calculation of steelnl that the host asks for after CalculMember: its
// own copies of the member's records and of the results, so that it answers the same for as
// long as the host keeps it, whatever the calculation object does next. Owned by the host.
#pragma once

#include "hostapi/fwc/code_presentation.h"
#include "modules/steelnl/nen_results_data.h"

class NEN_DetailedResults : public CALC_CodePresentationInterface {
public:
    NEN_DetailedResults(const MEMB_Definition& definition, const CALC_Param& param, const CALC_ResultsState& state,
                        const NEN_ResultsData& results)
        : CALC_CodePresentationInterface(definition, param, state)
    {
        Results = results;
    }

    NEN_ResultsData Results;
};

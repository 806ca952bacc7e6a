// The results presentation of one calculation of steelnl: its results table (the fixed lines of
// the member's values, forces, resistances and stability, then the check library's stored lines
// and messages), with the module's profile and material lines. It keeps its own copy of the
// results beside the base's copies of the member's records.
#pragma once

#include "hostapi/fwc/code_presentation.h"
#include "modules/steelnl/nen_results_data.h"

class A_NEN_AllResults : public CALC_CodePresentationInterface {
public:
    A_NEN_AllResults(const MEMB_Definition& definition, const CALC_Param& param, const CALC_ResultsState& state,
                     const NEN_ResultsData& results)
        : CALC_CodePresentationInterface(definition, param, state)
    {
        Results = results;
    }

    NEN_ResultsData Results;
};

#include "modules/steelnl/nen_calc.h"

// The presentation of the results is not built yet: the host gets no presentation object.
CALC_ResultsPresentationInterface* NEN_Calc::CreateDetailedResults() { return nullptr; }

// The terms of a deflection sum of a load combination, as they are printed beside the value:
// one text for the y direction, one for z.
#pragma once

#include <string>

namespace timbercommon {

struct DeflectionTexts {
    std::string First;   // y direction
    std::string Second;  // z direction

    // Appends one term to the text of direction which (0 y, 1 z; any other changes nothing):
    // "factor(1+kdef)*case" when kdef > 1e-12, else "factor*case", joined by " + ".
    void AppendTerm(int which, int caseNumber, double factor, double kdef);
};

}  // namespace timbercommon

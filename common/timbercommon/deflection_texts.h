// The terms of a deflection sum of a load combination, as they are printed beside the value:
// one text for the y direction, one for z.
#pragma once

#include <string>

namespace timbercommon {

struct DeflectionTexts {
    std::string First;   // y direction
    std::string Second;  // z direction

    // One term: "factor(1+kdef)*case" when kdef > 1e-12, else "factor*case", each number as
    // %g writes it.
    static std::string Term(int caseNumber, double factor, double kdef);
    // One term of a variable action with psi factors: "factor(first+psi2*kdef)*case" when kdef >
    // 1e-12 and first and psi2 are above -1e-12, else "factor*case".
    static std::string PsiTerm(int caseNumber, double factor, double first, double psi2, double kdef);
    // Appends term to the text of direction which (0 y, 1 z; any other changes nothing), joined
    // by " + ".
    void Append(int which, const std::string& term);
    // Append(which, Term(caseNumber, factor, kdef)).
    void AppendTerm(int which, int caseNumber, double factor, double kdef);
};

}  // namespace timbercommon

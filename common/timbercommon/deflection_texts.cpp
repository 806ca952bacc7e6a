#include "common/timbercommon/deflection_texts.h"

#include <cstdio>

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

namespace {

// %g as printf gives it: at most six significant digits.
std::string FormatTerm(int caseNumber, double factor, double kdef)
{
    char buffer[96];
    if (kdef > kZeroTolerance)
        std::snprintf(buffer, sizeof buffer, "%g(1+%g)*%d", factor, kdef, caseNumber);
    else
        std::snprintf(buffer, sizeof buffer, "%g*%d", factor, caseNumber);
    return buffer;
}

}  // namespace

void DeflectionTexts::AppendTerm(int which, int caseNumber, double factor, double kdef)
{
    std::string* text = which == 0 ? &First : which == 1 ? &Second : nullptr;
    if (text == nullptr) return;
    if (!text->empty()) *text += " + ";
    *text += FormatTerm(caseNumber, factor, kdef);
}

}  // namespace timbercommon

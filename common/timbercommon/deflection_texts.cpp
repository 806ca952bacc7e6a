/*
 * Formats the terms of a sum and joins them per direction. Term and PsiTerm only return text;
 * Append alone changes First and Second, so a PsiTerm result has to be handed to it, while
 * AppendTerm does both steps for a plain term.
 */
#include "common/timbercommon/deflection_texts.h"

#include <charconv>

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

namespace {

constexpr int kSignificantDigits = 6;

// value as printf's %g writes it: at most six significant digits, fixed or scientific notation
// by its exponent, no trailing zeros. to_chars writes it without printf's formatting machinery.
void AppendNumber(std::string& text, double value)
{
    // Six digits with sign, point and exponent take at most 13 characters, as in -1.23457e-100, so
    // the conversion cannot run out of room.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
    text.append(buffer, written.ptr);
}

}  // namespace

std::string DeflectionTexts::Term(int caseNumber, double factor, double kdef)
{
    std::string term;
    AppendNumber(term, factor);
    if (kdef > kZeroTolerance) {
        term += "(1+";
        AppendNumber(term, kdef);
        term += ')';
    }
    term += '*';
    term += std::to_string(caseNumber);
    return term;
}

std::string DeflectionTexts::PsiTerm(int caseNumber, double factor, double first, double psi2, double kdef)
{
    // A clearly negative first or psi2 drops the kdef part as well, because the 0.0 selects Term's
    // short form. Otherwise (2, 1.5, 0.7, 0.3, 0.8) gives 1.5(0.7+0.3*0.8)*2.
    if (!(kdef > kZeroTolerance && first > -kZeroTolerance && psi2 > -kZeroTolerance)) return Term(caseNumber, factor, 0.0);
    std::string term;
    AppendNumber(term, factor);
    term += '(';
    AppendNumber(term, first);
    term += '+';
    AppendNumber(term, psi2);
    term += '*';
    AppendNumber(term, kdef);
    term += ")*";
    term += std::to_string(caseNumber);
    return term;
}

void DeflectionTexts::Append(int which, const std::string& term)
{
    std::string* text = which == 0 ? &First : which == 1 ? &Second : nullptr;
    if (text == nullptr) return;
    if (!text->empty()) *text += " + ";
    *text += term;
}

void DeflectionTexts::AppendTerm(int which, int caseNumber, double factor, double kdef)
{
    Append(which, Term(caseNumber, factor, kdef));
}

}  // namespace timbercommon

/*
 * Turns one stored results line into a single text. A line that holds a message gives that
 * message, a shown check line gives its three clauses followed by the formula and ratio, and a
 * line that is neither gives an empty text. The caller passes in the function that formats
 * numbers, so the ratio and the terms of the formula are written by the same rule.
 */
#include "modules/steelnl/nen_stored_lines.h"

#include <string_view>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_check_lines.h"
#include "modules/steelnl/nen_host_texts.h"

namespace {

// As printf's "%12s": the text right-aligned in a field of that many bytes.
void AppendRightAligned(std::string& line, const char* text, std::size_t width)
{
    const std::string_view shown(text);
    // A text as long as the field or longer is added whole, not cut; a width of 12 puts 7 spaces
    // before a text of 5 bytes.
    if (shown.size() < width) line.append(width - shown.size(), ' ');
    line += shown;
}

// "label: clause"
void AppendClause(std::string& line, SHORT label, const CString& clause)
{
    line += DSN_MsgText(label);
    line += ": ";
    line += clause.Str();
}

// The clauses, then the formula and ratio: "c1+c2=ratio", "c1/c2=ratio" of a quotient form, or
// the three stresses.
CString CheckLineText(const NEN_Data& results, std::size_t i, const NEN_NumberText& P)
{
    constexpr std::size_t kClauseWidth = 12;
    std::string line;
    AppendClause(line, 22096, NEN_ClauseText(results.LineClause1[i], true));
    line += "    ";
    AppendClause(line, 22098, NEN_ClauseText(results.LineClause2[i], false));
    line += "    ";
    line += DSN_MsgText(22100);
    line += ": ";
    AppendRightAligned(line, NEN_ClauseText(results.LineClause3[i], false).GetString(), kClauseWidth);
    line += "   ";
    if (UnevaluableCheckLine(results, i)) {
        line += DSN_MsgText(kNenNotCheckableText);
        return CString(line);
    }

    // Held as a reference while P is called again for the terms below, which relies on P's texts
    // staying valid while the table is read.
    const std::string& ratio = P(results.LineRatio[i]);
    const SHORT terms = results.LineStatus[i];
    const NEN_FormulaForm form = FormulaFormOf(results.LineValue[i]);
    const double c1 = results.LineC1[i];
    const double c2 = results.LineC2[i];
    const double c3 = results.LineC3[i];
    const bool quotient = form == NEN_FormulaForm::PerThousand || form == NEN_FormulaForm::PerMillion;

    if (terms <= 1) {
        line += ratio;
    } else if (terms == 2 && form == NEN_FormulaForm::Sum) {
        line += P(c1) + "+" + P(c2) + "=" + ratio;
    } else if (terms == 2 && quotient) {
        // Both terms are divided by the same s, so their quotient is unchanged.
        const double s = FormulaDivisor(form);
        line += P(c1 / s) + "/" + P(c2 / s) + "=" + ratio;
    } else if (terms == 3 && form == NEN_FormulaForm::Sum) {
        line += P(c1) + "+" + P(c2) + "+" + P(c3) + "=" + ratio;
    } else if (terms == 3 && form == NEN_FormulaForm::Stresses) {
        AppendStresses(line, c1, c2, c3);
        line += ratio;
    } else {
        // A term count and form that match no case drop the whole line, including the clauses
        // already built.
        return CString();
    }
    return CString(line);
}

}  // namespace

CString NEN_StoredLineText(const NEN_Data& results, std::size_t index, const NEN_NumberText& number)
{
    if (IsStoredMessage(results, index)) return NEN_MessageText(results.LineValue[index]);
    if (ShownCheckLine(results, index)) return CheckLineText(results, index, number);
    return CString();
}

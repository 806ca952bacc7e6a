// The stored lines of the results table: a message, or a check line with its clauses, its
// formula and its ratio, all in one text whatever column is asked.
#include <string>
#include <string_view>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_all_results.h"

namespace {

// As printf's "%12s": the text right-aligned in a field of that many bytes.
void AppendRightAligned(std::string& line, const char* text, std::size_t width)
{
    const std::string_view shown(text);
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

}  // namespace

CString A_NEN_AllResults::StoredLineText(std::size_t index) const
{
    if (IsStoredMessage(Results, index)) return MessageText(Results.LineValue[index]);
    if (::ShownCheckLine(Results, index)) return CheckLineText(index);
    return CString();
}

// The clauses, then the formula and ratio: "c1+c2=ratio", "c1/c2=ratio" of a quotient form, or
// the three stresses.
CString A_NEN_AllResults::CheckLineText(std::size_t i) const
{
    constexpr std::size_t kClauseWidth = 12;
    std::string line;
    AppendClause(line, 22096, ClauseText(Results.LineClause1[i], true));
    line += "    ";
    AppendClause(line, 22098, ClauseText(Results.LineClause2[i], false));
    line += "    ";
    line += DSN_MsgText(22100);
    line += ": ";
    AppendRightAligned(line, ClauseText(Results.LineClause3[i], false).GetString(), kClauseWidth);
    line += "   ";
    if (UnevaluableCheckLine(Results, i)) {
        line += DSN_MsgText(kNenNotCheckableText);
        return CString(line);
    }

    const std::string& ratio = P(Results.LineRatio[i]);
    const SHORT terms = Results.LineStatus[i];
    const NEN_FormulaForm form = FormulaFormOf(Results.LineValue[i]);
    const double c1 = Results.LineC1[i];
    const double c2 = Results.LineC2[i];
    const double c3 = Results.LineC3[i];
    const bool quotient = form == NEN_FormulaForm::PerThousand || form == NEN_FormulaForm::PerMillion;

    if (terms <= 1) {
        line += ratio;
    } else if (terms == 2 && form == NEN_FormulaForm::Sum) {
        line += P(c1) + "+" + P(c2) + "=" + ratio;
    } else if (terms == 2 && quotient) {
        const double s = FormulaDivisor(form);
        line += P(c1 / s) + "/" + P(c2 / s) + "=" + ratio;
    } else if (terms == 3 && form == NEN_FormulaForm::Sum) {
        line += P(c1) + "+" + P(c2) + "+" + P(c3) + "=" + ratio;
    } else if (terms == 3 && form == NEN_FormulaForm::Stresses) {
        AppendStresses(line, c1, c2, c3);
        line += ratio;
    } else {
        return CString();
    }
    return CString(line);
}

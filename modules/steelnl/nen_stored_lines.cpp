// The stored lines of the results table: a message, or a check line with its clauses, its
// formula and its ratio, all in one text whatever column is asked.
#include <string>

#include "modules/steelnl/nen_all_results.h"
#include "platform/text/text.h"

CString A_NEN_AllResults::StoredLineText(std::size_t index) const
{
    if (IsStoredMessage(Results, index)) return MessageText(Results.LineValue[index]);
    if (::ShownCheckLine(Results, index)) return CheckLineText(index);
    return CString();
}

CString A_NEN_AllResults::CheckLineText(std::size_t i) const
{
    const CString clauses[3] = {ClauseText(Results.LineClause1[i], true), ClauseText(Results.LineClause2[i], false),
                                ClauseText(Results.LineClause3[i], false)};
    const std::string head = platform::text::Format(
        "%s: %s    %s: %s    %s: %12s   ", HostText(22096).GetString(), clauses[0].GetString(),
        HostText(22098).GetString(), clauses[1].GetString(), HostText(22100).GetString(), clauses[2].GetString());
    if (UnevaluableCheckLine(Results, i)) return CString(head + HostText(kNenNotCheckableText).Str());
    const CString ratio = P(Results.LineRatio[i]);
    const SHORT terms = Results.LineStatus[i];
    const NEN_FormulaForm form = FormulaFormOf(Results.LineValue[i]);
    const double c1 = Results.LineC1[i];
    const double c2 = Results.LineC2[i];
    const double c3 = Results.LineC3[i];

    if (terms <= 1) return CString(head + ratio.Str());
    if (terms == 2 && form == NEN_FormulaForm::Sum) {
        return CString(head + platform::text::Format("%s+%s=%s", P(c1).GetString(), P(c2).GetString(), ratio.GetString()));
    }
    if (terms == 2 && (form == NEN_FormulaForm::PerThousand || form == NEN_FormulaForm::PerMillion)) {
        const double s = FormulaDivisor(form);
        return CString(head + platform::text::Format("%s/%s=%s", P(c1 / s).GetString(), P(c2 / s).GetString(),
                                                     ratio.GetString()));
    }
    if (terms == 3 && form == NEN_FormulaForm::Sum) {
        return CString(head + platform::text::Format("%s+%s+%s=%s", P(c1).GetString(), P(c2).GetString(),
                                                     P(c3).GetString(), ratio.GetString()));
    }
    if (terms == 3 && form == NEN_FormulaForm::Stresses) {
        return CString(head + platform::text::Format("sx=%.0f sy=%.0f txy=%.0f: %s", c1, c2, c3, ratio.GetString()));
    }
    return CString();
}

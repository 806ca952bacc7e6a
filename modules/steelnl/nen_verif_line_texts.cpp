// The short texts of the first fifteen shown check lines: formula, ratio and clause, for the
// results dialog and the report.
#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_detailed_results.h"

namespace {

constexpr double kMessageNoVerification = 57.0;  // stands for a first line of 0.00

void AppendFormula(const NEN_Data& d, std::size_t i, CString& text)
{
    const NEN_FormulaForm form = FormulaFormOf(d.LineValue[i]);
    const int terms = d.LineStatus[i];
    switch (form) {
    case NEN_FormulaForm::Sum:
        if (terms >= 1) text.AppendFormat("%.2f", d.LineC1[i]);
        if (terms >= 2) text.AppendFormat("+%.2f", d.LineC2[i]);
        if (terms >= 3) text.AppendFormat("+%.2f", d.LineC3[i]);
        if (terms >= 1) text += "=";
        break;
    case NEN_FormulaForm::Stresses:
        text.AppendFormat("sx=%.0f sy=%.0f txy=%.0f: ", d.LineC1[i], d.LineC2[i], d.LineC3[i]);
        break;
    case NEN_FormulaForm::PerThousand:
    case NEN_FormulaForm::PerMillion: {
        const double s = FormulaDivisor(form);
        text.AppendFormat("%.1f / %.1f =", d.LineC1[i] / s, d.LineC2[i] / s);
        break;
    }
    case NEN_FormulaForm::None: break;
    }
}

}  // namespace

void NEN_DetailedResults::FormatVerifLineText(std::size_t index, CString& text) const
{
    text.Empty();
    const SHORT message = MapClauseToMessageId(Results.LineClause3[index]);
    const char* clause = message > 0 ? DSN_MsgText(message) : "";
    if (UnevaluableCheckLine(Results, index)) {
        text.Format("%s %s", DSN_MsgText(kNenNotCheckableText), clause);
        return;
    }
    AppendFormula(Results, index, text);
    text.AppendFormat("%.2f %s", Results.LineRatio[index], clause);
}

void NEN_DetailedResults::GetVerifLine(SHORT line, SHORT component, CString& text) const
{
    text.Empty();
    const int wanted = 3 * (line - 1) + component;
    int shown = 0;
    for (std::size_t i = 0; i < Results.StoredLineCount(); ++i) {
        if (!ShownCheckLine(i)) {
            if (wanted == 1 && Results.LineValue[i] == kMessageNoVerification) {
                text = "0.00";
                return;
            }
            continue;
        }
        if (++shown == wanted) {
            FormatVerifLineText(i, text);
            return;
        }
    }
}

bool NEN_DetailedResults::IsVerifLineShown(SHORT line) const
{
    CString text;
    for (SHORT component = 1; component <= 3; ++component) {
        GetVerifLine(line, component, text);
        if (!text.IsEmpty()) return true;
    }
    return false;
}

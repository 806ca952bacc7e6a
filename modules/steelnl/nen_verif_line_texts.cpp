// The short texts of the first fifteen shown check lines: formula, ratio and clause, for the
// results dialog and the report.
#include <string>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_detailed_results.h"
#include "platform/text/text.h"

namespace {

constexpr double kMessageNoVerification = 57.0;  // stands for a first line of 0.00

// Writes the formula up to its equals sign; the caller adds the ratio. A sum of 0.30 and 0.25 with
// two terms gives "0.30+0.25=". A sum without terms, or the form None, adds nothing, so the ratio
// stands alone.
void AppendFormula(const NEN_Data& d, std::size_t i, std::string& text)
{
    using platform::text::AppendFixed;
    const NEN_FormulaForm form = FormulaFormOf(d.LineValue[i]);
    const int terms = d.LineStatus[i];
    switch (form) {
    case NEN_FormulaForm::Sum: {
        const double c[3] = {d.LineC1[i], d.LineC2[i], d.LineC3[i]};
        // The bound of 3 keeps a larger stored count from reading past the array.
        for (int term = 0; term < terms && term < 3; ++term) {
            if (term > 0) text += '+';
            AppendFixed(text, c[term], 2);
        }
        if (terms >= 1) text += '=';
        break;
    }
    case NEN_FormulaForm::Stresses: AppendStresses(text, d.LineC1[i], d.LineC2[i], d.LineC3[i]); break;
    case NEN_FormulaForm::PerThousand:
    case NEN_FormulaForm::PerMillion: {
        const double s = FormulaDivisor(form);
        AppendFixed(text, d.LineC1[i] / s, 1);
        text += " / ";
        AppendFixed(text, d.LineC2[i] / s, 1);
        text += " =";
        break;
    }
    case NEN_FormulaForm::None: break;
    }
}

}  // namespace

void NEN_DetailedResults::FormatVerifLineText(std::size_t index, CString& text) const
{
    const SHORT message = MapClauseToMessageId(Results.LineClause3[index]);
    // Without a message number the clause is empty, and the line then ends in the space added
    // below.
    const char* clause = message > 0 ? DSN_MsgText(message) : "";
    std::string line;
    if (UnevaluableCheckLine(Results, index)) {
        line += DSN_MsgText(kNenNotCheckableText);
    } else {
        AppendFormula(Results, index, line);
        platform::text::AppendFixed(line, Results.LineRatio[index], 2);
    }
    line += ' ';
    line += clause;
    text = CString(line);
}

void NEN_DetailedResults::GetVerifLine(SHORT line, SHORT component, CString& text) const
{
    const int wanted = 3 * (line - 1) + component;
    // Numbers outside the kept range are made afresh on each call; below 1 no count matches and
    // the text stays empty.
    if (wanted < 1 || static_cast<std::size_t>(wanted) > verifTexts_.size()) {
        MakeVerifLine(wanted, text);
        return;
    }
    std::optional<CString>& kept = verifTexts_[static_cast<std::size_t>(wanted - 1)];
    if (!kept) MakeVerifLine(wanted, kept.emplace());
    text = *kept;
}

void NEN_DetailedResults::MakeVerifLine(int wanted, CString& text) const
{
    text.Empty();
    int shown = 0;
    for (std::size_t i = 0; i < Results.StoredLineCount(); ++i) {
        if (!ShownCheckLine(i)) {
            // Reached only before the first shown line, because a wanted number of 1 returns
            // there.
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

// One non-empty component is enough. Asking through GetVerifLine also keeps the texts within its
// range for a later read.
bool NEN_DetailedResults::IsVerifLineShown(SHORT line) const
{
    CString text;
    for (SHORT component = 1; component <= 3; ++component) {
        GetVerifLine(line, component, text);
        if (!text.IsEmpty()) return true;
    }
    return false;
}

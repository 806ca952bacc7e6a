#include "modules/steelnl/nen_check_lines.h"

#include <cmath>

#include "modules/steelnl/nen_codes.h"
#include "platform/text/text.h"

namespace {

constexpr SHORT kReportedPoint = 3;

struct FormValue {
    double value;
    NEN_FormulaForm form;
};

// Tried in this order; each matches within 0.5.
constexpr FormValue kForms[] = {
    {0.0, NEN_FormulaForm::Sum},
    {1.0, NEN_FormulaForm::Stresses},
    {1000.0, NEN_FormulaForm::PerThousand},
    {1000000.0, NEN_FormulaForm::PerMillion},
};

bool IsStored(const NEN_Data& results, std::size_t index) { return index < results.StoredLineCount(); }

}  // namespace

NEN_FormulaForm FormulaFormOf(double lineValue)
{
    for (const FormValue& f : kForms) {
        if (std::fabs(lineValue - f.value) < 0.5) return f.form;
    }
    return NEN_FormulaForm::None;
}

double FormulaDivisor(NEN_FormulaForm form)
{
    switch (form) {
    case NEN_FormulaForm::PerThousand: return 1000.0;
    case NEN_FormulaForm::PerMillion: return 1000000.0;
    default: return 1.0;
    }
}

void AppendStresses(std::string& text, double c1, double c2, double c3)
{
    text += "sx=";
    platform::text::AppendFixed(text, c1, 0);
    text += " sy=";
    platform::text::AppendFixed(text, c2, 0);
    text += " txy=";
    platform::text::AppendFixed(text, c3, 0);
    text += ": ";
}

bool IsStoredMessage(const NEN_Data& results, std::size_t index)
{
    return IsStored(results, index) && results.LineStatus[index] == kNenMessageStatus;
}

bool ShownCheckLine(const NEN_Data& results, std::size_t index)
{
    if (!IsStored(results, index) || results.LineStatus[index] < 0) return false;
    const SHORT point = results.LinePoint[index];
    // A line at the member's ends or span that fails the member is what its verdict rests on.
    return point == kMemberPoint || point == kReportedPoint || results.LineRatio[index] > kPassingRatio;
}

bool UnevaluableCheckLine(const NEN_Data& results, std::size_t index)
{
    return IsStored(results, index) && results.LineStatus[index] >= 0 && results.LineRatio[index] >= kNenRatioCap;
}

std::optional<std::size_t> GoverningCheckLine(const NEN_Data& results)
{
    std::optional<std::size_t> governing;
    double largest = 0.0;
    for (std::size_t i = 0; i < results.StoredLineCount(); ++i) {
        if (ShownCheckLine(results, i) && results.LineRatio[i] > largest) {
            largest = results.LineRatio[i];
            governing = i;
        }
    }
    return governing;
}

double LargestRatio(const NEN_Data& results)
{
    const std::optional<std::size_t> g = GoverningCheckLine(results);
    return g ? results.LineRatio[*g] : 0.0;
}

// The stored verification lines of a NEN results record as the results table reads them: which
// are shown, which is governing, and how a line's formula is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "modules/steelnl/nen_data.h"

// A check line's LineStatus; 0 or more is a check line with that many formula terms.
inline constexpr SHORT kNenMessageStatus = -2;
// Host text of message n: kNenMessageTextBase + n.
inline constexpr int kNenMessageTextBase = 22115;
// The ratio a check line stores when it could not be evaluated, and the cap of every ratio.
inline constexpr double kNenRatioCap = 999.0;
// Host text that stands for the ratio and formula of such a line: "not checkable".
inline constexpr SHORT kNenNotCheckableText = 22114;

// How a check line writes its terms, chosen by its LineValue.
enum class NEN_FormulaForm {
    Sum,          // the terms as they are, joined by '+'
    Stresses,     // sx, sy and txy
    PerThousand,  // a quotient of the terms divided by 1000
    PerMillion,   // a quotient of the terms divided by 1000000
    None,
};

// The form whose value lies within 0.5 of the line's value: 0, 1, 1000, 1000000, else none.
NEN_FormulaForm FormulaFormOf(double lineValue);
// The divisor of a quotient form, 1 for the others.
double FormulaDivisor(NEN_FormulaForm form);
// The stresses of a line of the Stresses form: "sx=<c1> sy=<c2> txy=<c3>: ", in whole N/mm².
void AppendStresses(std::string& text, double c1, double c2, double c3);

// A message, at any point.
bool IsStoredMessage(const NEN_Data& results, std::size_t index);
// A check line of the member (point 0) or of the reported calculation point (point 3).
bool ShownCheckLine(const NEN_Data& results, std::size_t index);
// A check line at the ratio cap: its check could not be evaluated, and no text shows it as a
// quotient or a ratio.
bool UnevaluableCheckLine(const NEN_Data& results, std::size_t index);
// The first shown check line with the largest ratio above 0; none when no ratio is above 0.
std::optional<std::size_t> GoverningCheckLine(const NEN_Data& results);
// The governing line's ratio, 0 when there is none.
double LargestRatio(const NEN_Data& results);

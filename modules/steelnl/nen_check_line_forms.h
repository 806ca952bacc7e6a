// How the presentation reads a stored verification line: whether the results table shows it,
// the form of its formula, and the host message that names a clause code.
#pragma once

#include <cmath>
#include <cstddef>

#include "modules/steelnl/nen_data.h"

namespace steelnl {

enum class FormulaForm { Sum, Stress, Quotient1000, Quotient1000000, None };

// A check line (status 0 or more, the number of its terms) of the member or the reported point.
inline bool IsShownCheckLine(const NEN_Data& d, std::size_t i)
{
    return d.LineStatus[i] >= 0 && (d.LinePoint[i] == 0 || d.LinePoint[i] == 3);
}

inline bool IsMessageLine(const NEN_Data& d, std::size_t i) { return d.LineStatus[i] == -2; }

// LineValue selects the form, each value within 0.5, tried in this order.
inline FormulaForm SelectFormulaForm(double value)
{
    struct Form {
        double value;
        FormulaForm form;
    };
    static constexpr Form kForms[] = {{0.0, FormulaForm::Sum},
                                      {1.0, FormulaForm::Stress},
                                      {1000.0, FormulaForm::Quotient1000},
                                      {1000000.0, FormulaForm::Quotient1000000}};
    for (const Form& f : kForms) {
        if (std::fabs(value - f.value) < 0.5) return f.form;
    }
    return FormulaForm::None;
}

// The divisor of a quotient form, 1 otherwise.
inline double QuotientScale(FormulaForm form)
{
    if (form == FormulaForm::Quotient1000) return 1000.0;
    if (form == FormulaForm::Quotient1000000) return 1000000.0;
    return 1.0;
}

// The host message number of a clause code written by the check library; 0 for any other code.
SHORT ClauseMessageId(SHORT code);

}  // namespace steelnl

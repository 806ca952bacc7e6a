/*
 * Turns values into display texts and entered texts back into values through the host's unit
 * service, which is fetched anew on each call. Formatting multiplies by the factor of a kind and
 * parsing divides by it, both taking it from the same helper. With a memo present, texts and names
 * are looked up there first and only successes are stored, so a failed request reaches the host
 * and its hook again next time. Memo entries do not record the unit system, so they must be
 * forgotten when it changes.
 */
#include "common/modulecore/unit_basic.h"

#include <cmath>

#include "platform/com/bstr.h"
#include "platform/text/text.h"

namespace modulecore {

LONG UNIT_Basic::DisplayCode(int kind) const
{
    // A quotient kind lies past the code table, where HostCode answers -1, so its numerator stands
    // in: kind 10 as 7 / 5 is shown with the host code of kind 7, which is 6.
    return kinds_->HostCode(kinds_->IsQuotient(kind) ? kinds_->numerator : kind);
}

// A quotient kind divides its numerator's factor by its denominator's, so that a parsed text
// gives back the value it was formatted from.
bool UNIT_Basic::Factor(HostUnitService* units, int kind, double& factor) const
{
    factor = 1.0;
    if (!kinds_->IsQuotient(kind)) return SUCCEEDED(units->GetFactor(kinds_->HostCode(kind), &factor));
    double over = 1.0;
    double under = 1.0;
    if (FAILED(units->GetFactor(kinds_->HostCode(kinds_->numerator), &over)) ||
        FAILED(units->GetFactor(kinds_->HostCode(kinds_->denominator), &under)) || under == 0.0)
        return false;
    // With 0.001 for the numerator and 100 for the denominator the factor is 0.00001, so 2500 is
    // shown as 0.025.
    factor = over / under;
    return true;
}

std::string UNIT_Basic::FormatValueWithUnit(int kind, double value, double exponent)
{
    HostUnitService* units = GetUnitService();
    if (!kinds_->Has(kind)) return {};
    // Checked before the memo, so a text kept earlier is not shown once the service is gone.
    if (!units) {
        if (kinds_->formatter == ValueFormatter::older) OnValueFailure(kind);
        return {};
    }
    if (!memo_) return MakeValueText(units, kind, value, exponent);
    if (const std::string* kept = memo_->FindValue(kind, value, exponent)) return *kept;
    std::string text = MakeValueText(units, kind, value, exponent);
    if (!text.empty()) memo_->KeepValue(kind, value, exponent, text);
    return text;
}

std::string UNIT_Basic::MakeValueText(HostUnitService* units, int kind, double value, double exponent)
{
    double factor = 1.0;
    if (!Factor(units, kind, factor)) {
        OnValueFailure(kind);
        return {};
    }
    // The exponent acts on the factor, not on the value: factor 100 with exponent 2 gives 10000,
    // so 0.5 becomes 5000.
    if (exponent != 1.0) factor = std::pow(factor, exponent);
    // A value beyond what the display unit can hold shows nothing, never "inf".
    const double shown = value * factor;
    if (!std::isfinite(shown)) return {};
    platform::BStr text;
    if (FAILED(units->Format(DisplayCode(kind), shown, text.Out()))) {
        OnValueFailure(kind);
        return {};
    }
    return text.ToUtf8();
}

std::string UNIT_Basic::UnitName(int kind)
{
    HostUnitService* units = GetUnitService();
    if (!units || !kinds_->Has(kind)) return {};
    bool made = false;
    if (!memo_) return MakeUnitName(units, kind, made);
    if (const std::string* kept = memo_->FindName(kind)) return *kept;
    std::string name = MakeUnitName(units, kind, made);
    if (made) memo_->KeepName(kind, name);
    return name;
}

std::string UNIT_Basic::MakeUnitName(HostUnitService* units, int kind, bool& made)
{
    if (kinds_->IsQuotient(kind)) {
        // Going through UnitName keeps each part under its own kind and runs the name hook for the
        // part that failed.
        const std::string over = UnitName(kinds_->numerator);
        const std::string under = UnitName(kinds_->denominator);
        made = !over.empty() && !under.empty();
        return over + "/" + under;
    }
    platform::BStr name;
    if (FAILED(units->GetName(kinds_->HostCode(kind), name.Out()))) {
        OnNameFailure(kind);
        return {};
    }
    made = true;
    return name.ToUtf8();
}

double UNIT_Basic::ParseValueWithUnit(int kind, const std::string& text)
{
    HostUnitService* units = GetUnitService();
    if (!units || !kinds_->Has(kind)) return 0.0;
    double factor = 1.0;
    // A zero or non-finite factor would turn any entry into infinity or NaN.
    if (!Factor(units, kind, factor) || factor == 0.0 || !std::isfinite(factor)) {
        OnValueFailure(kind);
        return 0.0;
    }
    // The inverse of formatting with exponent 1: "12.5" with a factor of 0.001 gives 12500.
    return platform::text::StrToD(text.c_str(), nullptr) / factor;
}

}  // namespace modulecore

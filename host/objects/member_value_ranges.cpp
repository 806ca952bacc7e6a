#include "host/objects/member_value_ranges.h"

#include <cmath>
#include <string>

#include "host/objects/material_values.h"
#include "host/objects/member_names.h"
#include "host/objects/number_text.h"

namespace host {
namespace {

constexpr LONG kAdmissibleRatio = 2;
// A point may reach twice its resistance where a case allows it; no case allows more.
constexpr double kLargestAdmissibleRatio = 2.0;
// No member carries a force of 1e12 N or a moment of 1e12 N·m (a large bridge's reach 1e9 N·m).
constexpr double kLargestLoad = 1e12;

bool IsStrengthOrModulus(LONG code)
{
    const MaterialReal* real = MaterialRealOf(code);
    return real && real->strength;
}

}  // namespace

void ExpectCaseRealRanges(const JsonField& reals)
{
    for (const auto& item : reals.Value().items()) {
        const JsonField entry = reals.Member(item.key());
        if (CodeOfKey(entry, item.key(), CaseRealNames()) != kAdmissibleRatio) continue;
        const double ratio = entry.Number();
        if (!(ratio > 0.0 && ratio <= kLargestAdmissibleRatio))
            entry.Fail("an admissible ratio of " + NumberText(ratio) + ": it takes above 0 to 2");
    }
}

void ExpectMaterialRealRanges(const JsonField& reals)
{
    for (const auto& item : reals.Value().items()) {
        const JsonField entry = reals.Member(item.key());
        if (!IsStrengthOrModulus(CodeOfKey(entry, item.key(), MaterialRealNames()))) continue;
        const double value = entry.Number();
        if (!(value > 0.0))
            entry.Fail("a strength or modulus of " + NumberText(value) + " N/m²: it takes a value above 0");
    }
}

double LoadNumberOr(const JsonField& object, std::string_view key, const char* unit)
{
    if (!object.Has(key)) return 0.0;
    const JsonField value = object.Member(key);
    const double number = value.Number();
    if (std::fabs(number) > kLargestLoad) {
        const std::string what = std::string_view(unit) == "N" ? "a force of " : "a moment of ";
        value.Fail(what + NumberText(number) + " " + unit + ": it takes -1e+12 to 1e+12 " + unit);
    }
    return number;
}

}  // namespace host

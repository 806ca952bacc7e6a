#include "host/objects/member_value_ranges.h"

#include <string>

#include "host/objects/material_values.h"
#include "host/objects/member_names.h"
#include "host/objects/number_text.h"

namespace host {
namespace {

constexpr LONG kAdmissibleRatio = 2;
// A point may reach twice its resistance where a case allows it; no case allows more.
constexpr double kLargestAdmissibleRatio = 2.0;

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

}  // namespace host

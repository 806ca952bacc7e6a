#include "host/objects/member_value_ranges.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "host/objects/member_names.h"
#include "host/objects/number_text.h"

namespace host {
namespace {

constexpr LONG kAdmissibleRatio = 2;
// A point may reach twice its resistance where a case allows it; no case allows more.
constexpr double kLargestAdmissibleRatio = 2.0;

// Material reals that are strengths or moduli (N/m²): E 2, G 3, fy 4, fc,0,k 5, fu 7, E0,05 11,
// fm,k 15, ft,0,k 16, ft,90,k 17, fc,90,k 18, fv,k 19.
constexpr LONG kStrengthsAndModuli[] = {2, 3, 4, 5, 7, 11, 15, 16, 17, 18, 19};

bool IsStrengthOrModulus(LONG code)
{
    return std::find(std::begin(kStrengthsAndModuli), std::end(kStrengthsAndModuli), code) !=
           std::end(kStrengthsAndModuli);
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

// Value keys: the module's own keys in lookup order, then the value lines of RES_Results.
#include <array>

#include "common/codefw/results/buckling_left_out_line.h"
#include "common/modulecore/find_by_name.h"
#include "modules/steeluk/results/report_keys.h"
#include "modules/steeluk/results/value_lines.h"

namespace steeluk {
namespace key_values {
namespace {

using ValueKey = codefw::ValueKey;
using Source = ValueKey::Source;
using R = RES_Results;

constexpr auto Text = &codefw::TextValueKey;
using codefw::LineValueKey;

// A material item in the form of the value lines: the strengths are the check's, which a point
// not checkable has none of.
LONG UkFlags(codefw::RTF_Results& results) { return static_cast<R&>(results).GetResultRecord().Flags; }

template <SHORT Item>
void MaterialLine(codefw::RTF_Results& results, std::string& line)
{
    PointItemLine(static_cast<R&>(results), Item, true, line);
}

template <SHORT Item>
constexpr ValueKey Material(std::string_view name)
{
    return {name, Source::Line, 0, &MaterialLine<Item>};
}

// "Strenghts" is the template's own spelling, kept.
constexpr std::array kValueKeys{
    // The note of a slender section, said only where the point's section is class 4.
    LineValueKey<&R::GetClass4Warning>("Class4Warning"),
    Text("Material", 37),
    // The material name of item 2, column 4: the host's.
    ValueKey{"MaterialName", Source::MaterialName},
    Material<3>("MatFy"),
    Material<4>("MatE"),
    Text("Forces", 190),
    Text("Strenghts", 39),
    Text("SectCheck", 34),
    LineValueKey<&R::GetVerifLine1>("VerifLine1"),
    LineValueKey<&R::GetVerifLine2>("VerifLine2"),
    Text("BuckCheck", 35),
    LineValueKey<&R::GetVerifLine3>("VerifLine3"),
    LineValueKey<&R::GetVerifLine4>("VerifLine4"),
    // An axis left out of the buckling check on purpose, said after the buckling lines.
    codefw::LeftOutValueKey<&UkFlags, 'y'>("VerifLine5"),
    codefw::LeftOutValueKey<&UkFlags, 'z'>("VerifLine6"),
};
static_assert(kValueKeys.size() == 15);

}  // namespace
}  // namespace key_values

const codefw::ValueKey* FindValueKey(std::string_view key)
{
    if (const codefw::ValueKey* found = modulecore::FindByName<key_values::kValueKeys>(key)) return found;
    return FindValueLineKey(key);
}

// steeluk answers no text keys and no table keys.
const codefw::ReportKeys kUkReportKeys{
    .findCondition = &FindConditionKey,
    .findValue = &FindValueKey,
    .textKeys = {},
    .tableRows = 0,
};

}  // namespace steeluk

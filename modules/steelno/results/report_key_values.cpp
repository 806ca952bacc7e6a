// Value keys: the module's own keys in lookup order, then the value lines of RES_Results.
#include <array>

#include "common/codefw/results/buckling_left_out_line.h"
#include "common/modulecore/find_by_name.h"
#include "common/modulecore/safe_format.h"
#include "modules/steelno/results/report_keys.h"
#include "modules/steelno/results/value_lines.h"

namespace steelno {
namespace key_values {
namespace {

using ValueKey = codefw::ValueKey;
using Source = ValueKey::Source;
using R = RES_Results;

constexpr auto Text = &codefw::TextValueKey;
using codefw::LineValueKey;

constexpr SHORT kItemMaterial = 2;
constexpr SHORT kColumnName = 4;
constexpr LONG kRowModulusY = 8;
constexpr LONG kRowModulusZ = 9;
constexpr int kUnitModulus = 3;

LONG NsFlags(codefw::RTF_Results& results) { return static_cast<R&>(results).GetResultRecord().CheckFlags; }

// A material item in the form of the value lines.
template <SHORT Item, bool WithUnit>
void MaterialLine(codefw::RTF_Results& results, std::string& line)
{
    codefw::ItemLine(results, Item, WithUnit, line);
}

template <SHORT Item, bool WithUnit>
constexpr ValueKey Material(std::string_view name)
{
    return {name, Source::Line, 0, &MaterialLine<Item, WithUnit>};
}

// "symbol = value unit" of a grid row's cells 1 and 2 with the unit of section moduli; the grid's
// own row echo and empty flag play no part.
template <LONG Row>
std::string ModulusLine(R& results)
{
    if (results.NotCheckable()) return {};
    LONG outRow = 0;
    LONG empty = 0;
    const std::string symbol = results.TAB_Ultimate::GetCellText(Row, 1, outRow, empty);
    const std::string value = results.TAB_Ultimate::GetCellText(Row, 2, outRow, empty);
    return modulecore::SafeFormat("%s = %s %s", {symbol, value, results.UnitName(kUnitModulus)});
}

std::string MaterialName(R& results)
{
    return modulecore::SafeFormat("%s", {results.GetItemText(kItemMaterial, kColumnName)});
}

constexpr std::array kValueKeys{
    Text("Class4Warning", 506),
    Text("Material", 306),
    ValueKey{"MaterialName", Source::Answer, 0, nullptr, &AnswerOf<&MaterialName>},
    Material<3, true>("MatFy"),
    Material<4, true>("MatFu"),
    Material<5, true>("MatE"),
    Material<6, true>("MatG"),
    Material<7, false>("MatGm1"),
    Material<8, false>("MatGm2"),
    ValueKey{"SModulusY", Source::Answer, 0, nullptr, &AnswerOf<&ModulusLine<kRowModulusY>>},
    ValueKey{"SModulusZ", Source::Answer, 0, nullptr, &AnswerOf<&ModulusLine<kRowModulusZ>>},
    Text("SectCheck", 267),
    Text("BuckCheck", 268),
    LineValueKey<&R::GetVerifLine1>("VerifLine1"),
    LineValueKey<&R::GetVerifLine2>("VerifLine2"),
    LineValueKey<&R::GetVerifLine3>("VerifLine3"),
    LineValueKey<&R::GetVerifLine4>("VerifLine4"),
    codefw::LeftOutValueKey<&NsFlags, 'y'>("VerifLine5"),
    codefw::LeftOutValueKey<&NsFlags, 'z'>("VerifLine6"),
};

}  // namespace
}  // namespace key_values

const codefw::ValueKey* FindValueKey(std::string_view key)
{
    if (const codefw::ValueKey* found = modulecore::FindByName<key_values::kValueKeys>(key)) return found;
    return FindValueLineKey(key);
}

// steelno answers no text keys and no table keys.
const codefw::ReportKeys kNsReportKeys{
    .findCondition = &FindConditionKey,
    .findValue = &FindValueKey,
    .textKeys = {},
    .tableRows = 0,
};

}  // namespace steelno

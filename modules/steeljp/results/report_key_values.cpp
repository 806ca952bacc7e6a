// Value keys: the lines that replace keys of the report template, in lookup order.
#include <algorithm>
#include <array>
#include <optional>

#include "common/modulecore/name_index.h"
#include "common/modulecore/value_line.h"
#include "modules/steeljp/results/report_keys.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp {

namespace {

using Source = ValueKey::Source;
using R = RES_Results;

constexpr int kUnitSectionModulus = 3;
constexpr int kTextMemberFails = 21029;
constexpr int kTextMemberPasses = 21030;

constexpr ValueKey Text(std::string_view name, int id) { return {name, Source::String, id}; }
template <void (R::*Op)(std::string&)>
constexpr ValueKey Line(std::string_view name)
{
    return {name, Source::Line, 0, &LineOf<Op>};
}
constexpr ValueKey Item(std::string_view name, Source source, int item) { return {name, source, item}; }
template <std::string (*F)(R&)>
constexpr ValueKey Answer(std::string_view name)
{
    return {name, Source::Answer, 0, nullptr, &AnswerOf<F>};
}

// "%s = %s %s" of the symbol, the smaller of the axis's two moduli and its unit.
std::string SectionModulusLine(R& results, int symbol, double a, double b)
{
    return modulecore::ValueLine(results.LoadText(symbol), ValueText(results, kUnitSectionModulus, std::min(a, b)),
                                 results.UnitName(kUnitSectionModulus));
}

std::string SectionModulusY(R& results)
{
    const CODE_Result& r = results.GetResultRecord();
    return SectionModulusLine(results, 21463, r.Wy1, r.Wy2);
}

std::string SectionModulusZ(R& results)
{
    const CODE_Result& r = results.GetResultRecord();
    return SectionModulusLine(results, 21465, r.Wz1, r.Wz2);
}

// A point passes only with status 1 and a governing ratio up to 1.0: an unchecked point, a
// failed one or a ratio that is not finite reads as failed.
std::string PassOrFail(R& results)
{
    const CODE_Result& r = results.GetResultRecord();
    const bool passed = r.status == kStatusPassed && r.governingRatio <= 1.0;
    return results.LoadText(passed ? kTextMemberPasses : kTextMemberFails);
}

constexpr std::array kValueKeys{
    Text("CodeName", 21299),
    Answer<&SectionModulusY>("SecModY"),
    Answer<&SectionModulusZ>("SecModZ"),
    Text("Material", 21041),
    ValueKey{"MaterialName", Source::MaterialName},
    Item("MatRy", Source::ItemWithUnit, 1),
    Item("MatRs", Source::ItemWithUnit, 2),
    Item("MatE", Source::ItemWithUnit, 3),
    Item("MatG", Source::ItemWithUnit, 4),
    Item("WebName", Source::ItemSymbol, 6),
    Item("WebSlend", Source::ItemValue, 9),
    Item("WebLimSlend", Source::ItemValue, 10),
    Item("FlangeName", Source::ItemSymbol, 11),
    Item("FlangeSlend", Source::ItemValue, 14),
    Item("FlangeLimSlend", Source::ItemValue, 15),
    Text("InternalForces", 21058),
    Line<&R::GetLineItem43>("ForN"),
    Line<&R::GetLineItem44>("MomMy"),
    Line<&R::GetLineItem45>("MomMz"),
    Line<&R::GetLineItem46>("ForQy"),
    Line<&R::GetLineForQz>("ForQz"),
    Text("Stresses", 21078),
    Line<&R::GetLineSigc>("Sigc"),
    Line<&R::GetLineItem60>("Sigt"),
    Line<&R::GetLinecSigby>("cSigby"),
    Line<&R::GetLineItem52>("tSigby"),
    Line<&R::GetLineItem53>("cSigbz"),
    Line<&R::GetLineItem54>("tSigbz"),
    Line<&R::GetLineItem55>("Tauy"),
    Line<&R::GetLineItem56>("Tauz"),
    Line<&R::GetLineItem57>("Sigmax"),
    Line<&R::GetLineSigfl>("Sigfl"),
    Text("AllowStresses", 21594),
    Line<&R::GetLineItem61>("ftc"),
    Line<&R::GetLinefby>("fby"),
    Line<&R::GetLineItem65>("fbz"),
    Line<&R::GetLinefs>("fs"),
    Line<&R::GetLineLbuckLb>("LbuckLb"),
    Line<&R::GetLineLbuckMe>("LbuckMe"),
    Line<&R::GetLineItem21>("LbuckPLamb"),
    Line<&R::GetLineLbuckVb>("LbuckVb"),
    Line<&R::GetLineLbuckC>("LbuckC"),
    Line<&R::GetLineItem20>("LbuckLamb"),
    Line<&R::GetLineItem22>("LbuckELamb"),
    Line<&R::GetLineLbuckFby>("LbuckFby"),
    Text("AboutY", 21031),
    Line<&R::GetLineItem27>("BuckLy"),
    Line<&R::GetLineItem28>("BuckLefy"),
    Line<&R::GetLineBuckLamy>("BuckLamy"),
    Line<&R::GetLineItem31>("BuckAy"),
    Line<&R::GetLineItem32>("BuckVy"),
    Line<&R::GetLineBuckFcy>("BuckFcy"),
    Text("AboutZ", 21032),
    Line<&R::GetLineItem35>("BuckLz"),
    Line<&R::GetLineItem36>("BuckLefz"),
    Line<&R::GetLineItem37>("BuckLamz"),
    Line<&R::GetLineBuckAz>("BuckAz"),
    Line<&R::GetLineItem40>("BuckVz"),
    Line<&R::GetLineBuckFcz>("BuckFcz"),
    Text("SectCheck", 21037),
    Text("BuckCheck", 21038),
    Line<&R::GetVerifLine1>("VerifLine1"),
    Line<&R::GetVerifLine2>("VerifLine2"),
    Line<&R::GetVerifLine3>("VerifLine3"),
    Line<&R::GetVerifLine4>("VerifLine4"),
    Line<&R::GetVerifLine5>("VerifLine5"),
    Line<&R::GetVerifLine6>("VerifLine6"),
    Answer<&PassOrFail>("MemPassOrFail"),
};

// Text keys: the template's own word stays, or the material's name replaces it.
constexpr codefw::TextKey kTextKeys[] = {
    {"Material", codefw::TextKey::Answer::Keep},
    {"MaterialName", codefw::TextKey::Answer::MaterialName},
};

}  // namespace

std::span<const ValueKey> ValueKeys() { return kValueKeys; }

const ValueKey* FindValueKey(std::string_view key)
{
    static constexpr auto kIndex = modulecore::IndexByName(kValueKeys);
    const std::optional<std::size_t> found = kIndex.Find(key);
    return found ? &kValueKeys[*found] : nullptr;
}

const codefw::ReportKeys kAijReportKeys{
    .findCondition = &FindConditionKey,
    .findValue = &FindValueKey,
    .textKeys = kTextKeys,
    .tableRows = 0,
};

}  // namespace steeljp

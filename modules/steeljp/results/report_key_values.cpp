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
constexpr ValueKey Line(std::string_view name, void (R::*op)(std::string&)) { return {name, Source::Line, 0, op}; }
constexpr ValueKey Item(std::string_view name, Source source, int item) { return {name, source, item}; }
constexpr ValueKey Answer(std::string_view name, std::string (*answer)(R&))
{
    return {name, Source::Answer, 0, nullptr, answer};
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
    Answer("SecModY", &SectionModulusY),
    Answer("SecModZ", &SectionModulusZ),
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
    Line("ForN", &R::GetLineItem43),
    Line("MomMy", &R::GetLineItem44),
    Line("MomMz", &R::GetLineItem45),
    Line("ForQy", &R::GetLineItem46),
    Line("ForQz", &R::GetLineForQz),
    Text("Stresses", 21078),
    Line("Sigc", &R::GetLineSigc),
    Line("Sigt", &R::GetLineItem60),
    Line("cSigby", &R::GetLinecSigby),
    Line("tSigby", &R::GetLineItem52),
    Line("cSigbz", &R::GetLineItem53),
    Line("tSigbz", &R::GetLineItem54),
    Line("Tauy", &R::GetLineItem55),
    Line("Tauz", &R::GetLineItem56),
    Line("Sigmax", &R::GetLineItem57),
    Line("Sigfl", &R::GetLineSigfl),
    Text("AllowStresses", 21594),
    Line("ftc", &R::GetLineItem61),
    Line("fby", &R::GetLinefby),
    Line("fbz", &R::GetLineItem65),
    Line("fs", &R::GetLinefs),
    Line("LbuckLb", &R::GetLineLbuckLb),
    Line("LbuckMe", &R::GetLineLbuckMe),
    Line("LbuckPLamb", &R::GetLineItem21),
    Line("LbuckVb", &R::GetLineLbuckVb),
    Line("LbuckC", &R::GetLineLbuckC),
    Line("LbuckLamb", &R::GetLineItem20),
    Line("LbuckELamb", &R::GetLineItem22),
    Line("LbuckFby", &R::GetLineLbuckFby),
    Text("AboutY", 21031),
    Line("BuckLy", &R::GetLineItem27),
    Line("BuckLefy", &R::GetLineItem28),
    Line("BuckLamy", &R::GetLineBuckLamy),
    Line("BuckAy", &R::GetLineItem31),
    Line("BuckVy", &R::GetLineItem32),
    Line("BuckFcy", &R::GetLineBuckFcy),
    Text("AboutZ", 21032),
    Line("BuckLz", &R::GetLineItem35),
    Line("BuckLefz", &R::GetLineItem36),
    Line("BuckLamz", &R::GetLineItem37),
    Line("BuckAz", &R::GetLineBuckAz),
    Line("BuckVz", &R::GetLineItem40),
    Line("BuckFcz", &R::GetLineBuckFcz),
    Text("SectCheck", 21037),
    Text("BuckCheck", 21038),
    Line("VerifLine1", &R::GetVerifLine1),
    Line("VerifLine2", &R::GetVerifLine2),
    Line("VerifLine3", &R::GetVerifLine3),
    Line("VerifLine4", &R::GetVerifLine4),
    Line("VerifLine5", &R::GetVerifLine5),
    Line("VerifLine6", &R::GetVerifLine6),
    Answer("MemPassOrFail", &PassOrFail),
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

const codefw::ReportKeys<RES_Results> RES_Results::kReportKeys{
    .findCondition = &FindConditionKey,
    .findValue = &FindValueKey,
    .textKeys = kTextKeys,
    .tableRows = 0,
};

}  // namespace steeljp

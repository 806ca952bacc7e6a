// Value keys: the lines that replace keys of the report template, in lookup order.
#include <algorithm>
#include <array>
#include <optional>

#include "common/modulecore/name_index.h"
#include "common/modulecore/value_line.h"
#include "modules/steeljp/results/report_keys.h"
#include "modules/steeljp/results/result_item.h"
#include "modules/steeljp/results/rtf_results.h"

namespace steeljp {

namespace {

using Source = ValueKey::Source;
using Res = RES_Results;

constexpr int kUnitSectionModulus = 3;
constexpr int kTextMemberFails = 21029;
constexpr int kTextMemberPasses = 21030;

constexpr ValueKey Text(std::string_view name, int id) { return {name, Source::String, id}; }
constexpr ValueKey Line(std::string_view name, void (Res::*op)(std::string&)) { return {name, Source::Line, 0, op}; }
constexpr ValueKey Item(std::string_view name, Source source, int item) { return {name, source, item}; }
constexpr ValueKey Modulus(std::string_view name, int id, double CODE_Result::*a, double CODE_Result::*b)
{
    return {name, Source::SectionModulus, id, nullptr, a, b};
}

constexpr std::array kValueKeys{
    Text("CodeName", 21299),
    Modulus("SecModY", 21463, &CODE_Result::Wy1, &CODE_Result::Wy2),
    Modulus("SecModZ", 21465, &CODE_Result::Wz1, &CODE_Result::Wz2),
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
    Line("ForN", &Res::GetLineItem43),
    Line("MomMy", &Res::GetLineItem44),
    Line("MomMz", &Res::GetLineItem45),
    Line("ForQy", &Res::GetLineItem46),
    Line("ForQz", &Res::GetLineForQz),
    Text("Stresses", 21078),
    Line("Sigc", &Res::GetLineSigc),
    Line("Sigt", &Res::GetLineItem60),
    Line("cSigby", &Res::GetLinecSigby),
    Line("tSigby", &Res::GetLineItem52),
    Line("cSigbz", &Res::GetLineItem53),
    Line("tSigbz", &Res::GetLineItem54),
    Line("Tauy", &Res::GetLineItem55),
    Line("Tauz", &Res::GetLineItem56),
    Line("Sigmax", &Res::GetLineItem57),
    Line("Sigfl", &Res::GetLineSigfl),
    Text("AllowStresses", 21594),
    Line("ftc", &Res::GetLineItem61),
    Line("fby", &Res::GetLinefby),
    Line("fbz", &Res::GetLineItem65),
    Line("fs", &Res::GetLinefs),
    Line("LbuckLb", &Res::GetLineLbuckLb),
    Line("LbuckMe", &Res::GetLineLbuckMe),
    Line("LbuckPLamb", &Res::GetLineItem21),
    Line("LbuckVb", &Res::GetLineLbuckVb),
    Line("LbuckC", &Res::GetLineLbuckC),
    Line("LbuckLamb", &Res::GetLineItem20),
    Line("LbuckELamb", &Res::GetLineItem22),
    Line("LbuckFby", &Res::GetLineLbuckFby),
    Text("AboutY", 21031),
    Line("BuckLy", &Res::GetLineItem27),
    Line("BuckLefy", &Res::GetLineItem28),
    Line("BuckLamy", &Res::GetLineBuckLamy),
    Line("BuckAy", &Res::GetLineItem31),
    Line("BuckVy", &Res::GetLineItem32),
    Line("BuckFcy", &Res::GetLineBuckFcy),
    Text("AboutZ", 21032),
    Line("BuckLz", &Res::GetLineItem35),
    Line("BuckLefz", &Res::GetLineItem36),
    Line("BuckLamz", &Res::GetLineItem37),
    Line("BuckAz", &Res::GetLineBuckAz),
    Line("BuckVz", &Res::GetLineItem40),
    Line("BuckFcz", &Res::GetLineBuckFcz),
    Text("SectCheck", 21037),
    Text("BuckCheck", 21038),
    Line("VerifLine1", &Res::GetVerifLine1),
    Line("VerifLine2", &Res::GetVerifLine2),
    Line("VerifLine3", &Res::GetVerifLine3),
    Line("VerifLine4", &Res::GetVerifLine4),
    Line("VerifLine5", &Res::GetVerifLine5),
    Line("VerifLine6", &Res::GetVerifLine6),
    ValueKey{"MemPassOrFail", Source::PassOrFail},
};

std::string ItemCells(RTF_Results& results, SHORT item, SHORT columns)
{
    if (columns == 1) return results.GetItemText(item, 1);
    if (columns == 2) return modulecore::ValueLine(results.GetItemText(item, 1), results.GetItemText(item, 2));
    return modulecore::ValueLine(results.GetItemText(item, 1), results.GetItemText(item, 2), results.GetItemText(item, 3));
}

std::string SectionModulusLine(RTF_Results& results, const ValueKey& key)
{
    const CODE_Result& r = results.GetResultRecord();
    const double smaller = std::min(r.*key.first, r.*key.second);
    return modulecore::ValueLine(results.LoadText(key.id), ValueText(results, kUnitSectionModulus, smaller),
                                 results.UnitName(kUnitSectionModulus));
}

// A point passes only with status 1 and a governing ratio up to 1.0: an unchecked point, a
// failed one or a ratio that is not finite reads as failed.
std::string PassOrFail(RTF_Results& results)
{
    const CODE_Result& r = results.GetResultRecord();
    const bool passed = r.status == kStatusPassed && r.governingRatio <= 1.0;
    return results.LoadText(passed ? kTextMemberPasses : kTextMemberFails);
}

}  // namespace

std::span<const ValueKey> ValueKeys() { return kValueKeys; }

const ValueKey* FindValueKey(std::string_view key)
{
    static constexpr auto kIndex = modulecore::IndexByName(kValueKeys);
    const std::optional<std::size_t> found = kIndex.Find(key);
    return found ? &kValueKeys[*found] : nullptr;
}

std::string ValueKeyLine(RTF_Results& results, const ValueKey& key)
{
    const SHORT item = static_cast<SHORT>(key.id);
    std::string line;
    switch (key.source) {
    case Source::String: line = results.LoadText(key.id); break;
    case Source::Line: (results.*key.line)(line); break;
    case Source::ItemWithUnit: line = ItemCells(results, item, 3); break;
    case Source::ItemValue: line = ItemCells(results, item, 2); break;
    case Source::ItemSymbol: line = ItemCells(results, item, 1); break;
    case Source::SectionModulus: line = SectionModulusLine(results, key); break;
    case Source::MaterialName: line = results.GetMaterialName(); break;
    case Source::PassOrFail: line = PassOrFail(results); break;
    }
    return line;
}

}  // namespace steeljp

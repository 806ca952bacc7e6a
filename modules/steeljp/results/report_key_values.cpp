// Value keys: the lines that replace keys of the report template, in lookup order.
#include <algorithm>
#include <array>
#include <optional>

#include "common/codefw/results/buckling_left_out_line.h"
#include "common/codefw/results/not_checkable_result.h"
#include "common/modulecore/name_index.h"
#include "common/modulecore/value_line.h"
#include "modules/steeljp/results/report_keys.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp {

namespace {

using Source = ValueKey::Source;
using R = RES_Results;

constexpr auto Text = &codefw::TextValueKey;
constexpr auto Item = &codefw::ItemValueKey;
using codefw::LineValueKey;

constexpr int kUnitSectionModulus = 3;

template <std::string (*F)(R&)>
constexpr ValueKey Answer(std::string_view name)
{
    return {name, Source::Answer, 0, nullptr, &AnswerOf<F>};
}

// "%s = %s %s" of the symbol, the smaller of the axis's two moduli and its unit; none where the
// check worked out none.
std::string SectionModulusLine(R& results, int symbol, double a, double b)
{
    if (!codefw::HoldsWorkedValues(results)) return {};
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

LONG AijFlags(codefw::RTF_Results& results) { return static_cast<R&>(results).GetResultRecord().flags; }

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
    LineValueKey<&R::GetLineItem43>("ForN"),
    LineValueKey<&R::GetLineItem44>("MomMy"),
    LineValueKey<&R::GetLineItem45>("MomMz"),
    LineValueKey<&R::GetLineItem46>("ForQy"),
    LineValueKey<&R::GetLineForQz>("ForQz"),
    Text("Stresses", 21078),
    LineValueKey<&R::GetLineSigc>("Sigc"),
    LineValueKey<&R::GetLineItem60>("Sigt"),
    LineValueKey<&R::GetLinecSigby>("cSigby"),
    LineValueKey<&R::GetLineItem52>("tSigby"),
    LineValueKey<&R::GetLineItem53>("cSigbz"),
    LineValueKey<&R::GetLineItem54>("tSigbz"),
    LineValueKey<&R::GetLineItem55>("Tauy"),
    LineValueKey<&R::GetLineItem56>("Tauz"),
    LineValueKey<&R::GetLineItem57>("Sigmax"),
    LineValueKey<&R::GetLineSigfl>("Sigfl"),
    Text("AllowStresses", 21594),
    LineValueKey<&R::GetLineItem61>("ftc"),
    LineValueKey<&R::GetLinefby>("fby"),
    LineValueKey<&R::GetLineItem65>("fbz"),
    LineValueKey<&R::GetLinefs>("fs"),
    LineValueKey<&R::GetLineLbuckLb>("LbuckLb"),
    LineValueKey<&R::GetLineLbuckMe>("LbuckMe"),
    LineValueKey<&R::GetLineItem21>("LbuckPLamb"),
    LineValueKey<&R::GetLineLbuckVb>("LbuckVb"),
    LineValueKey<&R::GetLineLbuckC>("LbuckC"),
    LineValueKey<&R::GetLineItem20>("LbuckLamb"),
    LineValueKey<&R::GetLineItem22>("LbuckELamb"),
    LineValueKey<&R::GetLineLbuckFby>("LbuckFby"),
    Text("AboutY", 21031),
    LineValueKey<&R::GetLineItem27>("BuckLy"),
    LineValueKey<&R::GetLineItem28>("BuckLefy"),
    LineValueKey<&R::GetLineBuckLamy>("BuckLamy"),
    LineValueKey<&R::GetLineItem31>("BuckAy"),
    LineValueKey<&R::GetLineItem32>("BuckVy"),
    LineValueKey<&R::GetLineBuckFcy>("BuckFcy"),
    Text("AboutZ", 21032),
    LineValueKey<&R::GetLineItem35>("BuckLz"),
    LineValueKey<&R::GetLineItem36>("BuckLefz"),
    LineValueKey<&R::GetLineItem37>("BuckLamz"),
    LineValueKey<&R::GetLineBuckAz>("BuckAz"),
    LineValueKey<&R::GetLineItem40>("BuckVz"),
    LineValueKey<&R::GetLineBuckFcz>("BuckFcz"),
    Text("SectCheck", 21037),
    Text("BuckCheck", 21038),
    LineValueKey<&R::GetVerifLine1>("VerifLine1"),
    LineValueKey<&R::GetVerifLine2>("VerifLine2"),
    LineValueKey<&R::GetVerifLine3>("VerifLine3"),
    LineValueKey<&R::GetVerifLine4>("VerifLine4"),
    LineValueKey<&R::GetVerifLine5>("VerifLine5"),
    LineValueKey<&R::GetVerifLine6>("VerifLine6"),
    codefw::LeftOutValueKey<&AijFlags, 'y'>("VerifLine7"),
    codefw::LeftOutValueKey<&AijFlags, 'z'>("VerifLine8"),
    codefw::MemberPassOrFailKey("MemPassOrFail"),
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
    .textKeys = codefw::kMaterialTextKeys,
    .tableRows = 0,
};

}  // namespace steeljp

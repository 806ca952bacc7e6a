// Value keys: the module's own keys in lookup order (labels, texts, the verdict and the deflection
// lines by their codes), then the value lines of pn_value_lines.
#include <array>

#include "common/codefw/results/buckling_left_out_line.h"
#include "common/codefw/results/result_item.h"
#include "common/modulecore/find_by_name.h"
#include "common/modulecore/safe_format.h"
#include "modules/woodpol/calc/pn_point.h"
#include "modules/woodpol/calc/pn_shapes.h"
#include "modules/woodpol/results/pn_items_rules.h"
#include "modules/woodpol/results/pn_report_keys.h"
#include "modules/woodpol/results/pn_service.h"
#include "modules/woodpol/results/pn_value_lines.h"

namespace woodpol {
namespace key_values {
namespace {

using codefw::RTF_Results;
using codefw::ValueKey;
using Source = ValueKey::Source;

constexpr auto Text = &codefw::TextValueKey;

constexpr SHORT kItemServiceClass = 11;
constexpr SHORT kItemResult = 94;
constexpr SHORT kKeyColumnValue = 2;
constexpr SHORT kColumnVerdict = 5;
constexpr int kTextServiceClass = 21227;
constexpr int kTextGammaM = 21228;
constexpr int kTextLoadCase = 21221;
constexpr int kUnitPlain = 0;
constexpr int kUnitDimension = 1;

// "label  value": the label of the line, two blanks, its value.
std::string Labelled(RTF_Results& r, int label, const std::string& value)
{
    return modulecore::SafeFormat("%s  %s", {r.LoadText(label), value});
}

std::string ServiceClassLine(RTF_Results& r)
{
    if (!r.IsItemPresent(kItemServiceClass)) return {};
    return Labelled(r, kTextServiceClass, r.GetItemText(kItemServiceClass, kKeyColumnValue));
}

// The material factor: 1.0 in fire, else the definition's.
std::string GammaMLine(RTF_Results& r)
{
    const bool fire = items::Rec(r).FireCase != 0;
    return Labelled(r, kTextGammaM, fire ? std::string("1.0") : codefw::ValueText(r, kUnitPlain, items::Def(r).gammaM0));
}

// The gap d of a section of two pieces.
std::string GapLine(RTF_Results& r)
{
    if (r.GetSectionShape() != pn_shapes::kTwoPiece) return {};
    return modulecore::SafeFormat("d=%s %s", {codefw::ValueText(r, kUnitDimension, r.GetSectionValue(kSectionGap, 0, 0)),
                                              r.UnitName(kUnitDimension)});
}

// The member's verdict as the result item says it, over its strength and its deflection checks
// (the reason of a check not checkable; a status that is no pass fails); none for a record no
// check wrote.
std::string VerdictLine(RTF_Results& r)
{
    if (!r.IsItemPresent(kItemResult)) return {};
    return r.GetItemText(kItemResult, kColumnVerdict);
}

// The flags of a point checked, for the lines of an axis left out of buckling; none of a point
// refused or of a record no check wrote.
LONG CheckedFlags(RTF_Results& r) { return items::Checked(r) && !items::Refused(r) ? items::Rec(r).Flags : 0; }

template <int Code>
std::string CodeLine(RTF_Results& r)
{
    return GetDeflectionLine(r, Code);
}

template <int Code>
constexpr ValueKey LineOfCode(std::string_view name)
{
    return {name, Source::Answer, 0, nullptr, &CodeLine<Code>};
}

constexpr ValueKey Answer(std::string_view name, codefw::ResultAnswerFn answer)
{
    return {name, Source::Answer, 0, nullptr, answer};
}

constexpr std::array kValueKeys{
    Answer("ServClass", &ServiceClassLine),
    Answer("GammaM", &GammaMLine),
    Text("CompStresses", 21195),
    Text("AllowStresses", 21196),
    Text("Fire", 21348),
    Text("MsgRadius50", 21422),
    Text("MsgKmodForResin", 21424),
    Text("MsgNoAddCalcWhenFire", 21425),
    Text("Coefficients", 21484),
    Text("Forces", 24631),
    Text("AboutY", 21067),
    Text("AboutZ", 21068),
    Text("DeflInstYCase", kTextLoadCase),
    Text("DeflInstZCase", kTextLoadCase),
    Text("DeflYCase", kTextLoadCase),
    Text("DeflZCase", kTextLoadCase),
    Text("DeflYZCase", kTextLoadCase),
    Text("DispXCase", kTextLoadCase),
    Text("DispYCase", kTextLoadCase),
    Answer("SecMoisD", &GapLine),
    Answer("MemPassOrFail", &VerdictLine),
    LineOfCode<14>("DefNotAnalysed"),
    LineOfCode<14>("DefInstNotAnalysed"),
    LineOfCode<16>("DeflInstLineY"),
    LineOfCode<18>("DefInstYPass"),
    LineOfCode<8>("DeflInstYCaseNo"),
    LineOfCode<20>("DeflInstLineZ"),
    LineOfCode<22>("DefInstZPass"),
    LineOfCode<10>("DeflInstZCaseNo"),
    LineOfCode<15>("DeflLineY"),
    LineOfCode<17>("DefYPass"),
    LineOfCode<7>("DeflYCaseNo"),
    LineOfCode<19>("DeflLineZ"),
    LineOfCode<21>("DefZPass"),
    LineOfCode<9>("DeflZCaseNo"),
    LineOfCode<23>("DeflLineYZ"),
    LineOfCode<24>("DefYZPass"),
    LineOfCode<11>("DeflYZCaseNo"),
    LineOfCode<25>("DisNotAnalysed"),
    LineOfCode<26>("DispLineX"),
    LineOfCode<27>("DispXPass"),
    LineOfCode<12>("DispXCaseNo"),
    LineOfCode<28>("DispLineY"),
    LineOfCode<29>("DispYPass"),
    LineOfCode<13>("DispYCaseNo"),
    codefw::LeftOutValueKey<&CheckedFlags, 'y'>("VerifLine5"),
    codefw::LeftOutValueKey<&CheckedFlags, 'z'>("VerifLine6"),
};
static_assert(kValueKeys.size() == 47);

}  // namespace
}  // namespace key_values

const codefw::ValueKey* FindPnValueKey(std::string_view key)
{
    if (const codefw::ValueKey* found = modulecore::FindByName<key_values::kValueKeys>(key)) return found;
    return FindPnValueLineKey(key);
}

namespace key_values {
namespace {

// "Material" is the template's word in language text 21194; "MaterialName" the host material's.
constexpr codefw::TextKey kPnTextKeys[] = {
    {"Material", codefw::TextKey::Answer::String, 21194},
    {"MaterialName", codefw::TextKey::Answer::MaterialName},
};

}  // namespace
}  // namespace key_values

// woodpol answers no table keys.
const codefw::ReportKeys kPnReportKeys{
    .findCondition = &FindPnConditionKey,
    .findValue = &FindPnValueKey,
    .textKeys = key_values::kPnTextKeys,
    .tableRows = 0,
};

}  // namespace woodpol

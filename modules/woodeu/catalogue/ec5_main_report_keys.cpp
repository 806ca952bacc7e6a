// Condition, title and count keys of the main report.
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_buckling_types.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "modules/woodeu/catalogue/ec5_main_report_tables.h"
#include "modules/woodeu/catalogue/ec5_main_report_texts.h"
#include "common/timberfw/ec5_report_sources.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// Turns each known condition name into a short text worked out from the context at the moment of
// asking, and compares it with the value the key carries. ConditionKeysMain hands the key to a
// table that indexes kConditionKeys by name; the row found supplies a function, and its text
// decides between 1 and 0. The answers are ON or OFF, except for the buckling types, which carry a
// number. The index holds nothing from a context, so one instance serves different contexts. Title
// keys are swapped in place for their text.
std::string mainreport::OnOff(bool on) { return on ? "ON" : "OFF"; }

// The codes go to the results table as they come, without RowOfBaseCode, so the caller passes the
// module's own codes. An empty list gives OFF.
std::string mainreport::AnyRowShown(const EC5_Context& context, std::initializer_list<SHORT> rows)
{
    return OnOff(std::any_of(rows.begin(), rows.end(),
                             [&](SHORT row) { return IsResultRowVisible(context, row) != 0; }));
}

namespace {

using mainreport::ConditionKey;
using mainreport::OnOff;

// Rows by woodeu's codes, read in the module's table.
std::string BaseRowsShown(const EC5_Context& context, std::initializer_list<SHORT> rows)
{
    return OnOff(std::any_of(rows.begin(), rows.end(),
                             [&](SHORT row) { return IsResultRowVisible(context, RowOfBaseCode(row)) != 0; }));
}

// The number follows the prefix directly: type 2 about y gives "BuckTypeY2", so the key that
// matches is "BuckY=BuckTypeY2".
std::string Typed(const char* prefix, SHORT type) { return prefix + std::to_string(type); }

std::string FlagAnswer(const EC5_Context& context, EC5_CheckFlag flag)
{
    return OnOff(HasFlag(ReportRecord(context).CheckFlags, flag));
}

std::string AnyActive(const EC5_Context& context, std::initializer_list<int> checks)
{
    return OnOff(std::any_of(checks.begin(), checks.end(),
                             [&](int check) { return IsDeflectionActive(context, check); }));
}

// One axis with a buckling type is enough for ON; OFF needs both axes without one, or the record's
// flag that rules buckling out.
std::string BucklingAnswer(const EC5_Context& context)
{
    if (GetBucklingTypeY(context) == kNoBuckling && GetBucklingTypeZ(context) == kNoBuckling) return "OFF";
    return OnOff(!HasFlag(ReportRecord(context).CheckFlags, kFlagNoBuckling));
}

std::string LateralBucklingAnswer(const EC5_Context& context)
{
    if (GetLateralBucklingType(context) == kNoLateralBuckling) return "OFF";
    return OnOff(!HasFlag(ReportRecord(context).CheckFlags, kFlagNoLateralBuckling));
}

bool ForceCaseIn(const EC5_Context& context, std::initializer_list<SHORT> cases)
{
    return std::find(cases.begin(), cases.end(), ReportRecord(context).ForceCase) != cases.end();
}

// Compares with exact zero, with no tolerance, so even a tiny remainder in one component turns the
// line on. TaperedCurvedChecked does apply a tolerance to My.
std::string AnyForce(const EC5_Context& context)
{
    const PointForces f = ReadPointForces(context);
    return OnOff(f.My != 0.0 || f.Mz != 0.0 || f.N != 0.0 || f.Vy != 0.0 || f.Vz != 0.0);
}

std::string AnyShear(const EC5_Context& context)
{
    const PointForces f = ReadPointForces(context);
    return OnOff(f.Vy != 0.0 || f.Vz != 0.0);
}

std::string TaperedCurvedChecked(const EC5_Context& context)
{
    // The first curve integer is the switch for this check. The list may be empty, so its size is
    // tested before element 0 is read.
    const std::vector<LONG>& curve = ReportDefinition(context).CodeData.CurveInts;
    const bool verify = !curve.empty() && curve[0] == 1;
    return OnOff(verify && std::fabs(ReadPointForces(context).My) > timbercommon::kZeroTolerance);
}

// Names are matched exactly, including their mixed capitals. Each function must work from the
// context alone: the lambdas capture nothing, which lets them convert to the plain function
// pointer in ConditionKey.
constexpr ConditionKey kConditionKeys[] = {
    {"IsFire", [](const EC5_Context& c) { return OnOff(ReportRecord(c).IsFire == 1); }},
    {"IsMsgRadius50", [](const EC5_Context& c) { return FlagAnswer(c, kFlagFireCornerLimited); }},
    {"IsMsgKmodForResin", [](const EC5_Context& c) { return FlagAnswer(c, kFlagFireHardwood); }},
    {"IsMsgNoAddCalcWhenFire", [](const EC5_Context& c) { return FlagAnswer(c, kFlagTaperInFire); }},
    {"Buckling", BucklingAnswer},
    {"BuckY", [](const EC5_Context& c) { return Typed("BuckTypeY", GetBucklingTypeY(c)); }},
    {"BuckZ", [](const EC5_Context& c) { return Typed("BuckTypeZ", GetBucklingTypeZ(c)); }},
    {"LaterBuck", LateralBucklingAnswer},
    {"LatBT", [](const EC5_Context& c) { return Typed("LatBuckType", GetLateralBucklingType(c)); }},
    {"Dis_Def", [](const EC5_Context& c) { return AnyActive(c, {kCheckFinalY, kCheckFinalZ, kCheckInstY, kCheckInstZ}); }},
    {"Dis_DefInstY", [](const EC5_Context& c) { return AnyActive(c, {kCheckInstY}); }},
    {"Dis_DefInstZ", [](const EC5_Context& c) { return AnyActive(c, {kCheckInstZ}); }},
    {"Dis_DefY", [](const EC5_Context& c) { return AnyActive(c, {kCheckFinalY}); }},
    {"Dis_DefZ", [](const EC5_Context& c) { return AnyActive(c, {kCheckFinalZ}); }},
    {"Dis_InitDefY", [](const EC5_Context& c) { return OnOff(ReportDefinition(c).CodeData.CheckSwitch != 0); }},
    {"Dis_InitDefZ", [](const EC5_Context& c) { return OnOff(ReportDefinition(c).CodeData.CheckSwitch != 0); }},
    {"Dis_Dis", [](const EC5_Context& c) { return AnyActive(c, {kCheckDispX, kCheckDispY}); }},
    {"Dis_DisY", [](const EC5_Context& c) { return AnyActive(c, {kCheckDispX}); }},
    {"Dis_DisZ", [](const EC5_Context& c) { return AnyActive(c, {kCheckDispY}); }},
    {"isVerifLine1", AnyForce},
    {"isVerifLine2", [](const EC5_Context& c) { return OnOff(ForceCaseIn(c, {1, 3, 4, 5, 7})); }},
    {"isVerifLine3", AnyShear},
    {"isVerifLine4", TaperedCurvedChecked},
    {"IsCSLn1", [](const EC5_Context& c) { return BaseRowsShown(c, {45, 56}); }},
    {"IsCSLn2", [](const EC5_Context& c) { return BaseRowsShown(c, {46, 57}); }},
    {"IsCSLn3", [](const EC5_Context& c) { return BaseRowsShown(c, {47, 58}); }},
    {"IsCSLn4", [](const EC5_Context& c) { return BaseRowsShown(c, {53, 59}); }},
    {"IsCSLn5", [](const EC5_Context& c) { return BaseRowsShown(c, {54, 60}); }},
    {"IsCSLn6", [](const EC5_Context& c) { return BaseRowsShown(c, {48, 61}); }},
    {"IsCSLn7", [](const EC5_Context& c) { return BaseRowsShown(c, {49, 62}); }},
    {"IsCSLn8", [](const EC5_Context& c) { return BaseRowsShown(c, {50}); }},
    {"IsCoefLn2", [](const EC5_Context& c) { return BaseRowsShown(c, {75, 76, 77, 79, 80, 81}); }},
};

// The key with an empty name: whether the force case has a stability line.
std::string UnnamedAnswer(const EC5_Context& context) { return OnOff(!ForceCaseIn(context, {1, 2, 3, 8})); }

}  // namespace

int ConditionKeysMain(const EC5_Context& context, std::string& key)
{
    // Built on the first call and kept afterwards. The empty list means no module rows, so only
    // kConditionKeys answers.
    static const mainreport::ConditionKeyTable table({});
    return table.Answer(context, key);
}

// The index stores pointers to the rows, not copies, so the array behind own must outlive the
// table. The template argument is spelled out because a plain array would not let the compiler
// deduce the span.
mainreport::ConditionKeyTable::ConditionKeyTable(std::span<const ConditionKey> own)
    : byName_(IndexKeys<ConditionKey>(own, kConditionKeys))
{
}

int mainreport::ConditionKeyTable::Answer(const EC5_Context& context, std::string& key) const
{
    // Splits at the first equals sign; a later one belongs to the value. A key without one gives 0
    // and keeps its text.
    const std::size_t equals = key.find('=');
    if (equals == std::string::npos) return 0;
    const std::string_view name = std::string_view(key).substr(0, equals);
    const std::string_view value = std::string_view(key).substr(equals + 1);
    // An empty name, as in "=ON", is answered here without a lookup, and the key keeps its text.
    if (name.empty()) return value == UnnamedAnswer(context) ? 1 : 0;
    const ConditionKey* found = FindKey(byName_, name);
    // An unknown name counts as having an empty answer: "Foo=" gives 1 and "Foo=ON" gives 0. The
    // key is left as it was.
    if (!found) return value.empty() ? 1 : 0;
    // Compared before the key is emptied, while the views still see it.
    const int matched = value == found->answer(context) ? 1 : 0;
    // From here on name and value point into changed text and must not be read.
    key.clear();
    return matched;
}

int TitleKeysMain(const EC5_Context& context, std::string& key)
{
    // Returns right after replacing the key, so the loaded title is never compared with the next
    // name.
    if (key == "Material") {
        key = context.LoadResText(kTextReportMaterial);
        return 1;
    }
    if (key == "MaterialName") {
        key = MaterialName(context);
        return 1;
    }
    return 0;
}

int CountKeysMain(const std::string&) { return 0; }

}  // namespace timberfw

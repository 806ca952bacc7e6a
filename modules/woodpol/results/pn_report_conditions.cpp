// Condition keys: the answers that keep or drop blocks of the member report.
#include <array>
#include <cmath>

#include "common/codefw/results/axis_state_lines.h"
#include "common/codefw/results/point_forces.h"
#include "common/modulecore/find_by_name.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "modules/woodpol/results/pn_items_rules.h"
#include "modules/woodpol/results/pn_report_keys.h"
#include "modules/woodpol/results/pn_service.h"
#include "modules/woodpol/results/pn_value_lines.h"

namespace woodpol {
namespace key_conditions {
namespace {

using codefw::ConditionKey;
using codefw::Numbered;
using codefw::OnOff;
using codefw::RTF_Results;
namespace forces = codefw::point_forces;

constexpr double kKeySmall = 1e-12;

// The stress cases whose stability line (2) is shown, and those that show no unnamed block.
constexpr SHORT kStabilityCases[] = {1, 3, 4, 5, 7};
constexpr SHORT kPlainCases[] = {1, 2, 3, 8};

template <std::size_t N>
bool StressCaseIn(RTF_Results& r, const SHORT (&cases)[N])
{
    const SHORT stressCase = items::Rec(r).StressCase;
    for (const SHORT c : cases)
        if (c == stressCase) return true;
    return false;
}

template <LONG Bit>
std::string FlagOn(RTF_Results& r)
{
    return OnOff((items::Rec(r).Flags & Bit) != 0);
}

// Deflection checks by bit k (0 displacement x .. 6 instantaneous z): any of them active, or all.
template <unsigned Checks, bool All>
std::string DeflectionsOn(RTF_Results& r)
{
    bool any = false;
    bool all = true;
    for (int k = 0; k < kPnDeflectionCheckCount; ++k) {
        if ((Checks & (1u << k)) == 0) continue;
        const bool active = IsDeflectionCheckActive(r, k) != 0;
        any = any || active;
        all = all && active;
    }
    return OnOff(All ? all : any);
}

constexpr unsigned Check(int k) { return 1u << k; }

std::string BucklingOn(RTF_Results& r)
{
    const bool none = PnBuckTypeY(r) == kNoFlexuralBucklingType && PnBuckTypeZ(r) == kNoFlexuralBucklingType;
    return OnOff(!none && (items::Rec(r).Flags & kFlagNoFlexuralBuckling) == 0);
}

// Line 1 shows the check of any force, and the reason of a point not checkable.
std::string VerifLine1On(RTF_Results& r)
{
    const bool anyForce = forces::AxialForce(r) != 0.0 || forces::MomentY(r) != 0.0 || forces::MomentZ(r) != 0.0 ||
                          forces::ShearY(r) != 0.0 || forces::ShearZ(r) != 0.0;
    return OnOff(anyForce || items::Refused(r));
}

// Lines 2 to 4 of a point not checkable are empty: their blocks are off.
std::string VerifLine2On(RTF_Results& r) { return OnOff(items::Checked(r) && StressCaseIn(r, kStabilityCases)); }
std::string VerifLine3On(RTF_Results& r)
{
    return OnOff(items::Checked(r) && (forces::ShearY(r) != 0.0 || forces::ShearZ(r) != 0.0));
}
std::string VerifLine4On(RTF_Results& r)
{
    return OnOff(items::Checked(r) && items::Def(r).DoVerify == 1 && std::fabs(forces::MomentY(r)) > kKeySmall);
}

constexpr std::array kConditionKeys{
    ConditionKey{"IsFire", [](RTF_Results& r) { return OnOff(items::Rec(r).FireCase == 1); }},
    ConditionKey{"IsMsgRadius50", &FlagOn<kFlagFireLongRounding>},
    ConditionKey{"IsMsgKmodForResin", &FlagOn<kFlagFireGroup2>},
    ConditionKey{"IsMsgNoAddCalcWhenFire", &FlagOn<kFlagTaperInFire>},
    ConditionKey{"Buckling", &BucklingOn},
    ConditionKey{"BuckY", [](RTF_Results& r) { return Numbered("BuckTypeY", PnBuckTypeY(r)); }},
    ConditionKey{"BuckZ", [](RTF_Results& r) { return Numbered("BuckTypeZ", PnBuckTypeZ(r)); }},
    ConditionKey{"LaterBuck", [](RTF_Results& r) { return OnOff(PnLatBuckChecked(r) != 0); }},
    ConditionKey{"LatBT", [](RTF_Results& r) { return Numbered("LatBuckType", PnLatBuckType(r)); }},
    ConditionKey{"LoadLevel", [](RTF_Results& r) { return Numbered("LoadLevelNo", PnLoadLevelNumber(r)); }},
    ConditionKey{"Dis_Def", &DeflectionsOn<Check(2) | Check(3) | Check(5) | Check(6), false>},
    ConditionKey{"Dis_DefInstY", &DeflectionsOn<Check(5), false>},
    ConditionKey{"Dis_DefInstZ", &DeflectionsOn<Check(6), false>},
    ConditionKey{"Dis_DefY", &DeflectionsOn<Check(2), false>},
    ConditionKey{"Dis_DefZ", &DeflectionsOn<Check(3), false>},
    ConditionKey{"Dis_DefYZ", &DeflectionsOn<Check(2) | Check(3), true>},
    ConditionKey{"Dis_Dis", &DeflectionsOn<Check(0) | Check(1), false>},
    ConditionKey{"Dis_DisY", &DeflectionsOn<Check(0), false>},
    ConditionKey{"Dis_DisZ", &DeflectionsOn<Check(1), false>},
    ConditionKey{"isVerifLine1", &VerifLine1On},
    ConditionKey{"isVerifLine2", &VerifLine2On},
    ConditionKey{"isVerifLine3", &VerifLine3On},
    ConditionKey{"isVerifLine4", &VerifLine4On},
    // The unnamed key ("=ON") keeps its text: the block of the stress cases beyond the plain ones.
    ConditionKey{"", [](RTF_Results& r) { return OnOff(!StressCaseIn(r, kPlainCases)); }, true},
};
static_assert(kConditionKeys.size() == 24);

}  // namespace
}  // namespace key_conditions

const codefw::ConditionKey* FindPnConditionKey(std::string_view key)
{
    return modulecore::FindByName<key_conditions::kConditionKeys>(key);
}

SHORT PnLatBuckType(codefw::TAB_Record& results)
{
    if (PnLatBuckChecked(results) == 0) return kPnNoLatBuckType;
    const MembDefRecord& def = items::Def(results);
    return items::Rec(results).SigmaMy1 > key_conditions::kKeySmall ? def.UppFlange : def.LowFlange;
}

SHORT PnLoadLevelNumber(codefw::TAB_Record& results)
{
    return PnLatBuckChecked(results) != 0 ? items::Def(results).LoadLevel : kPnNoLoadLevel;
}

}  // namespace woodpol

/*
 * Builds a member type's default record in two passes: the host's definition for the type's
 * service kind is assigned first, then the module's own values go over it. Both passes look the
 * type up in the same small table, so the service kind and the written values come from one row.
 * WriteModuleDefaults can also run alone on a filled record, where fields it does not name keep
 * their content.
 */
#include "common/timberfw/member_defaults.h"

#include "common/timberfw/host_member_default.h"

namespace timberfw {

namespace {

// What a member type sets: its host service kind, the four support types, the lateral-buckling
// type and the two load-type values.
struct TypeDefaults {
    LONG memberType;
    SHORT serviceKind;
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
};

constexpr TypeDefaults kTypeDefaults[] = {
    {3, 11, 6, 0, 1},
    {4, 10, 0, 3, 0},
};
// The search covers kTypeDefaults alone, so the 0 here is never compared; a type 0 ends at this
// row like any unlisted number.
constexpr TypeDefaults kAnyOtherType = {0, 9, 6, 3, 1};

const TypeDefaults& DefaultsOf(LONG memberType)
{
    for (const TypeDefaults& defaults : kTypeDefaults)
        if (defaults.memberType == memberType) return defaults;
    return kAnyOtherType;
}

constexpr double kGammaM = 1.3;
constexpr double kInstLimit = 300.0;  // L / 300
constexpr double kSystemCoeff = 1.0;  // CurveValues[5]; the five values before it are 0.0

}  // namespace

SHORT MemberServiceKind(LONG memberType)
{
    return DefaultsOf(memberType).serviceKind;
}

void WriteModuleDefaults(LONG memberType, MEMB_Definition& record)
{
    const TypeDefaults& type = DefaultsOf(memberType);
    record.SuppCondY = record.SuppCondZ = record.SuppCond3 = record.SuppCond4 = type.suppCond;
    record.CoefY = record.CoefZ = 1.0;
    record.AuxDoublesA = {1.0, 1.0};
    record.LaterBuck = type.laterBuck;
    record.AuxShortB = record.LowFlange = record.UppFlange = 1;
    record.LoadY = record.LoadYAux = type.loadY;
    record.HostShortB = 0;
    record.gammaM0 = kGammaM;
    record.DistXY = 0.0;
    record.InstLimitY = record.InstLimitZ = kInstLimit;
    record.TimbClass = 1;
    record.AuxShortE = 0;
    // assign replaces content and length together, so longer lists left by the host's definition
    // shrink to two integers and six doubles.
    record.CodeData.CurveInts.assign({0, 0});
    record.CodeData.CurveValues.assign({0.0, 0.0, 0.0, 0.0, 0.0, kSystemCoeff});
}

void BuildMemberDefinition(LONG memberType, MEMB_Definition& record)
{
    // The host's definition has to come first; assigned later, it would overwrite the module's
    // values.
    AssignHostDefaultDefinition(MemberServiceKind(memberType), record);
    WriteModuleDefaults(memberType, record);
}

}  // namespace timberfw

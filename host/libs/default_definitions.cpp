#include "host/libs/default_definitions.h"

#include <array>

#include "hostapi/host_libs.h"

namespace host::libs {
namespace {

// What differs between the kinds: support and lateral-buckling types, load type, the member
// kind of the member type (3 -> 4, 4 -> 3, any other -> 2) and the deflection checks.
struct KindDefaults {
    SHORT kind;
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
    SHORT memberKind;
    SHORT deflFlags;
};

constexpr KindDefaults kKinds[] = {
    {kMemberServiceDefaultOther, 6, 3, 1, 2, 0x1},
    {kMemberServiceDefaultType4, 0, 3, 0, 3, 0x0},
    {kMemberServiceDefaultType3, 6, 0, 1, 4, 0x1},
};

const KindDefaults* FindKind(SHORT kind)
{
    for (const KindDefaults& defaults : kKinds)
        if (defaults.kind == kind) return &defaults;
    return nullptr;
}

// The values every kind shares.
void WriteCommonDefaults(MEMB_Definition& record)
{
    record.LengthFactor = {1.0, 1.0, 1.0, 1.0};
    record.DispLimitX = 300.0;
    record.DispLimitY = 300.0;
    record.FinLimitY = 200.0;
    record.FinLimitZ = 200.0;
    record.CoefY = 1.0;
    record.CoefZ = 1.0;
    record.AuxDoublesA = {1.0, 1.0};
    record.AuxShortB = 1;
    record.LowFlange = 1;
    record.UppFlange = 1;
    record.LowFlangeCoef = 1.0;
    record.UppFlangeCoef = 1.0;
    record.NetSectionFactor = 1.0;
    record.gammaM0 = 1.3;
    record.InstLimitY = 300.0;
    record.InstLimitZ = 300.0;
    record.TimbClass = 1;
    record.CodeData.CurveInts = {0, 0};
    record.CodeData.CurveValues = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
}

MEMB_Definition MakeDefault(const KindDefaults& kind)
{
    MEMB_Definition record;
    WriteCommonDefaults(record);
    record.SuppCondY = record.SuppCondZ = record.SuppCond3 = record.SuppCond4 = kind.suppCond;
    record.LaterBuck = kind.laterBuck;
    record.LoadY = record.LoadYAux = kind.loadY;
    record.MemberKind = kind.memberKind;
    record.DeflFlagsY = record.DeflFlagsZ = kind.deflFlags;
    return record;
}

std::array<MEMB_Definition, std::size(kKinds)>& Defaults()
{
    static std::array<MEMB_Definition, std::size(kKinds)> defaults = [] {
        std::array<MEMB_Definition, std::size(kKinds)> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = MakeDefault(kKinds[i]);
        return made;
    }();
    return defaults;
}

}  // namespace

MEMB_Definition* DefaultDefinition(SHORT kind)
{
    const KindDefaults* found = FindKind(kind);
    return found == nullptr ? nullptr : &Defaults()[static_cast<std::size_t>(found - kKinds)];
}

MEMB_Definition BuiltInDefaultDefinition(SHORT kind)
{
    const KindDefaults* found = FindKind(kind);
    return found == nullptr ? MEMB_Definition{} : MakeDefault(*found);
}

void ResetDefaultDefinitions()
{
    for (std::size_t i = 0; i < std::size(kKinds); ++i) Defaults()[i] = MakeDefault(kKinds[i]);
}

}  // namespace host::libs

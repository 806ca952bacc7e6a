#include "host/libs/default_definitions.h"

#include <array>

#include "hostapi/host_libs.h"

namespace host::libs {
namespace {

// The values the host's default gives a member type, as the timber module completes them: the
// support types, the lateral-buckling type and the load type by kind, the rest shared. Every
// other field of the host's record starts at zero, empty or without packed data.
struct KindDefaults {
    SHORT kind;
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
};

constexpr KindDefaults kKinds[] = {
    {kMemberServiceDefaultOther, 6, 3, 1},
    {kMemberServiceDefaultType4, 0, 3, 0},
    {kMemberServiceDefaultType3, 6, 0, 1},
};

const KindDefaults* FindKind(SHORT kind)
{
    for (const KindDefaults& defaults : kKinds)
        if (defaults.kind == kind) return &defaults;
    return nullptr;
}

MEMB_Definition MakeDefault(const KindDefaults& kind)
{
    MEMB_Definition record;
    record.SuppCondY = record.SuppCondZ = record.SuppCond3 = record.SuppCond4 = kind.suppCond;
    record.CoefY = record.CoefZ = 1.0;
    record.AuxDoublesA = {1.0, 1.0};
    record.LaterBuck = kind.laterBuck;
    record.AuxShortB = record.LowFlange = record.UppFlange = 1;
    record.LoadY = record.LoadYAux = kind.loadY;
    record.gammaM0 = 1.3;
    record.InstLimitY = record.InstLimitZ = 300.0;
    record.TimbClass = 1;
    record.CodeData.CurveInts = {0, 0};
    record.CodeData.CurveValues = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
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

void ResetDefaultDefinitions()
{
    for (std::size_t i = 0; i < std::size(kKinds); ++i) Defaults()[i] = MakeDefault(kKinds[i]);
}

}  // namespace host::libs

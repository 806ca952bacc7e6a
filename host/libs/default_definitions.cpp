#include "host/libs/default_definitions.h"

#include <array>

#include "hostapi/host_libs.h"

namespace host::libs {
namespace {

// The host's default of a kind: the support, lateral-buckling and load types of its member
// type, every other field as a new record has it. The module writes its own defaults over it.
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
    record.LaterBuck = kind.laterBuck;
    record.LoadY = record.LoadYAux = kind.loadY;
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

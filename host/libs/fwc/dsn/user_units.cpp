/*
 * Holds the unit tables and one process-wide choice among them. DSN_SetUserUnits turns three names
 * into table indices and stores them packed in a single atomic word; readers unpack that word and
 * look the units up by index.
 */
#include "host/libs/fwc/dsn/user_units.h"

#include <atomic>
#include <cstring>
#include <span>

#include "hostapi/fwc/unit_to_user.h"

namespace host::dsn {
namespace {

// Positions in these tables are the stored indices, and the first entry is both the initial choice
// and the fallback, so reordering changes what an index means.
constexpr DisplayUnit kLengthUnits[] = {{"m", 1.0}, {"cm", 100.0}, {"mm", 1000.0}};
constexpr DisplayUnit kForceUnits[] = {{"kN", 1.0}, {"N", 1000.0}, {"MN", 0.001}};
// Stresses come from the modules in N/mm² (their strengths), lengths and forces in m and kN.
constexpr DisplayUnit kStressUnits[] = {{"kPa", 1000.0}, {"MPa", 1.0}, {"Pa", 1.0e6}};

std::span<const DisplayUnit> TableOf(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Length: return kLengthUnits;
    case UnitKind::Force: return kForceUnits;
    case UnitKind::Stress: return kStressUnits;
    }
    return kLengthUnits;
}

// The three indices packed into one word, so that a reader never sees half a change.
std::atomic<unsigned> currentChoice{0};

unsigned Pack(UserUnitChoice choice)
{
    // Each index keeps only its low 8 bits. For cm, MN and MPa the indices 1, 2, 1 pack to
    // 0x010201.
    const auto byte = [](SHORT index) { return static_cast<unsigned>(index) & 0xFFu; };
    return byte(choice.length) | byte(choice.force) << 8 | byte(choice.stress) << 16;
}

UserUnitChoice Unpack(unsigned packed)
{
    const auto index = [&](int shift) { return static_cast<SHORT>((packed >> shift) & 0xFFu); };
    return {index(0), index(8), index(16)};
}

}  // namespace

const DisplayUnit& UnitOf(UnitKind kind, SHORT index)
{
    const std::span<const DisplayUnit> table = TableOf(kind);
    // An index of -1 or 3 yields the first entry, so the reference is valid for any index; the
    // tables are static, so it stays valid.
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)]
                                                                           : table[0];
}

SHORT IndexOfUnit(UnitKind kind, const char* name)
{
    if (name == nullptr) return -1;
    const std::span<const DisplayUnit> table = TableOf(kind);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The match is exact and case-sensitive: "KN" is not found.
        if (std::strcmp(table[i].name, name) == 0) return static_cast<SHORT>(i);
    }
    return -1;
}

UserUnitChoice CurrentUserUnits()
{
    return Unpack(currentChoice.load());
}

void SetCurrentUserUnits(UserUnitChoice choice)
{
    currentChoice.store(Pack(choice));
}

}  // namespace host::dsn

extern "C" DSN_API int DSN_SetUserUnits(const char* length, const char* force, const char* stress)
{
    using namespace host::dsn;
    const UserUnitChoice choice{IndexOfUnit(UnitKind::Length, length), IndexOfUnit(UnitKind::Force, force),
                                IndexOfUnit(UnitKind::Stress, stress)};
    // All or nothing: one unknown or null name answers 0 and leaves the previous choice in force.
    if (choice.length < 0 || choice.force < 0 || choice.stress < 0) return 0;
    SetCurrentUserUnits(choice);
    return 1;
}

// The slips of a member made to fail: each of its numbers written in another unit or with the
// other sign, and each pair of values of its section's two axes swapped; none may pass it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/modulecore/testing/hostile/hostile_table.h"
#include "common/modulecore/testing/hostile/mutations.h"

namespace hostile {

// The quantity of a section's value a field is ("length", "area"), by its name; empty for any other.
using QuantityOf = std::function<std::string(const std::string& field)>;

// The slips of failing, made to fail as way names it ("by points[*].forces.N"; empty: none named):
// each of its numbers but for the fields the table leaves alone (freely scaled, or whose slips a
// member may have) × 1000, × 0.001 (a value in mm or km typed as m), × 100, × 0.01 (cm) and × -1,
// one at a time; each pair of its section's axes swapped (Iy ↔ Iz, ey1/ey2 ↔ ez1/ez2, b ↔ h, and
// their kin of each format), both sides given and differing; where quantityOf is given, each two
// other values of a section of one quantity swapped (tw ↔ tf, ez1 ↔ ez2, tf ↔ tf2); and of a steel
// section (a steelnl profile, or material values that give fy) its plates written to describe no
// section its module reads: a second flange's plate unlike its twin (b2 = 0.8·b, tf2 = 0.8·tf,
// steelnl's width2 and flangeThickness2), where the twin is given, and the web and the flange each
// half the section across them (tw = b/2 with tf = h/2: a solid bar's plates), and a second
// flange's plate left out where it and its twin are given (read as its twin); of a glued laminated
// beam its apex zone's volume factor written as the whole beam's, V = b·h·L (CurveKvol =
// (V0/V)^0.2, woodpol's volumeRatio = V/V0), where it gives them. Named "WAY: FIELD × 1000", "WAY:
// section.properties.Iy ↔ Iz", "WAY: section.properties.b2 = 0.8·b (unlike its twin)", "WAY:
// section.properties.tw = b/2, tf = h/2 (plates of nothing)", "WAY: section.properties.tf2 left out
// (a plate left out)", "WAY: definition.parameters.CurveKvol = (V0/(b·h·L))^0.2 (k_vol of the whole
// beam)".
std::vector<Mutation> SlipsOf(const Json& failing, const HostileTable& table, const std::string& way = {},
                              const QuantityOf& quantityOf = {});

// Whether a mutation's name is a slip's ("section.properties.A × 1000", "by N: ... ↔ ...").
bool NamesSlip(std::string_view name);

// The kind of the slip named name ("× 1000", "↔", "unlike its twin", "plates of nothing", "a plate
// left out", "k_vol of the whole beam"); empty for a name that is no slip's.
std::string SlipKindOf(std::string_view name);

// Whether a slip of the kind tells what reads its field: not a plate left out, which the module
// reads as its twin, so that a plate that repeated its twin leaves its member as it was.
bool TellsReach(std::string_view kind);

// Whether every slip of the kind is made, not a sample: the swaps, the plates' and the whole beam's
// k_vol.
bool MadeWhole(std::string_view kind);

// Whether the kind is one of the plates' slips: "unlike its twin", "plates of nothing", "a plate
// left out".
bool IsPlateSlipKind(std::string_view kind);

// The names a table's slipsAllowed may give its slips: "× 1000", "× 0.001", "× 100", "× 0.01",
// "× -1", "↔" (a swap), "unlike its twin", "plates of nothing", "a plate left out" and "k_vol of
// the whole beam".
bool NamesSlipKind(std::string_view kind);

// The plates' slips a run made, by kind, and those that passed their member: none may.
struct PlateSlipTally {
    std::map<std::string, std::size_t> made;
    std::size_t passed = 0;

    // Counts the slip named name where it is one of the plates'.
    void Count(std::string_view name, bool passedItsMember);
    // "plate slips of steeluk: 2 plates of nothing, 4 unlike its twin; 0 passed"; "none" made.
    std::string Line(std::string_view module) const;
};

}  // namespace hostile

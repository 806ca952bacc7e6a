// The slips of a member made to fail: each of its numbers written in another unit or with the
// other sign, and each pair of values of its section's two axes swapped; none may pass it.
#pragma once

#include <functional>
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
// their kin of each format), both sides given and differing; and, where quantityOf is given, each
// two other values of a section of one quantity swapped (tw ↔ tf, ez1 ↔ ez2, tf ↔ tf2). Named
// "WAY: FIELD × 1000", "WAY: section.properties.Iy ↔ Iz".
std::vector<Mutation> SlipsOf(const Json& failing, const HostileTable& table, const std::string& way = {},
                              const QuantityOf& quantityOf = {});

// Whether a mutation's name is a slip's ("section.properties.A × 1000", "by N: ... ↔ ...").
bool NamesSlip(std::string_view name);

// The kind of the slip named name ("× 1000", "↔"); empty for a name that is no slip's.
std::string SlipKindOf(std::string_view name);

// The names a table's slipsAllowed may give its slips: "× 1000", "× 0.001", "× 100", "× 0.01",
// "× -1" and "↔" (a swap).
bool NamesSlipKind(std::string_view kind);

}  // namespace hostile

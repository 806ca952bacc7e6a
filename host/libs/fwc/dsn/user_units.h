// The user's display units of dsn.dll: the tables of units it knows and the host's current
// choice among them.
#pragma once

#include "platform/com/types.h"

namespace host::dsn {

struct DisplayUnit {
    const char* name;
    double perInternal;  // user units per internal unit (m, kN or kPa)
};

enum class UnitKind { Length, Force, Stress };

// Indices into the tables of each kind; 0 is the internal unit.
struct UserUnitChoice {
    SHORT length = 0;
    SHORT force = 0;
    SHORT stress = 0;
};

// A unit of a table; an index outside it reads as the internal unit.
const DisplayUnit& UnitOf(UnitKind kind, SHORT index);
// The index of a unit name in a table; -1 when the table has no such name.
SHORT IndexOfUnit(UnitKind kind, const char* name);

UserUnitChoice CurrentUserUnits();
void SetCurrentUserUnits(UserUnitChoice choice);

}  // namespace host::dsn

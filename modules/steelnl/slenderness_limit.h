// The host's slenderness limit on a compressed member.
#pragma once

#include "platform/com/types.h"

class NEN_Data;

// Whether the slenderness about a checked buckling axis reached the host's limit: the member is
// compressed (axial force above 1e-12, compression positive) and the host set a limit above 0.
// Whatever the verdict: a member not checkable for a check at the ratio cap still reached it.
bool SlendernessLimitReached(double axialForce, double limit, const NEN_Data& results);

// The result of the member with the limit reached: -1 where the host stops on the limit and the
// check came to a verdict (0 or 1); a member not checked keeps its own result.
SHORT ResultOnLimit(SHORT provisional, bool stopOnLimit);

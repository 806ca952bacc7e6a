// The host's slenderness limit on a compressed member.
#pragma once

#include "platform/com/types.h"

class NEN_Data;

// Whether the slenderness about a checked buckling axis reached the host's limit. Compared only
// when the check ran to a verdict (provisional 0 or 1), the member is compressed (axial force
// above 1e-12, compression positive) and the host set a limit above 0.
bool SlendernessLimitReached(SHORT provisional, double axialForce, double limit, const NEN_Data& results);

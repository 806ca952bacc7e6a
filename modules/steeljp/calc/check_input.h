// Reading the forces and the section of the point once, and refusing what cannot be checked.
#pragma once

#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steeljp/calc/check_state.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp {

// Section value ids that are read with flag 1 as well.
enum SectionId : int {
    kSectionIy = 21,
    kSectionIz = 22,
    kSectionArea = 23,
};

inline constexpr int kMaterialYieldStrength = 3;

Forces ReadForces(codefw::CheckAccessors& in);
// Reads every section value into read, and judges them.
void ReadSection(codefw::CheckAccessors& in, SectionRead& read);

// A definition code outside its map, forces, section values or a limit ratio that are not
// finite, an area not above 1e-12, bending about an axis whose second moment or extreme-fibre
// distances are not above 1e-12, a negative or unphysically large section value, or a limit
// ratio not above 1e-12 or unphysically large: the point cannot be checked.
void ValidateInput(CheckState& state);

// Present: above 1e-6 in magnitude; a / b, or 0.0 when b is at or below 1e-12.
using codefw::IsPresent;
using codefw::QuotientOrZero;

}  // namespace steeljp

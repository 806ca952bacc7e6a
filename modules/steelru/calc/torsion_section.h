// The torsion and warping constants of the section at the point, read through the accessors.
#pragma once

#include "modules/steelru/calc/snip_accessors.h"
#include "modules/steelru/formulas/torsion_constants.h"

namespace steelru {

// Section properties 2, 4, 5, 7, 10, 11, 13, 17..23 at the start of the member.
formulas::TorsionSection ReadTorsionSection(SnipAccessors& access);

// The constants of the section for its family (SectionFamily of the record) and shape code.
formulas::TorsionConstants SectionTorsionConstants(SnipAccessors& access, int family);

}  // namespace steelru

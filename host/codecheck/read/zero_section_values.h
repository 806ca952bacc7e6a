// A steel section with an extent along both axes has its second moments and fibre distances above
// 0: an I or H, a tee, a channel or an angle by its shape, any other by the depth and width the
// file gives. Such a value written 0 is no section's, though the field's row reads 0 as left out
// (field_table.h): a check that falls back to another value where one of them is 0 (a shear
// stress from the host's shear area in place of I·t/S) would check the member at a ratio no real
// section gives. A value the file leaves out is left to the module, as every one.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

// "section.properties.Iy = 0 m⁴: every steel I or H has a second moment about y above 0;
// --trust-units checks it as written"; one per such value written 0, of steel.
void AddZeroValueRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck

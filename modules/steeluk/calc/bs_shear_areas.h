// The BS shear areas of a section and the plastic moduli of those areas, by section family (and
// the shape codes the Part names first).
#pragma once

#include <optional>

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steeluk {

struct ShearAreaPair {
    double AvY = 0.0;  // for the shear along y
    double AvZ = 0.0;  // for the shear along z
};

// The shear areas; none when the family's formula divides by a sum B + h that is not above 0
// (the section's widths were made up).
std::optional<ShearAreaPair> ShearAreas(SHORT family, SHORT shape, const steelsect::SectionData& s);

struct ShearAreaModuliPair {
    double SvZ = 0.0;  // of the area of the shear along z: reduces the moment capacity about y
    double SvY = 0.0;  // of the area of the shear along y
};

ShearAreaModuliPair ShearAreaModuli(SHORT family, SHORT shape, const steelsect::SectionData& s);

}  // namespace steeluk

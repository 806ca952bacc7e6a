// Elastic and plastic section moduli, shear areas and the smaller-to-larger ratio of two values,
// by section family and group; shared by the NS and the BS checks.
#pragma once

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steelsect {

struct SectionModuli {
    double y = 0.0;
    double z = 0.0;
};

// The smaller of I/d over the two extreme fibres of each axis.
SectionModuli ElasticSectionModuli(const SectionData& s);
// The host's plastic moduli (the elastic ones where it gives none), replaced by the family's
// formula where the family has one.
SectionModuli PlasticSectionProperties(SHORT family, const SectionData& s);

// Which plastic moduli PlasticSectionProperties took from the elastic ones: the host gives none
// about that axis and the family has no formula that gives a number.
struct ElasticTaken {
    bool y = false;
    bool z = false;
};
ElasticTaken PlasticModuliTakenElastic(SHORT family, const SectionData& s);

// Shear areas for Vy and Vz by section group (shape for the groups that tell shapes apart).
double ShearAreaY(SHORT group, SHORT shape, const SectionData& s);
double ShearAreaZ(SHORT group, SHORT shape, const SectionData& s);

// x/y, or its inverse when y < x; 0 when y is 0.
double MinMaxRatio(double x, double y);

}  // namespace steelsect

// Section classification: each compressed plate part and the section as a whole.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

// The section group 1..10 of the point's shape.
SHORT SectionGroup(const NsPoint& p);
// SectionClass, PartClassA..C and the part ratios into the record.
void ClassifySection(NsPoint& p);
// Class 1..4 of an outstand part from the stresses at its free edge and at its supported edge;
// welded: the limits of welded sections (shapes 30, 47, 48, 49, 50 and 55).
SHORT OutstandPartClass(double sigmaTip, double sigmaRoot, double epsilon, double ratio, bool welded);
// Class 1..4 of an internal part from the stresses at its two edges (MPa, compression positive).
SHORT InternalPartClass(double sigma1, double sigma2, double epsilon, double ratio);

}  // namespace steelno

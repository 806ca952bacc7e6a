// The ratio betaW of the modulus a section bends with to its plastic modulus, by section class,
// shared by the NS and the BS checks. The modulus of class 3 is each code's own (NS the elastic
// modulus, BS the effective plastic modulus of a semi-compact section).
#pragma once

#include "platform/com/types.h"

namespace steelsect {

// classThree / plastic for class 3, classFour / plastic for class 4, 1.0 otherwise; 0.0 where the
// plastic modulus is not above 1e-12.
double ModulusRatioBetaW(SHORT sectionClass, double classThree, double classFour, double plastic);

}  // namespace steelsect

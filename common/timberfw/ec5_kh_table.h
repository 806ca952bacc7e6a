// The size factor kh of a section dimension, by material kind.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

struct EC5_SizeFactorRule {
    double referenceMm;  // kh is 1.0 from this dimension up
    double exponent;
    double upperLimit;
};

// The rule of material kind 0 (solid timber), 1 (glued laminated timber) or 2 (other); a kind
// outside them reads as the nearest.
const EC5_SizeFactorRule& SizeFactorRuleOf(SHORT materialKind);

// (reference / dimension)^exponent up to the upper limit below the reference dimension, else 1.0.
double SizeFactor(const EC5_SizeFactorRule& rule, double dimensionMm);

}  // namespace timberfw

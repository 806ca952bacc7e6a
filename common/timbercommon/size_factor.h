// The size factor kh of a section dimension, by material kind.
#pragma once

#include <array>
#include <limits>

#include "platform/com/types.h"

namespace timbercommon {

// Which dimensions a rule raises or lowers: those below the reference only, or every given one.
enum class SizeTest : unsigned char { kBelowReference, kAnyDimension };

struct SizeFactorRule {
    double referenceMm;  // kh is 1.0 from this dimension up (below the reference test)
    double exponent;
    double upperLimit;
    SizeTest test = SizeTest::kBelowReference;
    // The rule holds up to this unit weight (N/m3); a heavier material keeps kh 1.0.
    double maxUnitWeight = std::numeric_limits<double>::infinity();
};

using SizeFactorRules = std::array<SizeFactorRule, 3>;

// The rule of material kind 0 (solid timber), 1 (glued laminated timber) or 2 (other); a kind
// outside them reads as the nearest.
const SizeFactorRule& SizeFactorRuleOf(const SizeFactorRules& rules, SHORT materialKind);

// (reference / dimension)^exponent up to the upper limit for a dimension the rule's test takes,
// else 1.0.
double SizeFactor(const SizeFactorRule& rule, double dimensionMm);

}  // namespace timbercommon

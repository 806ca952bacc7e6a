#include "common/timbercommon/size_factor.h"

#include <algorithm>
#include <cmath>

namespace timbercommon {

namespace {

constexpr SHORT kLastKind = 2;

}  // namespace

const SizeFactorRule& SizeFactorRuleOf(const SizeFactorRules& rules, SHORT materialKind)
{
    return rules[std::clamp<SHORT>(materialKind, 0, kLastKind)];
}

// A dimension the host did not give (0 or less) earns no increase.
double SizeFactor(const SizeFactorRule& rule, double dimensionMm)
{
    if (dimensionMm <= 0.0) return 1.0;
    if (rule.test == SizeTest::kBelowReference && dimensionMm >= rule.referenceMm) return 1.0;
    return std::min(std::pow(rule.referenceMm / dimensionMm, rule.exponent), rule.upperLimit);
}

}  // namespace timbercommon

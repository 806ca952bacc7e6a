#include "common/timberfw/ec5_kh_table.h"

#include <algorithm>
#include <cmath>

namespace timberfw {

namespace {

constexpr EC5_SizeFactorRule kSizeFactorRules[] = {
    {150.0, 0.2, 1.3},   // solid timber
    {600.0, 0.2, 1.15},  // glued laminated timber
    {300.0, 0.15, 1.15}, // other
};
constexpr SHORT kLastKind = 2;

}  // namespace

const EC5_SizeFactorRule& SizeFactorRuleOf(SHORT materialKind)
{
    return kSizeFactorRules[std::clamp<SHORT>(materialKind, 0, kLastKind)];
}

// A dimension the host did not give (0 or less) earns no increase.
double SizeFactor(const EC5_SizeFactorRule& rule, double dimensionMm)
{
    if (dimensionMm <= 0.0 || dimensionMm >= rule.referenceMm) return 1.0;
    return std::min(std::pow(rule.referenceMm / dimensionMm, rule.exponent), rule.upperLimit);
}

}  // namespace timberfw

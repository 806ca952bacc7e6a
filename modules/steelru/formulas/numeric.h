#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>

#include "common/modulecore/interpolate.h"
#include "common/modulecore/one_of.h"

namespace steelru::formulas {

// Magnitudes at or below this count as absent; a divisor at or below it is a zero divisor.
constexpr double kAbsent = 1e-6;
constexpr double kZeroDivisor = 1e-12;

// The sign class of an axial force (compression positive), as the force case counts it: beyond
// kAbsent either way, else no axial force.
constexpr bool IsCompression(double n)
{
    return n > kAbsent;
}
constexpr bool IsTension(double n)
{
    return n < -kAbsent;
}

// A ratio whose divisor is zero: larger than the top band of every table, so that a lookup by
// it takes the table's last value.
constexpr double kUnboundedRatio = 1e30;

// The value at x of the straight line through (x1, y1) and (x2, y2); the tables here never give
// x1 equal to x2.
using modulecore::Interpolate;

// True when the value can divide: above kZeroDivisor.
constexpr bool IsDivisor(double value)
{
    return value > kZeroDivisor;
}

// numerator / denominator; a denominator at or below kZeroDivisor gives kUnboundedRatio.
double BandRatio(double numerator, double denominator);

// One knot of a table coded as straight-line bands: the value at the band's upper bound x.
struct Knot {
    double x;
    double value;
};

// Straight-line bands through the knots (x ascending): up to the first knot its value, over
// (x[i-1], x[i]] the line between the two knots (a band includes its upper bound), above the
// last knot its value. An empty list gives 0.
double BandValue(std::span<const Knot> knots, double x);

// The moment of the larger magnitude, with its sign; of equal magnitudes the first.
double LargerMoment(double first, double second);

// A rectangle h x b whose area A fills it: a solid section, not a box.
constexpr bool IsSolidRectangle(double h, double b, double area)
{
    return h * b - area <= kAbsent;
}

// True when the code (a family, group or shape code) is in the set.
using modulecore::IsOneOf;

}  // namespace steelru::formulas

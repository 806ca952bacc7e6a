// Small numeric helpers used across the library.
#pragma once

#include <cstdint>

namespace nenlib {

// step * ceil(n / step), to the nearest integer: the growth rule of the arrays (10 for points,
// 20 for check lines). A step of 0 or below leaves n, rounded.
int32_t RoundUpToStep(double n, double step);

// b when |b| >= |a|, else a.
float LargerMagnitude(float a, float b);
// a when |b| >= |a|, else b.
float SmallerMagnitude(float a, float b);

// 1, 0 or -1 by the sign of x.
float SignOf(float x);
// 1 above 1e-35, -1 below -1e-35, else 0.
int16_t SignOfTiny(float x);

// x when it is finite, else the fallback: no NaN or infinity is stored in a record.
float FiniteOr(double x, float fallback);

}  // namespace nenlib

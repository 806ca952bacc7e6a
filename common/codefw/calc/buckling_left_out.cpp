#include "common/codefw/calc/buckling_left_out.h"

#include "common/codefw/calc/check_arithmetic.h"

namespace codefw {
namespace {

constexpr LONG kLeftOutFactorZeroY = 0x10000;
constexpr LONG kLeftOutTypeY = 0x20000;
constexpr LONG kLeftOutFactorZeroZ = 0x40000;
constexpr LONG kLeftOutTypeZ = 0x80000;
static_assert(((kLeftOutFactorZeroY | kLeftOutTypeY | kLeftOutFactorZeroZ | kLeftOutTypeZ) & ~kLeftOutFlagMask) == 0);

LONG AxisBits(LeftOut why, LONG factorZero, LONG type)
{
    if (why == LeftOut::FactorZero) return factorZero;
    return why == LeftOut::NoBucklingType ? type : 0;
}

}  // namespace

double TakenBucklingFactor(double host, double definition) { return host < -kPresentMagnitude ? definition : host; }

LeftOut BucklingLeftOut(double factor, SHORT buckType, SHORT noBucklingType)
{
    if (buckType == noBucklingType) return LeftOut::NoBucklingType;
    return factor == 0.0 ? LeftOut::FactorZero : LeftOut::No;
}

LONG LeftOutFlags(LeftOut y, LeftOut z)
{
    return AxisBits(y, kLeftOutFactorZeroY, kLeftOutTypeY) | AxisBits(z, kLeftOutFactorZeroZ, kLeftOutTypeZ);
}

LeftOut LeftOutOfFlags(LONG flags, char axis)
{
    const bool y = axis == 'y';
    if ((flags & (y ? kLeftOutTypeY : kLeftOutTypeZ)) != 0) return LeftOut::NoBucklingType;
    if ((flags & (y ? kLeftOutFactorZeroY : kLeftOutFactorZeroZ)) != 0) return LeftOut::FactorZero;
    return LeftOut::No;
}

}  // namespace codefw

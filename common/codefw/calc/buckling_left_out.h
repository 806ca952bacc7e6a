// An axis the member leaves out of the flexural buckling check on purpose: a length factor of
// exactly 0, or the module's buckling type without buckling. The check keeps it in bits of its
// results record's flags, so that the verification lines can say so instead of dropping the axis.
#pragma once

#include "platform/com/types.h"

namespace codefw {

enum class LeftOut { No, FactorZero, NoBucklingType };

// The factor of an axis the check takes: the host's, or the definition's where the host gives
// none (below -1e-6).
double TakenBucklingFactor(double host, double definition);

// Whether the taken factor or the definition's buckling type leaves the axis out; a factor that
// is merely small is no such statement (the check refuses it).
LeftOut BucklingLeftOut(double factor, SHORT buckType, SHORT noBucklingType);

// The bits of a results record's flags that carry both axes (a module's own flags stay clear of
// kLeftOutFlagMask), and back.
inline constexpr LONG kLeftOutFlagMask = 0xF0000;
LONG LeftOutFlags(LeftOut y, LeftOut z);
LeftOut LeftOutOfFlags(LONG flags, char axis);

}  // namespace codefw

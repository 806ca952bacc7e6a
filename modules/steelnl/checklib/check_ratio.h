// The guarded quotients of the checks: the ratio a check line stores, the quotient of formulas
// whose divisor may vanish, and the large finite quotient of the reduced resistances.
#pragma once

namespace nenlib {

// The ratio that a check stores when it cannot be evaluated although there is a demand: it
// fails, never passes (AddCheckLine stores a ratio that is not finite as this cap too).
inline constexpr float kUnevaluableRatio = 999.0f;

// |demand| / resistance: 0 without demand, kUnevaluableRatio when the resistance is not above
// 1e-12 or the quotient is not finite.
float DemandRatio(float demand, float resistance);

// numerator / divisor inside a formula (stresses, interpolations, interaction terms); a divisor
// not above 1e-12 gives 0 for a zero numerator and infinity otherwise, so that the formula's
// result cannot pass a check.
float QuotientOrInfinity(float numerator, float divisor);

// Stands for a quotient whose divisor is not above 0 while its numerator is: large enough to
// drive any reduced resistance to its floor, yet finite.
inline constexpr float kUnboundedQuotient = 1e10f;

// |numerator| / divisor; 0 when the numerator is 0, kUnboundedQuotient when the divisor is not
// above 0 and the numerator is not 0.
float GuardedRatio(float numerator, float divisor);

}  // namespace nenlib

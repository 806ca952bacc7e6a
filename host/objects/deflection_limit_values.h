// The deflection limits a member definition takes as the host's deflection-limits dialog sets
// them, beside the instantaneous ones of the keys DeflInstY and DeflInstZ: each check switched on
// with the divisor n of its limit L / n, or off, and the precamber with its mode and values.
#pragma once

#include <optional>
#include <string>

#include "platform/com/types.h"

namespace host {

// A check the file sets: switched on with the divisor n of its limit L / n, or switched off.
struct LimitSetting {
    bool on = true;
    double divisor = 0.0;  // n; none when off

    bool operator==(const LimitSetting&) const = default;
};

struct DeflectionLimitValues {
    // Each check the file sets; left out, the check stays as the member type has it.
    std::optional<LimitSetting> finalY;
    std::optional<LimitSetting> finalZ;
    // The resultant of the final deflections, a check of its own in a module that has it.
    std::optional<LimitSetting> finalYZ;
    std::optional<LimitSetting> displacementX;
    std::optional<LimitSetting> displacementY;
    // The host's check mode: 1 no precamber, 2 and 3 the precamber added to the deflections (3
    // also sets the host's second option of the mode); none given, the definition's stands.
    std::optional<LONG> precamberMode;
    double precamberY = 0.0;  // m, signed as the deflections in y it is added to
    double precamberZ = 0.0;
    // The file gives the values y or z (beside a mode other than 1).
    bool precamberValues = false;

    bool operator==(const DeflectionLimitValues&) const = default;
};

// Why a divisor n of a limit L / n is meant by no engineer (below 1, a limit longer than the
// member; beyond 1e12; no number), as a refusal names it; none for a divisor that may be meant.
std::optional<std::string> MadeUpLimitDivisor(double n);
// Why a deflection or a precamber of `metres` (what: "a deflection") is meant by no engineer
// (beyond 1e12 m either way, or no number); none for one that may be meant.
std::optional<std::string> MadeUpDeflection(const char* what, double metres);

}  // namespace host

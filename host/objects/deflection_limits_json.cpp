#include "host/objects/deflection_limits_json.h"

#include <cmath>

#include "host/objects/number_text.h"

namespace host {
namespace {

constexpr LONG kNoPrecamber = 1;
constexpr LONG kLastCheckMode = 3;

// n switches the check on with its limit L / n; false switches it off.
std::optional<LimitSetting> Setting(const JsonField& field, std::string_view key)
{
    if (!field.Has(key)) return std::nullopt;
    const JsonField value = field.Member(key);
    if (!value.Value().is_boolean()) {
        const double divisor = value.Number();
        if (const std::optional<std::string> refusal = MadeUpLimitDivisor(divisor)) value.Fail(*refusal);
        return LimitSetting{true, divisor};
    }
    if (value.Boolean()) value.Fail("true gives no limit: a divisor n switches the check on, false switches it off");
    return LimitSetting{false, 0.0};
}

// A precamber value (m), 0 when left out; one beyond any member is refused naming its range.
double Precamber(const JsonField& field, const char* axis)
{
    if (!field.Has(axis)) return 0.0;
    const JsonField value = field.Member(axis);
    const double metres = value.Number();
    if (const std::optional<std::string> refusal = MadeUpDeflection("a precamber", metres)) value.Fail(*refusal);
    return metres;
}

void ReadPrecamber(const JsonField& field, DeflectionLimitValues& limits)
{
    field.ExpectObject({"mode", "y", "z"});
    const JsonField mode = field.Member("mode");
    const LONG code = mode.Integer();
    if (code < kNoPrecamber || code > kLastCheckMode) mode.Fail("a mode outside 1 to 3");
    limits.precamberMode = code;
    // Mode 1 adds no precamber: a value beside it would change nothing.
    for (const char* axis : {"y", "z"})
        if (code == kNoPrecamber && field.Has(axis))
            field.Member(axis).Fail("mode 1 adds no precamber; leave the values out, or take mode 2");
    limits.precamberY = Precamber(field, "y");
    limits.precamberZ = Precamber(field, "z");
    limits.precamberValues = field.Has("y") || field.Has("z");
}

}  // namespace

// A limit L / n of n below 1 is longer than the member, and no deflection of a beam reaches one of
// n beyond 1e12 (a divisor of 0.5 passes any deflection): such an n is not meant.
std::optional<std::string> MadeUpLimitDivisor(double n)
{
    constexpr double kLeastDivisor = 1.0;
    constexpr double kLargestDivisor = 1e12;
    if (n >= kLeastDivisor && n <= kLargestDivisor) return std::nullopt;
    return "the divisor n of the limit L/n is " + NumberText(n) + ": it takes 1 to 1e+12";
}

// No deflection of a member, nor a precamber against it, reaches 1e12 m (1e300 m is not meant).
std::optional<std::string> MadeUpDeflection(const char* what, double metres)
{
    constexpr double kLargest = 1e12;
    if (std::fabs(metres) <= kLargest) return std::nullopt;
    return std::string(what) + " of " + NumberText(metres) + " m: it takes -1e+12 to 1e+12 m";
}

DeflectionLimitValues ReadDeflectionLimits(const JsonField& field)
{
    field.ExpectObject({"finalY", "finalZ", "finalYZ", "displacementX", "displacementY", "precamber"});
    DeflectionLimitValues limits;
    limits.finalY = Setting(field, "finalY");
    limits.finalZ = Setting(field, "finalZ");
    limits.finalYZ = Setting(field, "finalYZ");
    limits.displacementX = Setting(field, "displacementX");
    limits.displacementY = Setting(field, "displacementY");
    if (field.Has("precamber")) ReadPrecamber(field.Member("precamber"), limits);
    return limits;
}

}  // namespace host

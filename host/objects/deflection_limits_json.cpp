#include "host/objects/deflection_limits_json.h"

namespace host {
namespace {

constexpr LONG kNoPrecamber = 1;
constexpr LONG kLastCheckMode = 3;

// n switches the check on with its limit L / n; false switches it off.
std::optional<LimitSetting> Setting(const JsonField& field, std::string_view key)
{
    if (!field.Has(key)) return std::nullopt;
    const JsonField value = field.Member(key);
    if (!value.Value().is_boolean()) return LimitSetting{true, value.Number()};
    if (value.Boolean()) value.Fail("true gives no limit: a divisor n switches the check on, false switches it off");
    return LimitSetting{false, 0.0};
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
    limits.precamberY = field.NumberOr("y", 0.0);
    limits.precamberZ = field.NumberOr("z", 0.0);
    limits.precamberValues = field.Has("y") || field.Has("z");
}

}  // namespace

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

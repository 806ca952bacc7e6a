#include "host/objects/deflection_limits_json.h"

namespace host {
namespace {

constexpr LONG kNoPrecamber = 1;
constexpr LONG kLastCheckMode = 3;

std::optional<double> Divisor(const JsonField& field, std::string_view key)
{
    return field.Has(key) ? std::optional<double>(field.Member(key).Number()) : std::nullopt;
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
}

}  // namespace

DeflectionLimitValues ReadDeflectionLimits(const JsonField& field)
{
    field.ExpectObject({"finalY", "finalZ", "displacementX", "displacementY", "precamber"});
    DeflectionLimitValues limits;
    limits.finalY = Divisor(field, "finalY");
    limits.finalZ = Divisor(field, "finalZ");
    limits.displacementX = Divisor(field, "displacementX");
    limits.displacementY = Divisor(field, "displacementY");
    if (field.Has("precamber")) ReadPrecamber(field.Member("precamber"), limits);
    return limits;
}

}  // namespace host

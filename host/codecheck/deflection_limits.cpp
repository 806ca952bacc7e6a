#include "host/codecheck/deflection_limits.h"

#include "host/codecheck/hresult_text.h"
#include "host/codecheck/member_definition.h"
#include "host/objects/number_text.h"

namespace codecheck {
namespace {

using Limits = host::DeflectionLimitValues;

// A limit the dialog sets: its switch and its divisor n, through the flange slots (final
// deflections) or the axis slots (displacements).
struct LimitSlot {
    const char* field;
    const char* name;
    std::optional<double> Limits::*divisor;
    bool flange;
    LONG which;
};

constexpr LimitSlot kLimitSlots[] = {
    {"finalY", "final y", &Limits::finalY, true, 3},
    {"finalZ", "final z", &Limits::finalZ, true, 4},
    {"displacementX", "displacement x", &Limits::displacementX, false, 1},
    {"displacementY", "displacement y", &Limits::displacementY, false, 2},
};

constexpr LONG kSwitchedOn = 1;
constexpr LONG kNoPrecamber = 1;

void Refused(HRESULT hr, const std::string& field, const std::string& value)
{
    if (FAILED(hr))
        throw DefinitionError("definition.deflectionLimits." + field + ": the module refused the value " + value +
                              " (" + HResultText(hr) + ")");
}

void PutLimit(IQDsnMembDef* definition, const LimitSlot& slot, double n)
{
    const HRESULT on = slot.flange ? definition->PutFlangeFlag(slot.which, kSwitchedOn)
                                   : definition->PutAxisFlag(slot.which, kSwitchedOn);
    Refused(on, slot.field, host::NumberText(n));
    const HRESULT value =
        slot.flange ? definition->PutFlangeValue(slot.which, n) : definition->PutAxisValue(slot.which, n);
    Refused(value, slot.field, host::NumberText(n));
}

void PutPrecamber(IQDsnMembDef* definition, const Limits& limits)
{
    Refused(definition->PutCheckMode(*limits.precamberMode), "precamber.mode", std::to_string(*limits.precamberMode));
    if (*limits.precamberMode == kNoPrecamber) return;
    Refused(definition->PutModeValue(1, limits.precamberY), "precamber.y", host::NumberText(limits.precamberY));
    Refused(definition->PutModeValue(2, limits.precamberZ), "precamber.z", host::NumberText(limits.precamberZ));
}

// The divisor the definition holds for the slot; "?" when it answers none.
std::string HeldLimit(IQDsnMembDef* definition, const LimitSlot& slot)
{
    double n = 0.0;
    const HRESULT hr = slot.flange ? definition->GetFlangeValue(slot.which, &n) : definition->GetAxisValue(slot.which, &n);
    return SUCCEEDED(hr) ? host::NumberText(n) : "?";
}

std::string HeldPrecamber(IQDsnMembDef* definition)
{
    LONG mode = 0;
    if (FAILED(definition->GetCheckMode(&mode))) return "precamber ?";
    std::string text = "precamber mode " + std::to_string(mode);
    if (mode == kNoPrecamber) return text + " (none)";
    double y = 0.0;
    double z = 0.0;
    const bool read = SUCCEEDED(definition->GetModeValue(1, &y)) && SUCCEEDED(definition->GetModeValue(2, &z));
    return read ? text + ": y " + host::NumberText(y) + " m, z " + host::NumberText(z) + " m" : text + ": ?";
}

}  // namespace

void PutDeflectionLimits(IQDsnMembDef* definition, const host::DeflectionLimitValues& limits)
{
    for (const LimitSlot& slot : kLimitSlots)
        if (const std::optional<double>& n = limits.*slot.divisor) PutLimit(definition, slot, *n);
    if (limits.precamberMode) PutPrecamber(definition, limits);
}

std::string DeflectionLimitsText(IQDsnMembDef* definition, const host::DeflectionLimitValues& limits)
{
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    for (const LimitSlot& slot : kLimitSlots)
        if ((limits.*slot.divisor).has_value()) add(std::string(slot.name) + " L/" + HeldLimit(definition, slot));
    if (limits.precamberMode) add(HeldPrecamber(definition));
    return text;
}

}  // namespace codecheck

/*
 * Writes the deflection limits of a member file into a definition, reads them back as text, and
 * lists or switches off the checks that are on. Four limits go through numbered flange and axis
 * slots, driven by one table; checks a module has of its own go by name through IDeflectionLimits.
 * A limit the file leaves out is not written, so the definition keeps what it holds. Refused
 * writes of the file's limits throw DefinitionError with the field's path, while reading back
 * never throws for a failed call but shows "?".
 */
#include "host/memberrun/deflection_limits.h"

#include <algorithm>

#include "host/codemodules/hresult_text.h"
#include "host/memberrun/member_definition.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/number_text.h"
#include "host/objects/stream_channel.h"
#include "hostapi/refhost/deflection_limits.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

using Limits = host::DeflectionLimitValues;
using platform::BStr;
using platform::ComPtr;

// A limit the dialog sets through the definition's slots: its switch and its divisor n, through
// the flange slots (final deflections) or the axis slots (displacements).
struct LimitSlot {
    // The key of the limit in error messages, and the check name that LimitSwitchesOn and
    // SwitchOffDeflectionChecks match; the name below it is the wording of the printed text.
    const char* field;
    const char* name;
    // A pointer to member, so that one loop can reach each limit of the file as
    // limits.*slot.setting.
    std::optional<host::LimitSetting> Limits::*setting;
    bool flange;
    // The number within its own family of slots, flange or axis; it means nothing without the flag
    // above.
    LONG which;
};

// ExpectResultantAxes takes rows 0 and 1 as finalY and finalZ, so these two must stay first. The
// order of the rows is also the order of the printed text.
constexpr LimitSlot kLimitSlots[] = {
    {"finalY", "final y", &Limits::finalY, true, 3},
    {"finalZ", "final z", &Limits::finalZ, true, 4},
    {"displacementX", "displacement x", &Limits::displacementX, false, 1},
    {"displacementY", "displacement y", &Limits::displacementY, false, 2},
};

// The resultant of the final deflections, a check some modules have of their own.
constexpr const char* kResultantField = "finalYZ";
constexpr const char* kResultantName = "final yz";

constexpr LONG kSwitchedOn = 1;
constexpr LONG kSwitchedOff = 0;
constexpr LONG kNoPrecamber = 1;

// The field may be a path of its own: "precamber.y" gives
// "definition.deflectionLimits.precamber.y: ...".
[[noreturn]] void Refuse(const std::string& field, const std::string& why)
{
    throw DefinitionError("definition.deflectionLimits." + field + ": " + why);
}

void Refused(HRESULT hr, const std::string& field, const std::string& value)
{
    // Only failure codes refuse; any success code, S_FALSE included, counts as accepted.
    if (FAILED(hr)) Refuse(field, "the module refused the value " + value + " (" + HResultText(hr) + ")");
}

std::string ValueText(const host::LimitSetting& setting)
{
    return setting.on ? host::NumberText(setting.divisor) : "false";
}

HRESULT PutFlag(IQDsnMembDef* definition, const LimitSlot& slot, LONG on)
{
    return slot.flange ? definition->PutFlangeFlag(slot.which, on) : definition->PutAxisFlag(slot.which, on);
}

HRESULT GetFlag(IQDsnMembDef* definition, const LimitSlot& slot, LONG* on)
{
    return slot.flange ? definition->GetFlangeFlag(slot.which, on) : definition->GetAxisFlag(slot.which, on);
}

void PutLimit(IQDsnMembDef* definition, const LimitSlot& slot, const host::LimitSetting& setting)
{
    // The switch is written before the divisor, and a limit switched off leaves the divisor in the
    // definition untouched. finalY on with 250 becomes PutFlangeFlag(3, 1), then PutFlangeValue(3,
    // 250).
    Refused(PutFlag(definition, slot, setting.on ? kSwitchedOn : kSwitchedOff), slot.field, ValueText(setting));
    if (!setting.on) return;
    const HRESULT value = slot.flange ? definition->PutFlangeValue(slot.which, setting.divisor)
                                      : definition->PutAxisValue(slot.which, setting.divisor);
    Refused(value, slot.field, ValueText(setting));
}

// The module's own checks; null for a definition without them.
ComPtr<IDeflectionLimits> OwnLimitsOf(IQDsnMembDef* definition)
{
    ComPtr<IDeflectionLimits> own;
    if (FAILED(definition->QueryInterface(IDeflectionLimits::iid, own.OutVoid()))) own.Reset();
    return own;
}

void PutOwnLimit(IQDsnMembDef* definition, const char* field, const host::LimitSetting& setting)
{
    const ComPtr<IDeflectionLimits> own = OwnLimitsOf(definition);
    const BStr name(field);
    LONG on = 0;
    // Reading the flag serves as the test for the check's existence, since a definition may have
    // the interface without this check. It comes before the write, so even a setting of false is
    // refused where the check is absent.
    if (!own || FAILED(own->GetLimitFlag(name.Get(), &on)))
        Refuse(field, "the module has no such check; leave it out");
    Refused(own->PutLimitFlag(name.Get(), setting.on ? kSwitchedOn : kSwitchedOff), field, ValueText(setting));
    if (setting.on) Refused(own->PutLimitValue(name.Get(), setting.divisor), field, ValueText(setting));
}

bool FlagOn(IQDsnMembDef* definition, const LimitSlot& slot)
{
    LONG on = 0;
    // A flag that cannot be read counts as off.
    return SUCCEEDED(GetFlag(definition, slot, &on)) && on != 0;
}

// A resultant the definition keeps on is formed of both final deflections: the dialog switches it
// off with either of them, and on with both.
void ExpectResultantAxes(IQDsnMembDef* definition)
{
    const ComPtr<IDeflectionLimits> own = OwnLimitsOf(definition);
    const BStr name(kResultantField);
    LONG on = 0;
    // The flag comes from the definition, not from the file: a file that only switches finalY off
    // is still refused when the definition holds the resultant on. Without such a check, or with
    // it off, there is nothing to hold together.
    if (!own || FAILED(own->GetLimitFlag(name.Get(), &on)) || on == 0) return;
    if (FlagOn(definition, kLimitSlots[0]) && FlagOn(definition, kLimitSlots[1])) return;
    Refuse(kResultantField, "the resultant is checked with the final deflections in y and in z both on (finalY, "
                            "finalZ); switch it off (false), or leave both on");
}

void PutPrecamber(IQDsnMembDef* definition, const Limits& limits)
{
    // The mode goes first, because mode 1 takes no values and ends the work here. The caller must
    // have made sure that precamberMode is set, as it is dereferenced untested.
    Refused(definition->PutCheckMode(*limits.precamberMode), "precamber.mode", std::to_string(*limits.precamberMode));
    if (*limits.precamberMode == kNoPrecamber) return;
    Refused(definition->PutModeValue(1, limits.precamberY), "precamber.y", host::NumberText(limits.precamberY));
    Refused(definition->PutModeValue(2, limits.precamberZ), "precamber.z", host::NumberText(limits.precamberZ));
}

// "L/125" or "off" as the definition holds the check; "?" when it answers none.
std::string HeldLimit(LONG on, HRESULT read, double n)
{
    // Off is decided before the read result is looked at, so a divisor that cannot be read does
    // not matter for a check that is off.
    if (on == 0) return "off";
    return SUCCEEDED(read) ? "L/" + host::NumberText(n) : "?";
}

std::string HeldLimit(IQDsnMembDef* definition, const LimitSlot& slot)
{
    LONG on = 0;
    double n = 0.0;
    if (FAILED(GetFlag(definition, slot, &on))) return "?";
    const HRESULT hr = slot.flange ? definition->GetFlangeValue(slot.which, &n) : definition->GetAxisValue(slot.which, &n);
    return HeldLimit(on, hr, n);
}

std::string HeldOwnLimit(IQDsnMembDef* definition, const char* field)
{
    const ComPtr<IDeflectionLimits> own = OwnLimitsOf(definition);
    const BStr name(field);
    LONG on = 0;
    double n = 0.0;
    if (!own || FAILED(own->GetLimitFlag(name.Get(), &on))) return "?";
    const HRESULT hr = own->GetLimitValue(name.Get(), &n);
    return HeldLimit(on, hr, n);
}

std::string HeldPrecamber(IQDsnMembDef* definition)
{
    LONG mode = 0;
    if (FAILED(definition->GetCheckMode(&mode))) return "precamber ?";
    std::string text = "precamber mode " + std::to_string(mode);
    if (mode == kNoPrecamber) return text + " (none)";
    double y = 0.0;
    double z = 0.0;
    // Both values must be read; if either fails, the text keeps the mode and shows "?" in place of
    // the pair.
    const bool read = SUCCEEDED(definition->GetModeValue(1, &y)) && SUCCEEDED(definition->GetModeValue(2, &z));
    return read ? text + ": y " + host::NumberText(y) + " m, z " + host::NumberText(z) + " m" : text + ": ?";
}

std::vector<std::string> OwnLimitNames(IDeflectionLimits& own)
{
    auto stream = host::MakeHostObject<host::DataStream>();
    std::vector<std::string> names;
    // The module writes its names into a stream made here, and they are read back from its string
    // channel. A failure gives an empty list, and a read that fails midway keeps the names read
    // before it.
    if (FAILED(own.GetLimitNames(stream.Get()))) return names;
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    for (LONG i = 0; i < count; ++i) {
        BStr name;
        if (FAILED(stream->ReadString(name.Out()))) break;
        names.push_back(name.ToUtf8());
    }
    return names;
}

}  // namespace

void PutDeflectionLimits(IQDsnMembDef* definition, const host::DeflectionLimitValues& limits)
{
    // An unset optional skips its slot, which differs from a limit set to false: that one is
    // written as switched off.
    for (const LimitSlot& slot : kLimitSlots)
        if (const std::optional<host::LimitSetting>& setting = limits.*slot.setting) PutLimit(definition, slot, *setting);
    if (limits.finalYZ) PutOwnLimit(definition, kResultantField, *limits.finalYZ);
    // This reads flags back from the definition, so it must follow the writes above; a file that
    // switches off finalY and finalYZ together passes only because both are already written. Files
    // that give displacements alone skip it.
    if (limits.finalY || limits.finalZ || limits.finalYZ) ExpectResultantAxes(definition);
    if (limits.precamberMode) PutPrecamber(definition, limits);
}

std::string DeflectionLimitsText(IQDsnMembDef* definition, const host::DeflectionLimitValues& limits)
{
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    for (const LimitSlot& slot : kLimitSlots) {
        // A check the file switched off is off: a definition may answer its slot's flag for
        // another check of the same direction (the instantaneous one beside the final).
        if (const std::optional<host::LimitSetting>& setting = limits.*slot.setting)
            add(std::string(slot.name) + " " + (setting->on ? HeldLimit(definition, slot) : "off"));
        // The test is on the table row, not on the file's finalZ, so the resultant is printed
        // after the final deflections even when finalZ is not given.
        if (slot.setting == &Limits::finalZ && limits.finalYZ)
            add(std::string(kResultantName) + " " + HeldOwnLimit(definition, kResultantField));
    }
    if (limits.precamberMode) add(HeldPrecamber(definition));
    return text;
}

bool LimitSwitchesOn(const host::DeflectionLimitValues& limits, std::string_view check)
{
    // Answers from the file's values alone, without asking the definition; a limit not given and
    // an unknown name both count as not on.
    if (check == kResultantField) return limits.finalYZ && limits.finalYZ->on;
    for (const LimitSlot& slot : kLimitSlots)
        if (check == slot.field) return limits.*slot.setting && (limits.*slot.setting)->on;
    return false;
}

void SwitchOffDeflectionChecks(IQDsnMembDef* definition, const std::vector<std::string>& checks)
{
    const ComPtr<IDeflectionLimits> own = OwnLimitsOf(definition);
    for (const std::string& check : checks) {
        const auto slot = std::find_if(std::begin(kLimitSlots), std::end(kLimitSlots),
                                       [&check](const LimitSlot& s) { return check == s.field; });
        // Table names go through their slot, other names to the module's own checks. Results are
        // not examined, so a name that neither route knows passes without an error.
        if (slot != std::end(kLimitSlots)) PutFlag(definition, *slot, kSwitchedOff);
        else if (own) own->PutLimitFlag(BStr(check).Get(), kSwitchedOff);
    }
}

std::vector<std::string> SwitchedOnDeflectionChecks(IQDsnMembDef* definition)
{
    std::vector<std::string> names;
    for (const LimitSlot& slot : kLimitSlots)
        if (FlagOn(definition, slot)) names.emplace_back(slot.field);
    const ComPtr<IDeflectionLimits> own = OwnLimitsOf(definition);
    if (!own) return names;
    // The module's names are added as it spells them, after the slot names, so the list can be
    // handed to SwitchOffDeflectionChecks, which looks names up by the same two routes.
    for (const std::string& name : OwnLimitNames(*own.Get())) {
        LONG on = 0;
        if (SUCCEEDED(own->GetLimitFlag(BStr(name).Get(), &on)) && on != 0) names.push_back(name);
    }
    return names;
}

}  // namespace codecheck

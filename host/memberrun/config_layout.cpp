/*
 * Turns the configuration a member file gives for a code into checked longs and doubles, and reads
 * single values back out of them. A table per code ties each setting's name to its type, place,
 * range and initial value; settings given by name are found by name, entries of the raw lists by
 * place. PlacedConfiguration checks the lists, copies them and writes the named settings over the
 * copy, so a named setting wins over a list value at the same place. Refusals are thrown with the
 * field's path in front.
 */
#include "host/memberrun/config_layout.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "host/objects/number_text.h"

namespace codecheck {
namespace {

// The user's limit slenderness reaches the checks truncated to a whole number: below 1 it would
// be a limit of 0, above a long's range no number at all.
constexpr double kLargestLong = 2147483647.0;

// steelru: the limit-slenderness kinds of compressed and tension members (9 and 7: the user's
// value), dynamic loads, plastic strength checks, the user's limits and the reliability factor
// by the responsibility of the structure, whose classes span 0.8 to 1.2.
constexpr ConfigSetting kSnipConfiguration[] = {
    {"CompressionLimitKind", true, 0, 0.0, 9.0, "0 to 9", 0.0},
    {"TensionLimitKind", true, 1, 0.0, 7.0, "0 to 7", 0.0},
    {"DynamicLoads", true, 2, 0.0, 1.0, "0 or 1", 1.0},
    {"PlasticAllowed", true, 3, 0.0, 1.0, "0 or 1", 0.0},
    {"CompressionLimitValue", false, 0, 1.0, kLargestLong, "1 to 2147483647", 200.0},
    {"TensionLimitValue", false, 1, 1.0, kLargestLong, "1 to 2147483647", 250.0},
    {"GammaN", false, 2, 0.8, 1.2, "0.8 to 1.2", 1.0},
};

// One row per code, matched by exact text. The settings view a constexpr array, so a span handed
// out by ConfigLayout stays valid for the whole run.
struct ConfigLayoutOfCode {
    std::string_view codeName;
    std::span<const ConfigSetting> settings;
};

constexpr ConfigLayoutOfCode kConfigLayouts[] = {
    {"SNiP II-23-81", kSnipConfiguration},
};

std::string Field(std::string_view name)
{
    return "configuration." + std::string(name);
}

// Index 2 of the doubles gives "configuration.doubles[2]".
std::string PlaceText(bool whole, std::size_t index)
{
    return Field(whole ? "longs" : "doubles") + "[" + std::to_string(index) + "]";
}

std::string NameList(std::span<const ConfigSetting> layout)
{
    std::string list;
    for (const ConfigSetting& setting : layout) list += (list.empty() ? "" : ", ") + std::string(setting.name);
    return list;
}

const ConfigSetting* SettingNamed(std::span<const ConfigSetting> layout, std::string_view name)
{
    for (const ConfigSetting& setting : layout)
        if (setting.name == name) return &setting;
    return nullptr;
}

// A place is type and index together: index 0 is CompressionLimitKind among the longs but
// CompressionLimitValue among the doubles. Null means that the layout ends before this place.
const ConfigSetting* SettingAt(std::span<const ConfigSetting> layout, bool whole, std::size_t index)
{
    for (const ConfigSetting& setting : layout)
        if (setting.whole == whole && setting.index == index) return &setting;
    return nullptr;
}

void CheckValue(const ConfigSetting& setting, double value, const std::string& field)
{
    // The negated form also refuses a NaN, which fails both comparisons; testing for value < low
    // or value > high would let it through.
    if (!(value >= setting.low && value <= setting.high))
        throw std::runtime_error(field + ": the value " + host::NumberText(value) + " is outside what " +
                                 std::string(setting.name) + " takes (" + std::string(setting.takes) + ")");
}

// Every value of one list, each against the setting at its place.
template <class T>
void CheckList(std::span<const ConfigSetting> layout, bool whole, const std::vector<T>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ConfigSetting* setting = SettingAt(layout, whole, i);
        // With the steelru layout a fifth long (index 4) or a fourth double (index 3) ends here.
        if (!setting)
            throw std::runtime_error(PlaceText(whole, i) + ": the configuration holds no " +
                                     (whole ? "long" : "double") + " there; its settings: " + NameList(layout));
        CheckValue(*setting, static_cast<double>(values[i]), PlaceText(whole, i) + " (" + std::string(setting->name) + ")");
    }
}

// Puts value at index of list, the places before it that the list lacks at their values in a new
// configuration.
template <class T>
void PlaceAt(std::vector<T>& list, std::size_t index, T value, std::span<const ConfigSetting> layout, bool whole)
{
    while (list.size() <= index) list.push_back(static_cast<T>(SettingAt(layout, whole, list.size())->initial));
    // GammaN (index 2) on an empty list: the loop appends 200, 250 and 1, and this line then
    // replaces the 1. The loop uses SettingAt's answer without a null test, so the indices of each
    // type in a layout must run from 0 without gaps.
    list[index] = value;
}

void PlaceSetting(std::span<const ConfigSetting> layout, const host::DefinitionParameter& named,
                  host::StreamValues& data)
{
    const ConfigSetting* setting = SettingNamed(layout, named.key);
    const std::string field = Field(named.key);
    if (!setting) throw std::runtime_error(field + ": the configuration has no setting of that name; its settings: " +
                                           NameList(layout));
    // The whole form is dereferenced below for a long setting, so a value without one has to stop
    // here. A double setting needs only named.value.
    if (setting->whole && !named.whole) throw std::runtime_error(field + ": a whole number was expected");
    CheckValue(*setting, named.value, field);
    if (setting->whole) PlaceAt<LONG>(data.longs, setting->index, *named.whole, layout, true);
    else PlaceAt<double>(data.doubles, setting->index, named.value, layout, false);
}

}  // namespace

std::span<const ConfigSetting> ConfigLayout(std::string_view codeName)
{
    for (const ConfigLayoutOfCode& entry : kConfigLayouts)
        if (entry.codeName == codeName) return entry.settings;
    return {};
}

double ConfigValue(std::span<const ConfigSetting> layout, const host::StreamValues& data, std::string_view name)
{
    // A list that ends early reads as if filled up with initial values: with two longs given,
    // DynamicLoads at index 2 reads 1. Nothing is range-checked here; that is done in
    // PlacedConfiguration.
    const ConfigSetting* setting = SettingNamed(layout, name);
    if (!setting) return 0.0;
    if (setting->whole)
        return setting->index < data.longs.size() ? static_cast<double>(data.longs[setting->index]) : setting->initial;
    return setting->index < data.doubles.size() ? data.doubles[setting->index] : setting->initial;
}

host::StreamValues PlacedConfiguration(std::string_view codeName, const host::StreamValues& lists,
                                       const std::vector<host::DefinitionParameter>& settings)
{
    const std::span<const ConfigSetting> layout = ConfigLayout(codeName);
    // An empty layout marks a code without a table row. Its lists can pass as they are, but a
    // named setting has no known place and is refused, the first one being named in the message.
    if (layout.empty()) {
        if (!settings.empty())
            throw std::runtime_error(Field(settings.front().key) + ": " + std::string(codeName) +
                                     " takes its configuration as \"longs\" and \"doubles\" only");
        return lists;
    }
    // The lists are checked before any named setting is placed, so an out-of-range list value is
    // refused even where a named setting would have replaced it.
    CheckList(layout, true, lists.longs);
    CheckList(layout, false, lists.doubles);
    host::StreamValues data = lists;
    // Settings are placed in the order given; when a name occurs twice, the later value stays.
    for (const host::DefinitionParameter& named : settings) PlaceSetting(layout, named, data);
    return data;
}

}  // namespace codecheck

#include "host/memberrun/member_definition.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/codemodules/require.h"
#include "host/memberrun/code_readings.h"
#include "host/memberrun/deflection_limits.h"
#include "host/objects/data_stream.h"
#include "host/objects/deflection_limit_values.h"
#include "host/objects/host_object.h"
#include "host/objects/number_text.h"
#include "host/objects/stream_channel.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

using platform::BStr;

std::string KeyList(const std::vector<std::string>& keys)
{
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
    return list;
}

// Why the module refused a parameter: a value outside the key's codes (named, where whole
// numbers are), a key it does not have (its keys listed), or, for a key it has, a number that
// is not whole (it travelled as a double only) where the key takes a long, or values by type that
// are not what the key reads.
std::string RefusalReason(IQDsnMembDef* definition, const host::DefinitionParameter& parameter, HRESULT hr,
                          const std::string& allowed)
{
    if (hr == E_INVALIDARG) return ": outside the key's codes" + (allowed.empty() ? "" : " (it takes " + allowed + ")");
    const std::vector<std::string> keys = ParameterKeys(definition);
    if (std::find(keys.begin(), keys.end(), parameter.key) == keys.end())
        return ": the module has no parameter of that name; its keys: " + KeyList(keys);
    if (hr == E_FAIL && !parameter.whole)
        return parameter.typed ? ": not the values the key reads" : ": a whole number was expected";
    return " (" + HResultText(hr) + ")";
}

std::string DoubleText(double value)
{
    std::string text = host::NumberText(value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

template <class T, class Text>
std::string ListText(const std::vector<T>& values, const Text& text)
{
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i) list += (i ? ", " : "") + text(values[i]);
    return list + "]";
}

HRESULT Put(IQDsnMembDef* definition, const std::string& key, const host::StreamValues& values)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    host::WriteValues(stream.Get(), values);
    return definition->ParamByName(BStr(key).Get(), 1, stream.Get());
}

std::optional<std::string> HeldValue(IQDsnMembDef* definition, const std::string& key);

// For a key that reads more than one value, refused one number: what it reads, as the definition
// holds it ("a switch and a limit" of a deflection key read as its long and its double).
std::string ValuesByTypeHint(IQDsnMembDef* definition, const host::DefinitionParameter& parameter, HRESULT hr)
{
    if (hr != E_INVALIDARG || parameter.typed) return {};
    const std::optional<std::string> held = HeldValue(definition, parameter.key);
    if (!held || held->empty() || held->front() != '{') return {};
    return "; the key reads values by type, its codes in \"longs\" and its numbers in \"doubles\" (a switch and a "
           "limit are {\"longs\": [1], \"doubles\": [300.0]}); the definition holds " + *held;
}

// The timber keys that switch a deflection check on with the divisor n of its limit L/n.
constexpr std::string_view kLimitDivisorKeys[] = {"DeflInstY", "DeflInstZ"};

// A switched-on check's divisor is refused as the file's deflectionLimits are.
void RefuseMadeUpDivisor(const host::DefinitionParameter& parameter)
{
    const bool divisorKey = std::find(std::begin(kLimitDivisorKeys), std::end(kLimitDivisorKeys), parameter.key) !=
                            std::end(kLimitDivisorKeys);
    if (!divisorKey || !parameter.typed) return;
    const host::StreamValues& values = *parameter.typed;
    if (values.longs.empty() || values.longs[0] == 0 || values.doubles.empty()) return;
    if (const std::optional<std::string> refusal = host::MadeUpLimitDivisor(values.doubles[0]))
        throw DefinitionError("definition.parameters." + parameter.key + ": " + *refusal);
}

void PutParameter(IQDsnCodeService* service, IQDsnMembDef* definition, const host::DefinitionValues& values,
                  const host::DefinitionParameter& parameter)
{
    RefuseMadeUpDivisor(parameter);
    const HRESULT hr = Put(definition, parameter.key, host::ValuesToSend(parameter));
    if (SUCCEEDED(hr)) return;
    const bool codes = hr == E_INVALIDARG && service && !parameter.typed;
    const std::string allowed = codes ? AllowedCodesText(service, values.memberType, parameter.key) : "";
    throw DefinitionError("definition.parameters." + parameter.key + ": the module refused the value " +
                             ParameterText(parameter) + RefusalReason(definition, parameter, hr, allowed) +
                             ValuesByTypeHint(definition, parameter, hr));
}

// The value the definition holds for key, as a file writes it; none when the module answers none.
std::optional<std::string> HeldValue(IQDsnMembDef* definition, const std::string& key)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    if (FAILED(definition->ParamByName(BStr(key).Get(), 0, stream.Get()))) return std::nullopt;
    host::StreamValues held;
    if (FAILED(host::ReadLongs(stream.Get(), held.longs)) || FAILED(host::ReadDoubles(stream.Get(), held.doubles)))
        return std::nullopt;
    if (held.longs.empty() && held.doubles.empty()) return std::nullopt;
    const bool oneWhole = held.longs.size() == 1 && held.doubles.size() <= 1 &&
                          (held.doubles.empty() || held.doubles[0] == held.longs[0]);
    if (oneWhole) return std::to_string(held.longs[0]);
    if (held.longs.empty() && held.doubles.size() == 1) return host::NumberText(held.doubles[0]);
    return ParameterText(host::DefinitionParameter(key, std::move(held)));
}

// "0 to 3, 5": runs of consecutive codes.
std::string RunsText(const std::vector<LONG>& codes)
{
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        text += (text.empty() ? "" : ", ") + std::to_string(codes[i]) +
                (j > i ? " to " + std::to_string(codes[j]) : std::string());
        i = j + 1;
    }
    return text;
}

}  // namespace

std::string ParameterText(const host::DefinitionParameter& parameter)
{
    if (parameter.typed) {
        auto longText = [](LONG value) { return std::to_string(value); };
        return "{\"longs\": " + ListText(parameter.typed->longs, longText) +
               ", \"doubles\": " + ListText(parameter.typed->doubles, DoubleText) + "}";
    }
    if (parameter.whole) return std::to_string(*parameter.whole);
    return DoubleText(parameter.value);
}

std::vector<std::string> ParameterKeys(IQDsnMembDef* definition)
{
    auto names = host::CreateHostObject<host::DataStream>();
    std::vector<std::string> keys;
    if (FAILED(definition->GetParamNames(names.Get()))) return keys;
    LONG count = 0;
    names->GetCount(STREAM_CHANNEL_STRINGS, &count);
    names->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0; i < count; ++i) {
        BStr name;
        if (FAILED(names->ReadString(name.Out()))) break;
        keys.push_back(name.ToUtf8());
    }
    return keys;
}

std::vector<std::string> EffectiveKeys(IQDsnMembDef* definition, std::string_view codeName)
{
    std::vector<std::string> keys = ParameterKeys(definition);
    for (std::string_view key : UnlistedKeys(codeName))
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
    return keys;
}

std::vector<std::string> UnusedKeys(const host::DefinitionValues& values, const std::vector<std::string>& keys)
{
    std::vector<std::string> unused;
    for (const host::DefinitionParameter& parameter : values.parameters) {
        const auto known = [&parameter](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), parameter.key) != list.end();
        };
        if (!known(keys) && !known(unused)) unused.push_back(parameter.key);
    }
    return unused;
}

std::string ParameterValuesText(IQDsnMembDef* definition) { return ParameterValuesText(definition, ParameterKeys(definition)); }

std::string ParameterValuesText(IQDsnMembDef* definition, const std::vector<std::string>& keys)
{
    return ParameterValuesText(definition, keys, host::DefinitionValues{}, {});
}

std::string ParameterValuesText(IQDsnMembDef* definition, const std::vector<std::string>& keys,
                                const host::DefinitionValues& values, std::string_view codeName)
{
    std::string text;
    for (const std::string& key : keys) {
        const std::optional<std::string> value = HeldValue(definition, key);
        if (!value) continue;
        text += (text.empty() ? "" : ", ") + key + " " + *value;
        const bool fileSetsKey = std::any_of(values.parameters.begin(), values.parameters.end(),
                                             [&key](const host::DefinitionParameter& p) { return p.key == key; });
        const HeldState* held = fileSetsKey ? nullptr : FindHeldState(codeName, values.memberType, key);
        if (held && held->readBack == *value) text += " (" + std::string(held->state) + ")";
    }
    return text;
}

std::string AllowedCodesText(IQDsnCodeService* service, LONG memberType, const std::string& key)
{
    constexpr LONG kLowest = -1;
    constexpr LONG kHighest = 64;
    platform::ComPtr<IQDsnMembDef> scratch;
    if (FAILED(service->CreateMemberDefinition(memberType, scratch.Out()))) return {};
    std::vector<LONG> codes;
    for (LONG code = kLowest; code <= kHighest; ++code)
        if (SUCCEEDED(Put(scratch.Get(), key, {{code}, {static_cast<double>(code)}}))) codes.push_back(code);
    return RunsText(codes);
}

platform::ComPtr<IQDsnMembDef> CreateDefinition(IQDsnCodeService* service, const host::DefinitionValues& values)
{
    platform::ComPtr<IQDsnMembDef> definition;
    Require(service->CreateMemberDefinition(values.memberType, definition.Out()), "creating the member definition");
    FillDefinition(definition.Get(), values, service);
    return definition;
}

void FillDefinition(IQDsnMembDef* definition, const host::DefinitionValues& values, IQDsnCodeService* service)
{
    Require(definition->PutName(BStr(values.name).Get()), "naming the member definition");
    Require(definition->PutMemberLength(values.memberLength), "setting the member length");
    Require(definition->PutLengthFactor(1, values.bucklingLengthY), "setting the buckling length about y");
    Require(definition->PutLengthFactor(2, values.bucklingLengthZ), "setting the buckling length about z");
    for (const host::DefinitionParameter& parameter : values.parameters)
        PutParameter(service, definition, values, parameter);
    if (values.deflectionLimits) PutDeflectionLimits(definition, *values.deflectionLimits);
}

}  // namespace codecheck

/*
 * Fills a module's member definition from the values of a member file and explains a refusal in
 * the file's own terms. The fixed properties go first through direct calls, then each parameter
 * goes by name through a data stream of its own. The first failure throws, so later parameters are
 * not sent and the definition is left partly filled. Only after a refusal is the module asked for
 * its parameter names, to tell an unknown key from a bad value.
 */
#include "host/codecheck/member_definition.h"

#include <stdexcept>

#include "host/codecheck/require.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/number_text.h"
#include "host/objects/stream_channel.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

using platform::BStr;

// Whether the module lists key among the parameters it supports.
bool ListsParameter(IQDsnMembDef* definition, const std::string& key)
{
    auto names = host::CreateHostObject<host::DataStream>();
    // A module that cannot give its names counts as not listing the key.
    if (FAILED(definition->GetParamNames(names.Get()))) return false;
    LONG count = 0;
    names->GetCount(STREAM_CHANNEL_STRINGS, &count);
    // Rewinds the string channel, so that reading starts at the first name and not where writing
    // stopped.
    names->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0; i < count; ++i) {
        BStr name;
        if (FAILED(names->ReadString(name.Out()))) return false;
        if (name.ToUtf8() == key) return true;
    }
    return false;
}

// Why the module refused a parameter: a value outside the key's codes, a key it does not have,
// or, for a key it has, a number that is not whole (it travelled as a double only) where the key
// takes a long, or values by type that are not what the key reads.
std::string RefusalReason(IQDsnMembDef* definition, const host::DefinitionParameter& parameter, HRESULT hr)
{
    // Tested first, so the list of names is fetched only for other failures.
    if (hr == E_INVALIDARG) return ": outside the key's codes";
    if (!ListsParameter(definition, parameter.key))
        return ": it has no parameter of that name (" + HResultText(hr) + ")";
    // An untyped 2.5 has no whole value, so E_FAIL on a listed key is put down to the number's
    // form; other failures show their result code.
    if (hr == E_FAIL && !parameter.whole)
        return parameter.typed ? ": not the values the key reads" : ": a whole number was expected";
    return " (" + HResultText(hr) + ")";
}

// Keeps a double recognizable as one: the text "7" becomes "7.0", while "0.5" and "1e+20" already
// show it and stay.
std::string DoubleText(double value)
{
    std::string text = host::NumberText(value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The separator goes before each item but the first, so an empty vector gives "[]".
template <class T, class Text>
std::string ListText(const std::vector<T>& values, const Text& text)
{
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i) list += (i ? ", " : "") + text(values[i]);
    return list + "]";
}

// Each parameter gets a fresh stream, so no values of an earlier one are left in it.
void PutParameter(IQDsnMembDef* definition, const host::DefinitionParameter& parameter)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    host::WriteValues(stream.Get(), host::ValuesToSend(parameter));
    const HRESULT hr = definition->ParamByName(BStr(parameter.key).Get(), 1, stream.Get());
    if (SUCCEEDED(hr)) return;
    // Reads, for example, "definition.parameters.k: the module refused the value 2.5: a whole
    // number was expected".
    throw std::runtime_error("definition.parameters." + parameter.key + ": the module refused the value " +
                             ParameterText(parameter) + RefusalReason(definition, parameter, hr));
}

}  // namespace

// Values by type take precedence, then the whole number; the plain double is used only when
// neither is set.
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

// If filling throws, the ComPtr releases the new definition on the way out.
platform::ComPtr<IQDsnMembDef> CreateDefinition(IQDsnCodeService* service, const host::DefinitionValues& values)
{
    platform::ComPtr<IQDsnMembDef> definition;
    Require(service->CreateMemberDefinition(values.memberType, definition.Out()), "creating the member definition");
    FillDefinition(definition.Get(), values);
    return definition;
}

void FillDefinition(IQDsnMembDef* definition, const host::DefinitionValues& values)
{
    Require(definition->PutName(BStr(values.name).Get()), "naming the member definition");
    Require(definition->PutMemberLength(values.memberLength), "setting the member length");
    // Axis 1 is y and axis 2 is z.
    Require(definition->PutLengthFactor(1, values.bucklingLengthY), "setting the buckling length about y");
    Require(definition->PutLengthFactor(2, values.bucklingLengthZ), "setting the buckling length about z");
    for (const host::DefinitionParameter& parameter : values.parameters) PutParameter(definition, parameter);
}

}  // namespace codecheck

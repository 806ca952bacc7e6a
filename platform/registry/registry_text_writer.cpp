#include "platform/registry/quoted_string.h"
#include "platform/registry/registry_text.h"
#include "platform/registry/value_data.h"

namespace platform::registry {
namespace {

void WriteValue(std::string& out, const Value& value)
{
    out += value.name.empty() ? std::string("@") : QuoteString(value.name);
    out += '=';
    out += FormatValueData(value.type, value.data);
    out += '\n';
}

// Depth is bounded by kMaxKeyDepth, so recursion stays shallow.
void WriteKey(std::string& out, const Key& key, const std::string& path, bool isRoot)
{
    if (!isRoot || !key.Values().empty()) {
        if (!out.empty()) out += '\n';
        out += '[' + path + "]\n";
        for (auto const& value : key.Values()) WriteValue(out, value);
    }
    for (auto const& subkey : key.Subkeys()) WriteKey(out, subkey, path + '\\' + subkey.Name(), false);
}

}  // namespace

std::string WriteRegistryText(const Tree& tree)
{
    std::string out;
    for (auto const& root : kRoots) WriteKey(out, tree.Root(root.id), std::string(root.name), true);
    return out;
}

}  // namespace platform::registry

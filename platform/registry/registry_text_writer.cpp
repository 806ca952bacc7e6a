/*
 * Writes the tree depth first into one string: a key's line, its values, then its subkeys. The
 * values must come before the subkeys, since the reader gives a value to the last key line above
 * it. One path string is shared by the whole recursion, lengthened for a subkey and cut back after
 * it.
 */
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

// Depth is bounded by kMaxKeyDepth, so recursion stays shallow. path is the key's, and is
// given back as it came.
void WriteKey(std::string& out, const Key& key, std::string& path, bool isRoot)
{
    if (!isRoot || !key.Values().empty()) {
        if (!out.empty()) out += '\n';
        out += '[';
        out += path;
        out += "]\n";
        for (auto const& value : key.Values()) WriteValue(out, value);
    }
    std::size_t const length = path.size();
    for (auto const& subkey : key.Subkeys()) {
        path += '\\';
        path += subkey.Name();
        WriteKey(out, subkey, path, false);
        // From HKEY_CLASSES_ROOT, length 17, the subkey CLSID makes 23; cutting back to 17 readies
        // the path for the next sibling.
        path.resize(length);
    }
}

}  // namespace

std::string WriteRegistryText(const Tree& tree)
{
    std::string out;
    for (auto const& root : kRoots) {
        std::string path(root.name);
        WriteKey(out, tree.Root(root.id), path, true);
    }
    return out;
}

}  // namespace platform::registry

#include "platform/registry/key_name.h"

#include <algorithm>
#include <cstdint>

namespace platform::registry {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsControlChar(char c)
{
    auto const byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// FNV-1a over the lowercased bytes.
std::size_t NameHash::operator()(std::string_view name) const
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

bool IsValidKeyName(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxKeyNameLength &&
           std::ranges::none_of(name, [](char c) { return c == '\\' || IsControlChar(c); });
}

bool IsValidValueName(std::string_view name) { return name.size() <= kMaxValueNameLength; }

std::optional<KeyPath> ParseSubkeyPath(std::string_view text)
{
    KeyPath path;
    while (!text.empty()) {
        auto const end = std::min(text.find('\\'), text.size());
        auto const name = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (name.empty()) continue;
        if (!IsValidKeyName(name) || path.size() == kMaxKeyDepth) return std::nullopt;
        path.emplace_back(name);
    }
    return path;
}

std::optional<KeyPath> JoinPaths(const KeyPath& base, const KeyPath& relative)
{
    if (base.size() + relative.size() > kMaxKeyDepth) return std::nullopt;
    KeyPath joined = base;
    joined.insert(joined.end(), relative.begin(), relative.end());
    return joined;
}

}  // namespace platform::registry

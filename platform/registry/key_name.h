// Key and value names: comparison, limits and subkey paths.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

// Limits of the Windows registry, which keep file lines and nesting bounded.
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxKeyDepth = 512;
inline constexpr std::size_t kMaxValueNameLength = 16383;

// Names below a root, outermost first.
using KeyPath = std::vector<std::string>;

// Names compare without regard to ASCII case, as Windows compares them.
bool SameName(std::string_view a, std::string_view b);

// Hash and equality of names as SameName compares them, for indexes of names. The hash is
// not declared noexcept, so that the standard containers keep each name's hash beside it
// instead of hashing the name again on every rehash.
struct NameHash {
    std::size_t operator()(std::string_view name) const;
};

struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept { return SameName(a, b); }
};

// A key name is 1 to 255 bytes with no "\" and no control character (the file keeps key
// names unquoted).
bool IsValidKeyName(std::string_view name);
bool IsValidValueName(std::string_view name);

// Splits "A\B\C"; leading, trailing and doubled "\" add no empty names. Nothing when a name
// is invalid or the path is deeper than the limit.
std::optional<KeyPath> ParseSubkeyPath(std::string_view text);

// base followed by relative, or nothing when that is deeper than the limit.
std::optional<KeyPath> JoinPaths(const KeyPath& base, const KeyPath& relative);

}  // namespace platform::registry

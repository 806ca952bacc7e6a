/*
 * Reads a resource number from either a small integer stored in the pointer or a "#n" text.
 */
#include "platform/resources/resource_name.h"

#include <charconv>
#include <cstring>

namespace platform::resources {
namespace {

constexpr int kMaxId = 65535;

bool InRange(int number) { return number >= 1 && number <= kMaxId; }

}  // namespace

std::optional<int> ResourceNumber(LPCSTR name)
{
    // Must precede any access to name[0], because such a value is no address. Null also lands
    // here, as number 0, and is refused by the range check.
    if (IS_INTRESOURCE(name)) {
        const auto number = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
        return InRange(number) ? std::optional<int>(number) : std::nullopt;
    }
    if (name[0] != '#') return std::nullopt;
    const char* digits = name + 1;
    const char* end = digits + std::strlen(digits);
    int number = 0;
    const auto [stop, error] = std::from_chars(digits, end, number);
    // The whole text must be digits: "#12x" stops early, "#" has none, and a number too big for
    // int sets the error.
    if (digits == end || stop != end || error != std::errc() || !InRange(number)) return std::nullopt;
    return number;
}

}  // namespace platform::resources

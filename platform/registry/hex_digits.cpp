#include "platform/registry/hex_digits.h"

namespace platform::registry {
namespace {

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<DWORD> ParseHex(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    DWORD value = 0;
    for (char c : digits) {
        int const digit = DigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<DWORD>(digit);
    }
    return value;
}

}  // namespace platform::registry

// GUIDs: compile-time parsing of the registry form, comparison and the string conversions.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// Field by field is the same as the 16 bytes compared as two words (a GUID has no padding):
// two compares for every interface a QueryInterface tries.
constexpr bool operator==(const GUID& a, const GUID& b)
{
    using Words = std::array<std::uint64_t, 2>;
    static_assert(sizeof(GUID) == sizeof(Words));
    const Words x = std::bit_cast<Words>(a);
    const Words y = std::bit_cast<Words>(b);
    return x[0] == y[0] && x[1] == y[1];
}
constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }

inline constexpr GUID GUID_NULL{};

namespace platform {

namespace detail {
constexpr int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional); false on any other text.
constexpr bool ParseGuidText(std::string_view text, GUID& out)
{
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return false;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return false;
    const int groups[] = {8, 4, 4, 4, 12};
    std::uint8_t bytes[16] = {};
    std::size_t pos = 0;
    int byte = 0;
    for (int g = 0; g < 5; ++g) {
        if (g > 0 && text[pos++] != '-') return false;
        for (int i = 0; i < groups[g]; i += 2) {
            int hi = HexDigit(text[pos]);
            int lo = HexDigit(text[pos + 1]);
            if (hi < 0 || lo < 0) return false;
            bytes[byte++] = static_cast<std::uint8_t>(hi * 16 + lo);
            pos += 2;
        }
    }
    out.Data1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
    out.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    out.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) out.Data4[i] = bytes[8 + i];
    return true;
}
}  // namespace detail

// GUID from its registry form at compile time; a malformed literal does not compile.
consteval GUID MakeGuid(std::string_view text)
{
    GUID g{};
    if (!detail::ParseGuidText(text, g)) throw "malformed GUID literal";
    return g;
}

// Registry form, braced and upper case: "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}".
std::string GuidToString(REFGUID guid);
// Accepts the braced or bare form, either case; false for anything else.
bool ParseGuid(std::string_view text, GUID& out);

}  // namespace platform

// OLE conversions. The returned string of StringFromCLSID is freed with CoTaskMemFree.
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);
// Braced form only, either case: CO_E_CLASSSTRING (and GUID_NULL) for anything else,
// E_INVALIDARG for null text.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
// Writes the braced form with its terminator; answers the characters written, 0 when cch is too small.
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int cch);

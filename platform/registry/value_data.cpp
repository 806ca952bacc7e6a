/*
 * Turns a typed registry value into one line of text and reads such a line back. Formatting tries
 * the text and dword forms first and falls back to hex bytes, which carry any type and length.
 * Parsing matches the prefix against a table and hands the rest of the line to that form's parser,
 * which either builds the whole value or sets the error and gives nothing.
 */
#include "platform/registry/value_data.h"

#include <algorithm>
#include <array>

#include "platform/registry/hex_digits.h"
#include "platform/registry/quoted_string.h"
#include "platform/registry/registry.h"

namespace platform::registry {
namespace {

using DataParser = std::optional<TypedData> (*)(std::string_view body, std::string& error);

struct DataForm {
    std::string_view prefix;
    DataParser parse;
};

// The emptiness test must come first, since back() needs an element. Data with a zero inside, or
// with two at the end, fails the count and is written as hex, so that no byte is lost.
bool IsOneText(const std::vector<BYTE>& data)
{
    return !data.empty() && data.back() == 0 && std::count(data.begin(), data.end(), 0) == 1;
}

std::string HexByte(BYTE byte) { return {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]}; }

std::string HexNumber(DWORD value)
{
    std::string digits;
    // Digits come out lowest first, hence the insertion at the front. The body runs before the
    // test so that type 0 gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), kHexDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return digits;
}

std::optional<TypedData> ParseText(std::string_view body, std::string& error)
{
    auto const text = UnquoteString(body, error);
    if (!text) return std::nullopt;
    // The quoted string must take up the whole body; anything behind the closing quote is an
    // error.
    if (text->length != body.size()) {
        error = "has text after its string";
        return std::nullopt;
    }
    TypedData result{REG_SZ, {}};
    result.data.reserve(text->text.size() + 1);
    result.data.assign(text->text.begin(), text->text.end());
    result.data.push_back(0);
    return result;
}

std::optional<TypedData> ParseDword(std::string_view body, std::string& error)
{
    auto const value = ParseHex(body);
    if (!value) {
        error = "holds a bad dword (1 to 8 hex digits expected)";
        return std::nullopt;
    }
    TypedData result{REG_DWORD, {}};
    // Stores the lowest byte first whatever the host's byte order: 0000002a becomes 2a 00 00 00.
    for (int shift = 0; shift < 32; shift += 8) result.data.push_back(static_cast<BYTE>(*value >> shift));
    return result;
}

std::optional<std::vector<BYTE>> ParseHexBytes(std::string_view text)
{
    std::vector<BYTE> bytes;
    while (!text.empty()) {
        // The size test keeps a lone last digit from being read as a byte.
        auto const byte = text.size() >= 2 ? ParseHex(text.substr(0, 2)) : std::nullopt;
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<BYTE>(*byte));
        text.remove_prefix(2);
        if (text.empty()) break;
        // A comma must be followed by another byte, so "61," is refused, while an empty text is a
        // valid list of no bytes.
        if (text[0] != ',' || text.size() == 1) return std::nullopt;
        text.remove_prefix(1);
    }
    return bytes;
}

std::optional<TypedData> ParseHexData(std::string_view body, std::string& error)
{
    // The prefix "hex(" is already gone here: for "hex(7):61,00" the body is "7):61,00", giving
    // type 7 and the bytes 61 and 00.
    auto const close = body.find("):");
    auto const type = close == std::string_view::npos ? std::nullopt : ParseHex(body.substr(0, close));
    if (!type) {
        error = "holds a bad value type (hex(t): expected)";
        return std::nullopt;
    }
    auto bytes = ParseHexBytes(body.substr(close + 2));
    if (!bytes) {
        error = "holds bad hex bytes (two digits each, separated by commas)";
        return std::nullopt;
    }
    return TypedData{*type, std::move(*bytes)};
}

constexpr std::array<DataForm, 3> kForms{{
    {"sz:", ParseText},
    {"dword:", ParseDword},
    {"hex(", ParseHexData},
}};

}  // namespace

std::string FormatValueData(DWORD type, const std::vector<BYTE>& data)
{
    if (type == REG_SZ && IsOneText(data)) {
        return "sz:" + QuoteString({reinterpret_cast<const char*>(data.data()), data.size() - 1});
    }
    if (type == REG_DWORD && data.size() == 4) {
        std::string digits = "dword:";
        // Walks from the last byte to the first, undoing the order ParseDword stores: 01 02 00 00
        // is written as 00000201.
        for (auto it = data.rbegin(); it != data.rend(); ++it) digits += HexByte(*it);
        return digits;
    }
    std::string out = "hex(" + HexNumber(type) + "):";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i != 0) out += ',';
        out += HexByte(data[i]);
    }
    return out;
}

std::optional<TypedData> ParseValueData(std::string_view text, std::string& error)
{
    for (auto const& form : kForms) {
        if (text.starts_with(form.prefix)) return form.parse(text.substr(form.prefix.size()), error);
    }
    error = "holds an unknown value form (sz:, dword: or hex(t): expected)";
    return std::nullopt;
}

}  // namespace platform::registry

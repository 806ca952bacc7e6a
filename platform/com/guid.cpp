/*
 * Converts GUIDs to and from their text form, for char strings and OLECHAR strings. Both widths
 * are written by one template that adds no terminator, and both are parsed by the header's
 * ParseGuidText, wide text being narrowed to ASCII first.
 */
#include "platform/com/guid.h"

#include <cstring>

#include "platform/com/taskmem.h"

namespace {

constexpr int kGuidChars = 38;  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" without the terminator

// Writes the braced form into out[0..37]; CharT is char or OLECHAR.
template <class CharT>
void WriteGuid(REFGUID guid, CharT* out)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // High byte first, whatever the machine's byte order: Data1 0xC175B1A9 gives C1 75 B1 A9.
    // Data4 is already in text order.
    std::uint8_t bytes[16] = {
        std::uint8_t(guid.Data1 >> 24), std::uint8_t(guid.Data1 >> 16),
        std::uint8_t(guid.Data1 >> 8),  std::uint8_t(guid.Data1),
        std::uint8_t(guid.Data2 >> 8),  std::uint8_t(guid.Data2),
        std::uint8_t(guid.Data3 >> 8),  std::uint8_t(guid.Data3),
    };
    std::memcpy(bytes + 8, guid.Data4, 8);
    int pos = 0;
    out[pos++] = CharT('{');
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out[pos++] = CharT('-');
        out[pos++] = CharT(digits[bytes[i] >> 4]);
        out[pos++] = CharT(digits[bytes[i] & 0xF]);
    }
    out[pos] = CharT('}');
}

}  // namespace

namespace platform {

std::string GuidToString(REFGUID guid)
{
    std::string text(kGuidChars, '\0');
    WriteGuid(guid, text.data());
    return text;
}

bool ParseGuid(std::string_view text, GUID& out)
{
    // Parsed aside, so a rejected text leaves out unchanged; CLSIDFromString relies on this to
    // keep GUID_NULL.
    GUID parsed{};
    if (!detail::ParseGuidText(text, parsed)) return false;
    out = parsed;
    return true;
}

}  // namespace platform

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text)
{
    if (!text) return E_POINTER;
    *text = static_cast<LPOLESTR>(CoTaskMemAlloc((kGuidChars + 1) * sizeof(OLECHAR)));
    if (!*text) return E_OUTOFMEMORY;
    StringFromGUID2(clsid, *text, kGuidChars + 1);
    return S_OK;
}

// Only the braced form is a class string, as on Windows. A rejected text leaves GUID_NULL.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    if (!clsid) return E_POINTER;
    *clsid = GUID_NULL;
    if (!text) return E_INVALIDARG;
    char narrow[kGuidChars];
    for (int i = 0; i < kGuidChars; ++i) {
        // Stopping at the terminator keeps a short text from being read past its end. Without the
        // 0x7F limit the cast could turn 0x0141 into 'A', a valid digit.
        if (text[i] == 0 || text[i] > 0x7F) return CO_E_CLASSSTRING;
        narrow[i] = static_cast<char>(text[i]);
    }
    // The loop met no terminator in 38 characters, so index 38 is still inside the text.
    if (text[kGuidChars] != 0 || narrow[0] != '{') return CO_E_CLASSSTRING;
    return platform::ParseGuid(std::string_view(narrow, kGuidChars), *clsid) ? S_OK : CO_E_CLASSSTRING;
}

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int cch)
{
    // cch counts the terminator: 39 is enough, 38 writes nothing.
    if (!buffer || cch < kGuidChars + 1) return 0;
    WriteGuid(guid, buffer);
    buffer[kGuidChars] = 0;
    return kGuidChars + 1;
}

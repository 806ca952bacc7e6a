#include "platform/com/bstr.h"

#include <cstring>
#include <limits>

#include "platform/com/bstr_blocks.h"
#include "platform/text/ascii_short.h"
#include "platform/text/text.h"

namespace {

// The prefix holds the byte length, so the longest text is what 32 bits count in bytes.
constexpr UINT kMaxLength = (std::numeric_limits<std::uint32_t>::max() - sizeof(std::uint32_t)) /
                            sizeof(OLECHAR) - 1;

std::uint32_t* Prefix(BSTR text) { return reinterpret_cast<std::uint32_t*>(text) - 1; }

// The whole block of a text of bytes: prefix, characters and terminator.
std::size_t BlockBytes(std::size_t bytes) { return sizeof(std::uint32_t) + bytes + sizeof(OLECHAR); }

// A block for length characters with its prefix and terminator; the characters are left to the
// caller.
BSTR AllocateBlock(UINT length)
{
    if (length > kMaxLength) return nullptr;
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    void* block = platform::bstr_blocks::Take(BlockBytes(bytes));
    if (!block) return nullptr;
    auto* prefix = static_cast<std::uint32_t*>(block);
    *prefix = static_cast<std::uint32_t>(bytes);
    BSTR result = reinterpret_cast<BSTR>(prefix + 1);
    result[length] = 0;
    return result;
}

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    BSTR result = AllocateBlock(length);
    if (!result) return nullptr;
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    if (text)
        std::memcpy(result, text, bytes);
    else
        std::memset(result, 0, bytes);
    return result;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text) return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<OLECHAR>::length(text)));
}

void SysFreeString(BSTR text)
{
    if (!text) return;
    platform::bstr_blocks::RefuseKept(Prefix(text));  // before the length is read from it
    platform::bstr_blocks::Give(Prefix(text), BlockBytes(*Prefix(text)));
}

UINT SysStringLen(BSTR text) { return text ? *Prefix(text) / sizeof(OLECHAR) : 0; }

namespace platform {

BSTR AllocBstr(std::string_view utf8)
{
    // Written straight into a block sized for the bytes (UTF-16 never needs more units), and
    // its length set to the units written: one pass, and no copy for an ASCII text.
    if (utf8.size() > kMaxLength) return nullptr;
    BSTR text = AllocateBlock(static_cast<UINT>(utf8.size()));
    if (!text) return nullptr;
    // A short ASCII text (most of them) widened whole here, any other through the converter.
    const std::size_t length = text::CopyWholeShortAscii(utf8, text) ? utf8.size() : text::WriteUtf16(utf8, text);
    *Prefix(text) = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
    text[length] = 0;
    return text;
}

std::string BstrToUtf8(BSTR text)
{
    std::string out;
    BstrToUtf8(text, out);
    return out;
}

void BstrToUtf8(BSTR text, std::string& out)
{
    text::AssignUtf8(std::u16string_view(text ? text : u"", SysStringLen(text)), out);
}

}  // namespace platform

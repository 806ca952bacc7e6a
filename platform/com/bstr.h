// BSTR: UTF-16 text behind a 32-bit byte-length prefix, terminated by a 0 character.
// A null BSTR reads as the empty string everywhere.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/types.h"

BSTR SysAllocString(const OLECHAR* text);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);  // text may be null: length zeroed characters
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

namespace platform {

// New BSTR from UTF-8; the caller owns it.
BSTR AllocBstr(std::string_view utf8);
// UTF-8 copy of a BSTR (null reads as empty).
std::string BstrToUtf8(BSTR text);
// The same into out, keeping its storage.
void BstrToUtf8(BSTR text, std::string& out);

// Owns one BSTR.
class BStr {
public:
    BStr() = default;
    explicit BStr(std::string_view utf8) : text_(AllocBstr(utf8)) {}
    BStr(const BStr&) = delete;
    BStr& operator=(const BStr&) = delete;
    BStr(BStr&& other) noexcept : text_(other.Detach()) {}
    BStr& operator=(BStr&& other) noexcept
    {
        if (this != &other) Attach(other.Detach());
        return *this;
    }
    ~BStr()
    {
        if (text_) SysFreeString(text_);
    }

    BSTR Get() const { return text_; }
    // For an out parameter: frees what is held first.
    BSTR* Out()
    {
        Attach(nullptr);
        return &text_;
    }
    void Attach(BSTR text)
    {
        if (text_) SysFreeString(text_);
        text_ = text;
    }
    BSTR Detach()
    {
        BSTR t = text_;
        text_ = nullptr;
        return t;
    }
    UINT Length() const { return SysStringLen(text_); }
    std::string ToUtf8() const { return BstrToUtf8(text_); }
    void ToUtf8(std::string& out) const { BstrToUtf8(text_, out); }

private:
    BSTR text_ = nullptr;
};

}  // namespace platform

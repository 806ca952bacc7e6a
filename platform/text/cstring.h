// CString: the MFC string of narrow (UTF-8) characters. Positions and lengths count bytes.
// Format is printf as in the "C" locale; never pass a text from a language library as its
// format.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/dynlib/dynlib.h"

class CString {
public:
    CString() = default;
    CString(const char* text);  // null reads as empty
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(std::string_view text) : text_(text) {}
    CString(const std::string& text) : text_(text) {}

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    // The text stays valid until the string is changed.
    operator const char*() const { return text_.c_str(); }
    const char* GetString() const { return text_.c_str(); }
    const std::string& Str() const { return text_; }

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    char GetAt(int index) const { return text_.at(static_cast<std::size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch) { text_.at(static_cast<std::size_t>(index)) = ch; }

    // Byte comparison: < 0, 0 or > 0. NoCase folds ASCII letters only.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // Counts below 0 read as 0 and past the end as the rest of the string.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* chars) const;
    CString SpanExcluding(const char* chars) const;

    // -1 when not found; a start outside the string finds nothing.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    // Answer the number of replacements or removals; an empty old text replaces nothing.
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // White space is ' ', '\t', '\n', '\v', '\f', '\r'.
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);
    CString& Trim();
    // ASCII letters only, as in the "C" locale.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // A buffer of at least minLength + 1 bytes holding the text; ReleaseBuffer(-1) takes the
    // length up to the first 0, ReleaseBuffer(n) keeps n bytes.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // String id of the module's string table; FALSE (and the string emptied) when missing.
    BOOL LoadString(HINSTANCE instance, UINT id);
    // From AfxGetResourceHandle().
    BOOL LoadString(UINT id);

    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }
    friend bool operator>(const CString& a, const CString& b) { return b.text_ < a.text_; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b.text_ < a.text_); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a.text_ < b.text_); }

private:
    std::string text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// The resource handle that CString::LoadString(UINT) reads; the executable until set.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);

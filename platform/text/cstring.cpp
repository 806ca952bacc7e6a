/*
 * Implements a byte string over one std::string, with signed int positions and C string arguments
 * that may be null. View turns a null pointer into an empty text, and Clamp bounds positions and
 * counts, so extraction and editing shorten an excessive request where the searches answer -1.
 * Case changes work on ASCII letters alone. LoadString without an instance reads from the module
 * held by the shared resource handle at the end.
 */
#include "platform/text/cstring.h"

#include <algorithm>
#include <cstring>

#include "platform/resources/resources.h"
#include "platform/text/text.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::size_t Clamp(int value, std::size_t size)
{
    // Negative values are caught before the cast, which would turn them into huge sizes.
    return value < 0 ? 0 : std::min(static_cast<std::size_t>(value), size);
}

// Bytes outside the ASCII letters pass unchanged, so multi-byte UTF-8 sequences survive a change
// of case.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string_view View(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

CString::CString(const char* text) : text_(View(text)) {}
// The length is limited by strlen, so the text must be null-terminated even when a length is
// given; a larger length takes the whole text.
CString::CString(const char* text, int length) : text_(text != nullptr ? std::string(text, Clamp(length, std::strlen(text))) : std::string()) {}
CString::CString(char ch, int repeat) : text_(Clamp(repeat, SIZE_MAX), ch) {}

CString& CString::operator=(const char* text)
{
    text_ = View(text);
    return *this;
}

CString& CString::operator=(char ch)
{
    text_.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    text_ += text.text_;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    text_ += View(text);
    return *this;
}

CString& CString::operator+=(char ch)
{
    text_ += ch;
    return *this;
}

int CString::Compare(const char* text) const { return Sign(std::string_view(text_).compare(View(text))); }

int CString::CompareNoCase(const char* text) const
{
    const std::string_view other = View(text);
    const auto [mine, theirs] = std::mismatch(text_.begin(), text_.end(), other.begin(), other.end(),
                                              [](char a, char b) { return Lower(a) == Lower(b); });
    // A text that ends first while matching sorts first: "ab" against "ABC" gives -1, and against
    // "AB" gives 0.
    if (mine == text_.end()) return theirs == other.end() ? 0 : -1;
    if (theirs == other.end()) return 1;
    return Lower(*mine) < Lower(*theirs) ? -1 : 1;
}

CString CString::Left(int count) const { return CString(std::string_view(text_).substr(0, Clamp(count, text_.size()))); }
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // The count is bounded by what remains after start, so Mid(3, 10) of "hello" gives "lo" and a
    // start past the end gives an empty string.
    const std::size_t start = Clamp(first, text_.size());
    return CString(std::string_view(text_).substr(start, Clamp(count, text_.size() - start)));
}

CString CString::Right(int count) const
{
    const std::size_t length = Clamp(count, text_.size());
    return CString(std::string_view(text_).substr(text_.size() - length));
}

CString CString::SpanIncluding(const char* chars) const
{
    // With an empty set the first character already ends the span, so the result is empty;
    // SpanExcluding with an empty set gives the whole text.
    const std::size_t end = text_.find_first_not_of(View(chars));
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(const char* chars) const
{
    const std::size_t end = text_.find_first_of(View(chars));
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || static_cast<std::size_t>(start) >= text_.size()) return -1;
    const std::size_t found = text_.find(ch, static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed here, unlike in the search for a character, because
    // an empty text is found there: position 3 in "abc".
    if (start < 0 || static_cast<std::size_t>(start) > text_.size()) return -1;
    const std::size_t found = text_.find(View(sub), static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t found = text_.rfind(ch);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(const char* chars) const
{
    const std::size_t found = text_.find_first_of(View(chars));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Replace(char oldChar, char newChar)
{
    const auto count = static_cast<int>(std::count(text_.begin(), text_.end(), oldChar));
    std::replace(text_.begin(), text_.end(), oldChar, newChar);
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    const std::string_view from = View(oldText);
    const std::string_view to = View(newText);
    // An empty pattern would match at the same position forever, since the search would not
    // advance.
    if (from.empty()) return 0;
    // The result is built apart, and text_ stays unchanged until the end, so from and to may even
    // point into it.
    std::string result;
    int count = 0;
    std::size_t at = 0;
    // The search resumes after each match and inserted text is not searched again: replacing "aa"
    // by "b" in "aaa" gives "ba" and a count of 1.
    for (std::size_t found; (found = text_.find(from, at)) != std::string::npos; at = found + from.size(), ++count) {
        result.append(text_, at, found - at).append(to);
    }
    result.append(text_, at, std::string::npos);
    text_ = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    // std::remove only moves the kept characters forward; the leftover tail is as long as the
    // number removed and still has to be erased.
    const auto removed = std::remove(text_.begin(), text_.end(), ch);
    const auto count = static_cast<int>(text_.end() - removed);
    text_.erase(removed, text_.end());
    return count;
}

int CString::Insert(int index, char ch) { return Insert(index, std::string(1, ch).c_str()); }

int CString::Insert(int index, const char* text)
{
    // A negative index inserts at the front, one past the end appends.
    text_.insert(Clamp(index, text_.size()), View(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const std::size_t start = Clamp(index, text_.size());
    text_.erase(start, Clamp(count, text_.size() - start));
    return GetLength();
}

// The temporary string lives until the call returns, so the pointer passed stays valid.
CString& CString::TrimLeft() { return TrimLeft(std::string(kWhiteSpace).c_str()); }
CString& CString::TrimLeft(char target) { return TrimLeft(std::string(1, target).c_str()); }

CString& CString::TrimLeft(const char* targets)
{
    // When the text consists of targets alone, the search gives npos, which is cut to the size and
    // erases the whole text.
    text_.erase(0, std::min(text_.find_first_not_of(View(targets)), text_.size()));
    return *this;
}

CString& CString::TrimRight() { return TrimRight(std::string(kWhiteSpace).c_str()); }
CString& CString::TrimRight(char target) { return TrimRight(std::string(1, target).c_str()); }

CString& CString::TrimRight(const char* targets)
{
    // In "ab" followed by two spaces the last kept position is 1, so erasing starts at 2.
    const std::size_t last = text_.find_last_not_of(View(targets));
    text_.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::MakeUpper()
{
    std::transform(text_.begin(), text_.end(), text_.begin(), Upper);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(text_.begin(), text_.end(), text_.begin(), Lower);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(text_.begin(), text_.end());
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // Formatting finishes before the assignment, so an argument may point into this string's own
    // text.
    text_ = format != nullptr ? platform::text::VFormat(format, args) : std::string();
}

void CString::AppendFormat(const char* format, ...)
{
    // A null format leaves the text as it is, whereas Format empties it.
    if (format == nullptr) return;
    va_list args;
    va_start(args, format);
    text_ += platform::text::VFormat(format, args);
    va_end(args);
}

// Grows the string but never shrinks it. With "abc" and 10 the size becomes 10, filled with zero
// bytes, and stays so until ReleaseBuffer cuts it. The pointer holds only until a change that
// reallocates the string.
char* CString::GetBuffer(int minLength)
{
    // The string's own terminator makes the last of the minLength + 1 bytes.
    text_.resize(std::max(text_.size(), Clamp(minLength, SIZE_MAX)));
    return text_.data();
}

char* CString::GetBufferSetLength(int length)
{
    // Unlike GetBuffer, this also cuts a longer text to the length asked for.
    text_.resize(Clamp(length, SIZE_MAX));
    return text_.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the caller wrote a terminator, and the text ends at the first zero
    // byte; a given length can shorten the string but not extend it.
    if (newLength < 0) {
        text_.resize(std::strlen(text_.c_str()));
    } else {
        text_.resize(std::min(static_cast<std::size_t>(newLength), text_.size()));
    }
}

BOOL CString::LoadString(HINSTANCE instance, UINT id)
{
    // Strings of a table are short; a string that fills the buffer is read again larger.
    for (int size = 256; size <= (1 << 20); size *= 4) {
        std::string buffer(static_cast<std::size_t>(size), '\0');
        // The qualifier is needed because the member of the same name hides the global function.
        const int copied = ::LoadString(instance, id, buffer.data(), size);
        if (copied == 0) break;
        // A result close to the buffer size may have been cut: at 256 up to 251 bytes are
        // accepted, while 252 or more lead to another read at 1024.
        if (copied < size - 4) {
            buffer.resize(static_cast<std::size_t>(copied));
            text_ = std::move(buffer);
            return TRUE;
        }
    }
    // Reached when nothing was copied or when even the largest buffer came back too full; the
    // former text is dropped in both cases.
    text_.clear();
    return FALSE;
}

BOOL CString::LoadString(UINT id) { return LoadString(AfxGetResourceHandle(), id); }

CString operator+(const CString& a, const CString& b) { return CString(a.Str() + b.Str()); }
// View makes a null operand add nothing.
CString operator+(const CString& a, const char* b) { return CString(a.Str() + std::string(View(b))); }
CString operator+(const char* a, const CString& b) { return CString(std::string(View(a)) + b.Str()); }
CString operator+(const CString& a, char b) { return CString(a.Str() + b); }
CString operator+(char a, const CString& b) { return CString(a + b.Str()); }

namespace {

// Returns a reference so that the getter and the setter share one variable, which is initialised
// on first use, even if that use is the setter.
HINSTANCE& ResourceHandle()
{
    static HINSTANCE handle = GetModuleHandle(nullptr);
    return handle;
}

}  // namespace

HINSTANCE AfxGetResourceHandle() { return ResourceHandle(); }
void AfxSetResourceHandle(HINSTANCE instance) { ResourceHandle() = instance; }

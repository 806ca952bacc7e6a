// Narrow text: UTF-8 is the system code page. Formatting and number conversions never depend
// on the process locale.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace platform::text {

// printf-style formatting into a string, as in the "C" locale.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* format, va_list args);
// Appends the value as printf's "%.*f" writes it in the "C" locale, without a format to parse.
void AppendFixed(std::string& out, double value, int decimals);

// Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// The same into a buffer of at least text.size() units (UTF-16 never takes more units than
// UTF-8 takes bytes); answers the units written.
std::size_t WriteUtf16(std::string_view text, char16_t* out);
std::string Utf16ToUtf8(std::u16string_view text);
// The same into out, replacing what it held and keeping its storage.
void AssignUtf8(std::u16string_view text, std::string& out);

// strtod and atof as in the "C" locale: leading white space, the longest number prefix.
double StrToD(const char* text, const char** end);
double AToF(const char* text);

}  // namespace platform::text

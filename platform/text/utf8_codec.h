// UTF-8 decoding and encoding one code point at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at pos and moves pos past it. An ill-formed sequence answers
// U+FFFD and moves past its longest valid beginning (at least one byte), so every byte
// is consumed exactly once.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// True when every sequence in the text is well formed.
bool IsValidUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform::text

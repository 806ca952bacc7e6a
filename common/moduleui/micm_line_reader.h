// Reads the layout text of a text-defined icon menu line by line, never past its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace moduleui {

class MIcmLineReader {
public:
    static constexpr std::size_t kMaxLine = 39;

    explicit MIcmLineReader(std::string_view text) : rest_(text) {}

    // The next line without its line feed, cut to kMaxLine characters (the rest of a long
    // line is skipped); empty at the end of the text.
    std::string_view ReadLine();
    // At most max characters up to delimiter or the end of the text; the delimiter is
    // consumed, characters beyond max before it are skipped.
    std::string_view ReadUpTo(char delimiter, std::size_t max);
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view Take(char delimiter, std::size_t max);

    std::string_view rest_;
};

// The leading decimal number of a line, as atoi reads it: blanks, a sign, digits; 0 without
// digits. Large values saturate at ±kMaxLineNumber.
inline constexpr int kMaxLineNumber = 1'000'000;
int LineNumber(std::string_view line);

}  // namespace moduleui

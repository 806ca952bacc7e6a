/*
 * Cuts a text into delimited pieces by shortening a view from its front, and reads numbers from
 * such pieces. The returned views point into the caller's text, which must outlive them.
 */
#include "common/moduleui/micm_line_reader.h"

#include <algorithm>

namespace moduleui {

std::string_view MIcmLineReader::ReadLine() { return Take('\n', kMaxLine); }

std::string_view MIcmLineReader::ReadUpTo(char delimiter, std::size_t max) { return Take(delimiter, max); }

std::string_view MIcmLineReader::Take(char delimiter, std::size_t max)
{
    // Without a delimiter find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(rest_.find(delimiter), rest_.size());
    const std::string_view taken = rest_.substr(0, std::min(end, max));
    // Skips by end and not by the cut length: a 50-character line yields 39 characters, and the
    // next read still starts on the following line.
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return taken;
}

int LineNumber(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '-' || line[at] == '+')) negative = line[at++] == '-';
    int value = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        // Clamping at each digit keeps value * 10 at 10,000,000 or less, so a long row of digits
        // cannot overflow int.
        value = std::min(value * 10 + (line[at] - '0'), kMaxLineNumber);
    }
    return negative ? -value : value;
}

}  // namespace moduleui

/*
 * Moves a trailing series letter A, B or M to just behind "HE", keeping a closing Z at the end and
 * each character's case.
 */
#include "modules/steelnl/checklib/section_name.h"

#include <cctype>
#include <cstring>
#include <string>

namespace nenlib {
namespace {

bool IsUpper(char c, char upper) { return std::toupper(static_cast<unsigned char>(c)) == upper; }

bool IsSeriesLetter(char c) { return IsUpper(c, 'A') || IsUpper(c, 'B') || IsUpper(c, 'M'); }

}  // namespace

int16_t NormalizeSectionName(char name[kSectionNameLength])
{
    if (!name) {
        return 1;
    }
    // strnlen stops at the array's end, so a name that fills it needs no terminator.
    std::size_t length = strnlen(name, kSectionNameLength);
    std::string suffix;
    if (length > 0 && IsUpper(name[length - 1], 'Z')) {
        suffix = name[--length];
    }
    // "HE", something between, then the letter
    if (length < 3 || !IsUpper(name[0], 'H') || !IsUpper(name[1], 'E') || !IsSeriesLetter(name[length - 1])) {
        return 1;
    }
    const std::string between(name + 2, length - 3);
    const std::string rewritten = std::string(name, 2) + name[length - 1] + between + suffix;
    // The characters are only reordered, so the length and any terminator stay: "HE300BZ" becomes
    // "HEB300Z".
    std::memcpy(name, rewritten.data(), rewritten.size());
    return 0;
}

}  // namespace nenlib

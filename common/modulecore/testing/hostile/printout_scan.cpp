/*
 * Walks a parsed JSON printout from its root and collects a line for each string that shows a
 * non-finite number or a quotient with a zero divisor. Scan recurses through objects and arrays,
 * extending a path such as "printout.points[0].lines[2]", and hands each string to the two text
 * tests; numbers, booleans and nulls pass unexamined.
 */
#include "common/modulecore/testing/hostile/printout_scan.h"

#include <cctype>
#include <cstdlib>

namespace hostile {
namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Only text is folded to lower case, so word must be given in lower case.
bool LowerMatch(std::string_view text, std::size_t at, std::string_view word)
{
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    return true;
}

// The number that starts at text[at], if one does: whether it is zero.
bool StartsWithZero(std::string_view text, std::size_t at)
{
    // strtod needs a terminated string, which a view does not promise; a longer number is judged
    // by its first 32 characters.
    const std::string rest(text.substr(at, 32));
    const char* begin = rest.c_str();
    if (!std::isdigit(static_cast<unsigned char>(begin[0])) && begin[0] != '.' && begin[0] != '-' && begin[0] != '+')
        return false;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // A lone "-" also yields 0.0, but with nothing consumed, so end tells it from a real zero.
    return end != begin && value == 0.0;
}

void Scan(const nlohmann::ordered_json& node, const std::string& where, std::vector<std::string>& found)
{
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (ShowsNotFinite(text)) found.push_back(where + " shows a value that is not finite: \"" + text + "\"");
        if (ShowsZeroDivisor(text)) found.push_back(where + " shows a quotient with a zero divisor: \"" + text + "\"");
        return;
    }
    if (node.is_object())
        for (const auto& [key, value] : node.items()) Scan(value, where + "." + key, found);
    if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i) Scan(node.at(i), where + "[" + std::to_string(i) + "]", found);
}

}  // namespace

bool ShowsNotFinite(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && IsLetter(text[at - 1])) continue;
        std::size_t length = 0;
        // The longer word goes first: matched as "inf", "infinity" would be followed by a letter
        // and be missed.
        if (LowerMatch(text, at, "infinity")) length = 8;
        else if (LowerMatch(text, at, "inf") || LowerMatch(text, at, "nan")) length = 3;
        if (length && (at + length == text.size() || !IsLetter(text[at + length]))) return true;
    }
    return false;
}

bool ShowsZeroDivisor(std::string_view text)
{
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
        // For "a/(0*b)" the parenthesis is skipped and "0" is read up to the "*", giving zero;
        // "a/(0.5*b)" gives 0.5.
        std::size_t at = slash + 1;
        while (at < text.size() && (text[at] == ' ' || text[at] == '(')) ++at;
        if (at < text.size() && StartsWithZero(text, at)) return true;
    }
    return false;
}

std::vector<std::string> ShownNonsense(const nlohmann::ordered_json& printout)
{
    std::vector<std::string> found;
    Scan(printout, "printout", found);
    return found;
}

}  // namespace hostile

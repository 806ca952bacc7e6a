#include "common/moduleui/detail_value_list.h"

#include "platform/text/text.h"

namespace moduleui {

std::vector<std::string> SplitListText(const std::string& text)
{
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = text.find(' ', at);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        tokens.push_back(text.substr(at, stop - at));
        at = stop;
    }
    return tokens;
}

std::string FormatPlainNumber(double value) { return platform::text::Format("%.15g", value); }

double ReadPlainNumber(const std::string& token) { return platform::text::StrToD(token.c_str(), nullptr); }

bool StartsWithNumber(const std::string& token)
{
    const char* end = nullptr;
    platform::text::StrToD(token.c_str(), &end);
    return end != token.c_str();
}

}  // namespace moduleui

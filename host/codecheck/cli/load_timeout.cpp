#include "host/codecheck/cli/load_timeout.h"

#include <charconv>

#include "host/codecheck/cli/command_line.h"
#include "host/codecheck/cli/load_probe.h"

namespace codecheck {
namespace {

constexpr long long kLongestTimeout = 3600;

}  // namespace

std::chrono::seconds LoadTimeout(const CommandContext& context)
{
    const auto found = context.options.find("--load-timeout");
    if (found == context.options.end()) return kDefaultLoadTimeout;
    const std::string& text = found->second;
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 1 || seconds > kLongestTimeout)
        throw UsageError("--load-timeout '" + text + "': expected whole seconds from 1 to " +
                         std::to_string(kLongestTimeout));
    return std::chrono::seconds(seconds);
}

}  // namespace codecheck

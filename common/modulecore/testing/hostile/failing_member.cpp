#include "common/modulecore/testing/hostile/failing_member.h"

#include "common/modulecore/testing/hostile/mutations.h"

namespace hostile {
namespace {

constexpr int kExitFailedMember = 1;
constexpr double kClearFailure = 1.1;  // beyond a ratio that rounds to 1
constexpr double kLargestFactor = 4096.0;

}  // namespace

bool FailsClearly(const CheckRun& run)
{
    if (run.exitCode != kExitFailedMember) return false;
    const Json printout = Json::parse(run.out, nullptr, false);
    if (!printout.is_object() || printout.value("verdict", "") != "failed") return false;
    const Json& ratio = printout.contains("ratio") ? printout.at("ratio") : Json();
    return ratio.is_number() && ratio.get<double>() >= kClearFailure;
}

std::optional<FailingMember> MadeToFail(const Json& member, const CheckRun& asWritten, const HostileTable& table,
                                        const std::function<CheckRun(const Json&)>& check)
{
    if (FailsClearly(asWritten)) return FailingMember{member, asWritten, 1.0};
    for (double factor = 2.0; factor <= kLargestFactor; factor *= 2.0) {
        Json scaled = ScaledFreely(member, table, factor);
        if (scaled == member) return std::nullopt;
        CheckRun run = check(scaled);
        if (FailsClearly(run)) return FailingMember{std::move(scaled), std::move(run), factor};
    }
    return std::nullopt;
}

}  // namespace hostile

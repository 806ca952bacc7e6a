#include "host/codecheck/drive/check_driver.h"

#include "host/codecheck/drive/com_check_driver.h"
#include "host/codecheck/drive/timber_check_driver.h"

namespace codecheck {
namespace {

using MakeDriver = std::unique_ptr<CheckDriver> (*)(std::unique_ptr<CodeLink> link);

template <class Driver>
std::unique_ptr<CheckDriver> Make(std::unique_ptr<CodeLink> link)
{
    return std::make_unique<Driver>(std::move(link));
}

struct KindDriver {
    LONG kind;
    MakeDriver make;
};

// Kinds whose slots differ from framework A's; every other kind takes framework A's path, which
// names the step a module that cannot check fails at.
constexpr KindDriver kKindDrivers[] = {
    {2, &Make<TimberCheckDriver>},
};

}  // namespace

MemberSummary ListenToPoints(CheckListener& listener, const CheckedMember& member, std::size_t points,
                    const std::function<PointResult(std::size_t)>& checkPoint,
                    const std::function<std::vector<CheckMessage>()>& messages,
                    const std::function<std::optional<DetailedChecksResult>()>& detailed)
{
    listener.Started(member);
    MemberSummary summary(member);
    for (std::size_t i = 0; i < points; ++i) {
        const PointResult point = checkPoint(i);
        summary.Add(point);
        listener.PointChecked(point);
    }
    const std::vector<CheckMessage> said = messages();
    summary.AddMessages(said);
    if (detailed)
        if (std::optional<DetailedChecksResult> made = detailed()) summary.SetDetailed(std::move(*made));
    listener.Finished(said, summary);
    return summary;
}

std::unique_ptr<CheckDriver> DriverFor(const InstalledCode& code, const CheckOptions& options)
{
    auto link = std::make_unique<CodeLink>(code, options);
    const LONG kind = link->ModuleKind();
    for (const KindDriver& driver : kKindDrivers)
        if (driver.kind == kind) return driver.make(std::move(link));
    return Make<ComCheckDriver>(std::move(link));
}

}  // namespace codecheck

#include "host/codecheck/drive/timber_check_driver.h"

#include <optional>

#include "host/codecheck/drive/detailed_checks_run.h"
#include "host/memberrun/code_readings.h"
#include "host/memberrun/com_member.h"
#include "host/memberrun/deflection_calls.h"
#include "host/memberrun/timber_point_calls.h"

namespace codecheck {
namespace {

constexpr LONG kStatusStopped = -2;

}  // namespace

MemberSummary TimberCheckDriver::Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                                                         CheckListener& listener)
{
    ComMember member(Link(), model, options);
    member.Bind();
    member.ProbeLanguage();
    DetailedChecksRun detailed(member);
    detailed.Probe();
    const std::optional<CaseSetObject> cases = CaseSetOf(member);
    const LONG kmodItem = KmodItem(Link().Code().codeName);
    const std::span<const DeflectionLineKeys> lineKeys = TimberDeflectionLines(Link().Code().codeName);
    CheckedMember checked = member.Checked();
    checked.notChecked = "not checked";
    // The point is the host's selection of its forces: slot 21 carries the group values of a
    // design group, which a single member has none of.
    const auto checkPoint = [&member, &cases, &detailed, kmodItem, lineKeys](std::size_t index) {
        PointResult point = member.SelectPoint(index);
        const auto results = CalculateTimberPoint(*member.Calc(), cases ? &*cases : nullptr, point);
        member.DescribeResults(results.Get(), point);
        // A check that stopped took no strengths: its record's kmod is no value the check used.
        if (point.status != kStatusStopped)
            point.loadDuration = LoadDurationOfPoint(*member.Model(), results.Get(), kmodItem);
        if (point.loadDuration && !point.loadDuration->given) point.notGiven.emplace_back(kNoDurationClassNote);
        DescribeDeflections(*results.Get(), cases.has_value(), point, lineKeys);
        detailed.Offer(point, results.Get());
        return point;
    };
    return ListenToPoints(listener, checked, model->points.size(), checkPoint,
                          [&member] { return member.Messages(true); }, [&detailed] { return detailed.Run(); });
}

}  // namespace codecheck

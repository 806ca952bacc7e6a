#include "host/codecheck/timber_check_driver.h"

#include <optional>

#include "host/codecheck/com_member.h"
#include "host/codecheck/timber_point_calls.h"

namespace codecheck {
namespace {

// The member's one load-case set, when the file gives load cases.
std::optional<CaseSetObject> CaseSetOf(const ComMember& member)
{
    const auto& cases = member.Objects().loadCases;
    if (!cases) return std::nullopt;
    return CaseSetObject{static_cast<HostLoadCases*>(cases.Get()), member.Model()->loadCases->id};
}

}  // namespace

bool TimberCheckDriver::Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                              CheckListener& listener)
{
    ComMember member(*link_, model, options);
    member.Bind();
    const std::optional<CaseSetObject> cases = CaseSetOf(member);
    CheckedMember checked = member.Checked();
    checked.notChecked = "not checked";
    listener.Started(checked);
    CheckVerdict verdict;
    for (std::size_t i = 0; i < model->points.size(); ++i) {
        // The point is the host's selection of its forces: slot 21 carries the group values of a
        // design group, which a single member has none of.
        PointResult point = member.SelectPoint(i);
        const auto results = CalculateTimberPoint(*member.Calc(), cases ? &*cases : nullptr, point);
        if (results) member.DescribeResults(results.Get(), point);
        verdict.Add(point);
        listener.PointChecked(point);
    }
    listener.Finished(member.Messages(true), verdict.AllPassed());
    return verdict.AllPassed();
}

}  // namespace codecheck

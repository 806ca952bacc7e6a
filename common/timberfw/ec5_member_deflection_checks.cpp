#include "common/timberfw/ec5_member_deflection_checks.h"

#include <cmath>
#include <limits>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_lines.h"

namespace timberfw {
namespace {

// The parts of a host check: the first, and the second that governs when its ratio is strictly
// larger in magnitude (-1: none).
struct HostCheck {
    int first;
    int second;
    std::string EC5_Messages::*firstText;
    std::string EC5_Messages::*secondText;
};

constexpr HostCheck kHostChecks[kHostDeflectionChecks] = {
    {kCheckFinalY, kCheckInstY, &EC5_Messages::CaseTextFinY, &EC5_Messages::CaseTextInstY},
    {kCheckFinalZ, kCheckInstZ, &EC5_Messages::CaseTextFinZ, &EC5_Messages::CaseTextInstZ},
    {kCheckDispX, -1, &EC5_Messages::CaseTextDispX, nullptr},
    {kCheckDispY, -1, &EC5_Messages::CaseTextDispY, nullptr},
};

// A ratio that cannot be formed weighs more than any: it governs, and fails.
double Magnitude(const std::optional<double>& ratio)
{
    return ratio ? std::fabs(*ratio) : std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<EC5_MemberDeflectionCheck> MemberDeflectionCheck(const EC5_Context& context, LONG check)
{
    if (check < 0 || check >= kHostDeflectionChecks || context.Record() == nullptr) return std::nullopt;
    const HostCheck& host = kHostChecks[check];
    const EC5_Messages& messages = context.Record()->Messages;
    const EC5_DeflectionRatio first = DeflectionRatioOf(context, host.first);
    const EC5_DeflectionRatio second = host.second < 0 ? EC5_DeflectionRatio{} : DeflectionRatioOf(context, host.second);
    EC5_MemberDeflectionCheck result;
    if (second.asked && (!first.asked || Magnitude(second.ratio) > Magnitude(first.ratio))) {
        result = {true, second.ratio, messages.*host.secondText};
    } else if (first.asked) {
        result = {true, first.ratio, messages.*host.firstText};
    }
    return result;
}

LONG MemberDeflectionStatus(const EC5_Context& context)
{
    const EC5_CalcRecord* record = context.Record();
    if (record == nullptr || RunStopped(record->CheckFlags)) return 0;
    for (LONG check = 0; check < kHostDeflectionChecks; ++check) {
        const std::optional<EC5_MemberDeflectionCheck> c = MemberDeflectionCheck(context, check);
        if (c && c->active && !(Magnitude(c->ratio) <= record->RatioLimit)) return 0;
    }
    return 1;
}

}  // namespace timberfw

#include "common/timberfw/ec5_member_deflection_checks.h"

#include <cmath>
#include <limits>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "hostapi/refhost/deflection_ratio_rule.h"

namespace timberfw {
namespace {

// The parts of a host check: the first, and the second that governs when its ratio is strictly
// larger in magnitude (-1: none).
struct HostCheck {
    int first;
    int second;
};

constexpr HostCheck kHostChecks[kHostDeflectionChecks] = {
    {kCheckFinalY, kCheckInstY},
    {kCheckFinalZ, kCheckInstZ},
    {kCheckDispX, -1},
    {kCheckDispY, -1},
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
    const EC5_DeflectionRatio first = DeflectionRatioOf(context, host.first);
    const EC5_DeflectionRatio second = host.second < 0 ? EC5_DeflectionRatio{} : DeflectionRatioOf(context, host.second);
    EC5_MemberDeflectionCheck result;
    if (second.asked && (!first.asked || Magnitude(second.ratio) > Magnitude(first.ratio))) {
        result = {true, second.ratio, DeflectionCaseText(context, host.second)};
    } else if (first.asked) {
        result = {true, first.ratio, DeflectionCaseText(context, host.first)};
    }
    return result;
}

std::string MemberUncheckedPart(const EC5_Context& context, LONG check)
{
    if (check < 0 || check >= kHostDeflectionChecks) return {};
    std::string parts;
    for (int part : {kHostChecks[check].first, kHostChecks[check].second}) {
        const std::string text = part < 0 ? std::string() : UncheckedPartText(context, part);
        if (!text.empty()) parts += (parts.empty() ? "" : "; ") + text;
    }
    return parts;
}

LONG MemberDeflectionStatus(const EC5_Context& context)
{
    const EC5_CalcRecord* record = context.Record();
    if (record == nullptr || RunStopped(record->CheckFlags)) return 0;
    for (LONG check = 0; check < kHostDeflectionChecks; ++check) {
        const std::optional<EC5_MemberDeflectionCheck> c = MemberDeflectionCheck(context, check);
        if (c && c->active && !(c->ratio && hostapi::DeflectionRatioPasses(*c->ratio, record->RatioLimit))) return 0;
    }
    return 1;
}

}  // namespace timberfw

// The geometric path: an end held by its support alone (no members, a support) makes the
// column's far end a support (F = 1, e = 0); otherwise both ends come from the members (F = 0,
// e = 2). A member continuing the column takes the frame switch off and, at the second end of
// a column between members, counts the ends as e = 1.
#include "common/codefw/adjoin/adjoin_constants.h"
#include "modules/steelru/adjoin/column_formulas.h"
#include "modules/steelru/adjoin/column_service.h"

namespace steelru {
namespace {

constexpr int kEndsBetweenMembers = 2;
constexpr int kEndsBySupport = 0;
constexpr int kEndsContinued = 1;

bool HeldBySupportAlone(const std::vector<codefw::AdjoinChain>& members, int support)
{
    return members.empty() && support != codefw::kSupportNone;
}

}  // namespace

codefw::WalkSwitches ColumnAdjoinService::StartSwitches(const codefw::AdjoinData& data) const
{
    codefw::WalkSwitches s;
    s.spans = data.spans;
    s.supportedEnd = HeldBySupportAlone(data.startMembers, data.startSupport) ||
                     HeldBySupportAlone(data.endMembers, data.endSupport);
    s.endCode = s.supportedEnd ? kEndsBySupport : kEndsBetweenMembers;
    return s;
}

void ColumnAdjoinService::OnParallelMember(codefw::WalkSwitches& s) const
{
    s.frame = false;
    if (!s.supportedEnd && s.endMarker == 1) s.endCode = kEndsContinued;
}

double ColumnAdjoinService::RatioFromSums(double sumBeam, double sumColumn, codefw::EndFixity fixity,
                                          const codefw::WalkSwitches& switches) const
{
    if (fixity == codefw::EndFixity::Pinned) return codefw::kPinnedRatio;
    return steelru::EndStiffnessRatio(fixity == codefw::EndFixity::Fixed, sumBeam, sumColumn, switches, Sway());
}

// With one end computed, the other end's support code picks the sway formula; with both, the
// second end's ratio is n.
double ColumnAdjoinService::FactorFromEnds(codefw::MemberEnd start, codefw::MemberEnd end,
                                           const codefw::WalkSwitches& s) const
{
    const bool startComputed = start.state == codefw::EndState::Computed;
    const bool endComputed = end.state == codefw::EndState::Computed;
    if (!startComputed && !endComputed) return FixedEndsFactor(start, end, Sway());
    if (startComputed && endComputed)
        return ColumnEffectiveLengthFactor(end.ratio, start.ratio, 0, Sway(), s.supportedEnd);
    if (startComputed) return ColumnEffectiveLengthFactor(start.ratio, end.ratio, end.support, Sway(), s.supportedEnd);
    return ColumnEffectiveLengthFactor(end.ratio, start.ratio, start.support, Sway(), s.supportedEnd);
}

}  // namespace steelru

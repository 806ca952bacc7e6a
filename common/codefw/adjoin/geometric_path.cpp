// Geometric path: the end stiffness ratios from the host's model of the members adjoining
// the member's end nodes.
#include <cmath>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"

namespace codefw {
namespace {

struct FixedFactorRow {
    int stateSum;
    double braced;
    double sway;
};

// Factors when neither end has a computed ratio, by the sum of the two end states; a failed
// end counts as -1, so it reads like a pinned one except when both ends failed.
constexpr FixedFactorRow kFixedFactors[] = {
    {0, 1.0, 100.0},  // pinned and failed
    {1, 0.7, 2.0},    // fixed and failed
    {2, 1.0, 100.0},  // pinned and pinned
    {3, 0.7, 2.0},    // fixed and pinned
    {4, 0.5, 1.0},    // fixed and fixed
};

double FixedFactor(int stateSum, bool sway)
{
    for (const FixedFactorRow& row : kFixedFactors)
        if (row.stateSum == stateSum) return sway ? row.sway : row.braced;
    return kUnresolvedFactor;
}

// Each rule overrides the ones before it.
EndState StateOf(const EndRatio& ratio, bool hasMembers, int release, int support)
{
    EndState state = EndState::Computed;
    if (!hasMembers && support != kSupportNone) state = EndState::Pinned;
    if (!ratio.success) state = EndState::Failed;
    if (support == kSupportFixed) state = EndState::Fixed;
    if (release == kReleased) state = EndState::Pinned;
    return state;
}

// The ratio that stands for an end in the charts.
double StandingRatio(EndState state, const EndRatio& ratio, double fixedRatio)
{
    if (state == EndState::Computed) return ratio.ratio;
    if (state == EndState::Fixed) return fixedRatio;
    return kPinnedRatio;
}

}  // namespace

double ADJOIN_Service::GeometricBucklingFactor(const AdjoinData& data) const
{
    // The member's direction, length and own stiffness.
    const PlaneVector d{data.endX - data.startX, data.endY - data.startY};
    const double length = std::hypot(d.x, d.y);
    // Both nodes at one point: no direction to class the adjoining members by.
    if (!(length > kComparisonTolerance)) return kUnresolvedFactor;
    const MemberFrame member{d, data.stiffness / length, data.modulus};

    // The restraint and the state of each end.
    WalkSwitches switches = StartSwitches(data);
    switches.endMarker = 0;
    const EndRatio start = EndStiffnessRatio(data.startMembers, data.startRelease, data.startSupport,
                                             {data.startX, data.startY}, member, switches);
    switches.endMarker = 1;
    const EndRatio end = EndStiffnessRatio(data.endMembers, data.endRelease, data.endSupport,
                                           {data.endX, data.endY}, member, switches);
    const EndState startState =
        StateOf(start, !data.startMembers.empty(), data.startRelease, data.startSupport);
    const EndState endState =
        StateOf(end, !data.endMembers.empty(), data.endRelease, data.endSupport);
    const double fixedRatio = Formulas().fixedRatio;
    return FactorFromEnds({startState, StandingRatio(startState, start, fixedRatio), data.startSupport},
                          {endState, StandingRatio(endState, end, fixedRatio), data.endSupport}, switches);
}

double ADJOIN_Service::FixedEndsFactor(MemberEnd start, MemberEnd end, bool sway)
{
    return FixedFactor(static_cast<int>(start.state) + static_cast<int>(end.state), sway);
}

double ADJOIN_Service::FactorFromEnds(MemberEnd start, MemberEnd end, const WalkSwitches&) const
{
    const bool sway = input.sway != 0;
    // Neither end computed: a fixed factor.
    if (start.state != EndState::Computed && end.state != EndState::Computed)
        return FixedEndsFactor(start, end, sway);

    // At least one end computed: the chart by the frame and the other end.
    if (!sway) return ChartBraced(start.ratio, end.ratio);
    const double computed = start.state == EndState::Computed ? start.ratio : end.ratio;
    if (start.state == EndState::Pinned || end.state == EndState::Pinned)
        return ChartSwayPinned(kPinnedRatio, computed);
    if (start.state == EndState::Fixed || end.state == EndState::Fixed)
        return ChartSwayFixed(kPinnedRatio, computed);
    return ChartSwayGeneral(start.ratio, end.ratio);
}

EndRatio ADJOIN_Service::EndStiffnessRatio(const std::vector<AdjoinChain>& members, int release,
                                           int support, PlaneVector node,
                                           const MemberFrame& member) const
{
    WalkSwitches switches;
    return EndStiffnessRatio(members, release, support, node, member, switches);
}

EndRatio ADJOIN_Service::EndStiffnessRatio(const std::vector<AdjoinChain>& members, int release, int support,
                                           PlaneVector node, const MemberFrame& member,
                                           WalkSwitches& switches) const
{
    EndFixity fixity = EndFixity::Computed;
    double sumBeam = 0.0;
    double sumColumn = 0.0;
    if (release == kReleased) {
        fixity = EndFixity::Pinned;
    } else {
        if (members.empty() || support == kSupportFixed) {
            if (support == kSupportNone) return {false, 0.0};
            fixity = support == kSupportFixed ? EndFixity::Fixed : EndFixity::Pinned;
        }
        for (const AdjoinChain& chain : members) {
            const Contribution c = MemberContribution(chain, node, member, switches);
            sumBeam += c.beam;
            sumColumn += c.column;
        }
        const bool noStiffness =
            (sumBeam == 0.0 && sumColumn == 0.0) || sumBeam < 0.0 || sumColumn < 0.0;
        if (noStiffness && fixity == EndFixity::Computed) return {false, 0.0};
    }
    sumColumn += member.kc;
    return {true, RatioFromSums(sumBeam, sumColumn, fixity, switches)};
}

double ADJOIN_Service::RatioFromSums(double sumBeam, double sumColumn, EndFixity fixity) const
{
    return RatioFromSums(sumBeam, sumColumn, fixity, WalkSwitches{});
}

double ADJOIN_Service::RatioFromSums(double sumBeam, double sumColumn, EndFixity fixity,
                                     const WalkSwitches& switches) const
{
    if (fixity == EndFixity::Pinned) return kPinnedRatio;
    if (fixity == EndFixity::Fixed) return Formulas().fixedRatio;
    if (!(sumColumn > kComparisonTolerance)) return kPinnedRatio;
    const double ratio = AdjustEndRatio(sumBeam / sumColumn, switches);
    return ratio > Formulas().ratioCap ? Formulas().ratioCap : ratio;
}

}  // namespace codefw

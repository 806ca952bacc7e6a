// Geometric path: the end stiffness ratios from the host's model of the members adjoining
// the member's end nodes.
#include <cmath>

#include "modules/steeljp/adjoin/adjoin_constants.h"
#include "modules/steeljp/adjoin/adjoin_service.h"

namespace steeljp {
namespace {

// State of an end: its ratio is computed, or it is pinned, fixed, or could not be resolved.
constexpr int kEndComputed = 0;
constexpr int kEndPinned = 1;
constexpr int kEndFixed = 2;
constexpr int kEndFailed = -1;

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
int EndState(const EndRatio& ratio, bool hasMembers, int release, int support)
{
    int state = kEndComputed;
    if (!hasMembers && support != kSupportNone) state = kEndPinned;
    if (!ratio.success) state = kEndFailed;
    if (support == kSupportFixed) state = kEndFixed;
    if (release == kReleased) state = kEndPinned;
    return state;
}

double ChartRatio(int state, const EndRatio& ratio)
{
    if (state == kEndComputed) return ratio.ratio;
    if (state == kEndFixed) return kFixedRatio;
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
    const EndRatio start = EndStiffnessRatio(data.startMembers, data.startRelease,
                                             data.startSupport, {data.startX, data.startY}, member);
    const EndRatio end = EndStiffnessRatio(data.endMembers, data.endRelease, data.endSupport,
                                           {data.endX, data.endY}, member);
    const int startState =
        EndState(start, !data.startMembers.empty(), data.startRelease, data.startSupport);
    const int endState = EndState(end, !data.endMembers.empty(), data.endRelease, data.endSupport);
    const bool sway = input.sway != 0;

    // Neither end computed: a fixed factor.
    if (startState != kEndComputed && endState != kEndComputed)
        return FixedFactor(startState + endState, sway);

    // At least one end computed: the chart by the frame and the other end.
    const double rStart = ChartRatio(startState, start);
    const double rEnd = ChartRatio(endState, end);
    if (!sway) return ChartBraced(rStart, rEnd);
    const double computed = startState == kEndComputed ? rStart : rEnd;
    if (startState == kEndPinned || endState == kEndPinned)
        return ChartSwayPinned(kPinnedRatio, computed);
    if (startState == kEndFixed || endState == kEndFixed)
        return ChartSwayFixed(kPinnedRatio, computed);
    return ChartSwayGeneral(rStart, rEnd);
}

EndRatio ADJOIN_Service::EndStiffnessRatio(const std::vector<AdjoinChain>& members, int release,
                                           int support, PlaneVector node,
                                           const MemberFrame& member) const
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
            const Contribution c = MemberContribution(chain, node, member);
            sumBeam += c.beam;
            sumColumn += c.column;
        }
        const bool noStiffness =
            (sumBeam == 0.0 && sumColumn == 0.0) || sumBeam < 0.0 || sumColumn < 0.0;
        if (noStiffness && fixity == EndFixity::Computed) return {false, 0.0};
    }
    sumColumn += member.kc;
    return {true, RatioFromSums(sumBeam, sumColumn, fixity)};
}

double ADJOIN_Service::RatioFromSums(double sumBeam, double sumColumn, EndFixity fixity)
{
    if (fixity == EndFixity::Pinned) return kPinnedRatio;
    if (fixity == EndFixity::Fixed) return kFixedRatio;
    return sumColumn > kComparisonTolerance ? sumBeam / sumColumn : kPinnedRatio;
}

}  // namespace steeljp

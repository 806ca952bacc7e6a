// Contribution of one adjoining member at a node: walk its chain of elements outwards while
// they keep the member's direction, group runs of equal stiffness, find the condition of the
// far end, and turn the mean stiffness into a beam and a column stiffness.
#include <cmath>
#include <cstddef>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/adjoin/stiffness_groups.h"

namespace codefw {
namespace {

// A member is classed by its first element's direction against the member's.
enum class MemberClass { Perpendicular, Parallel, Oblique };

PlaneVector FarPoint(const AdjoinElement& e)
{
    return {e.x, e.y};
}

PlaneVector Minus(PlaneVector a, PlaneVector b)
{
    return {a.x - b.x, a.y - b.y};
}

double Length(PlaneVector v)
{
    return std::hypot(v.x, v.y);
}

MemberClass ClassOf(PlaneVector d, PlaneVector v)
{
    if (ADJOIN_Service::IsPerpendicular(d.x, d.y, v.x, v.y, kAngleTolerance))
        return MemberClass::Perpendicular;
    if (ADJOIN_Service::IsParallel(d.x, d.y, v.x, v.y, kAngleTolerance))
        return MemberClass::Parallel;
    return MemberClass::Oblique;
}

// A further element must keep the member's direction: perpendicular and parallel members
// against the member, oblique ones against their own first element.
bool KeepsDirection(MemberClass cls, PlaneVector d, PlaneVector u, PlaneVector v)
{
    switch (cls) {
    case MemberClass::Perpendicular:
        return ADJOIN_Service::IsPerpendicular(d.x, d.y, v.x, v.y, kAngleTolerance);
    case MemberClass::Parallel:
        return ADJOIN_Service::IsParallel(d.x, d.y, v.x, v.y, kAngleTolerance);
    case MemberClass::Oblique:
        return ADJOIN_Service::IsParallel(u.x, u.y, v.x, v.y, kObliqueAngleTolerance);
    }
    return false;
}

// What the walk of one adjoining member found.
struct Walk {
    MemberClass cls = MemberClass::Oblique;
    StiffnessGroups groups;
    std::size_t stopped = 0;  // index of the element at which the walk stopped
    PlaneVector v;            // that element's vector
    PlaneVector reached;      // the last point reached
    double farEnd = 0.0;      // the far-end factor F
};

// The walk from the node outwards while the elements keep the member's direction, up to a
// hinge, a fixed far end or the end of the chain, and never beyond its last element. The first
// element is not hinged at the node.
Walk WalkChain(const ADJOIN_Service& s, const AdjoinChain& chain, PlaneVector node,
               const MemberFrame& member)
{
    const std::size_t last = chain.size() - 1;
    const AdjoinElement& first = chain.front();
    Walk walk;
    walk.v = Minus(FarPoint(first), node);
    walk.reached = FarPoint(first);
    walk.groups.Add(s.SegmentInertia(first, Length(walk.v), member), Length(walk.v));
    const PlaneVector u = walk.v;
    walk.cls = ClassOf(member.d, u);
    walk.farEnd = s.EndRestraintFactor(kFarEndFixed);

    for (;;) {
        const AdjoinElement& e = chain[walk.stopped];
        if (e.endRelease == kReleased) {
            walk.farEnd = s.EndRestraintFactor(kFarEndPinned);
            return walk;
        }
        if (e.endFixity == kEndFixityFixed) {
            walk.farEnd = s.EndRestraintFactor(kFarEndFixed);
            return walk;
        }
        if (e.chainEnd != 0 || walk.stopped == last) return walk;

        const PlaneVector previous = walk.reached;
        const AdjoinElement& next = chain[++walk.stopped];
        walk.v = Minus(FarPoint(next), walk.reached);
        walk.reached = FarPoint(next);
        if (next.startRelease == kReleased) {
            walk.farEnd = s.EndRestraintFactor(kFarEndPinned);
            return walk;
        }
        walk.farEnd = s.EndRestraintFactor(kFarEndFixed);
        if (!KeepsDirection(walk.cls, member.d, u, walk.v)) {
            walk.reached = previous;
            return walk;
        }
        if (!walk.groups.Add(s.SegmentInertia(next, Length(walk.v), member), Length(walk.v))) return walk;
    }
}

// The far-end factor from the support at the far point of the chain's last element
// (v is that element's vector).
double SupportFarEnd(const ADJOIN_Service& s, const AdjoinElement& e, PlaneVector v,
                     MemberClass cls)
{
    const bool sx = e.supportX != 0;
    const bool sy = e.supportY != 0;
    const bool sr = e.supportRotation != 0;
    // An unsupported beam restrains only through its end condition.
    if (!sx && !sy && !sr && cls == MemberClass::Perpendicular)
        return s.EndRestraintFactor(e.endFixity == 0 ? kFarEndFree : kFarEndFixed);
    // Held in both directions, or in the one across the element: pinned unless fixed.
    const double across = std::fabs((sx ? v.x : 0.0) + (sy ? v.y : 0.0));
    const bool held = (sx && sy) || across < kComparisonTolerance;
    if (sr) return s.EndRestraintFactor(kFarEndFixed);
    return s.EndRestraintFactor(held ? kFarEndPinned : kFarEndFree);
}

// Beam and column stiffness of the walked member from its mean stiffness and length.
Contribution StiffnessContribution(MemberClass cls, const WeightedMeanResult& groups,
                                   double farEnd, double columnFactor, PlaneVector d, PlaneVector w)
{
    const double sm = groups.mean;
    const double lt = groups.total;
    if (!(lt > kComparisonTolerance)) return {};  // no length: the member adds nothing
    if (cls == MemberClass::Parallel) return {0.0, columnFactor * sm / lt};
    if (cls == MemberClass::Perpendicular) return {farEnd * sm / lt, 0.0};

    // Oblique: the stiffness splits by the angle of the line from the node to the reached
    // point, over the reduced length.
    const double lengths = Length(d) * Length(w);
    if (!(lengths > kComparisonTolerance)) return {};  // the chain came back to the node
    const double sinA = std::fabs(d.x * w.y - d.y * w.x) / lengths;
    const double cosA = std::fabs(d.x * w.x + d.y * w.y) / lengths;
    const double lr = lt * sinA * cosA / (sinA + cosA);
    if (lr * cosA > kComparisonTolerance && lr * sinA > kComparisonTolerance)
        return {farEnd * sm / (lr * sinA), sm / (lr * cosA)};
    // The reached point lies along or across the member: count it as such.
    if (sinA < cosA) return {0.0, columnFactor * sm / lt};
    return {farEnd * sm / lt, 0.0};
}

}  // namespace

double ADJOIN_Service::SegmentInertia(const AdjoinElement& e, double, const MemberFrame& member) const
{
    const double f = member.modulus > kComparisonTolerance ? e.modulus / member.modulus : 1.0;
    return f * e.inertia;
}

Contribution ADJOIN_Service::MemberContribution(const AdjoinChain& chain, PlaneVector node,
                                                const MemberFrame& member) const
{
    WalkSwitches switches;
    return MemberContribution(chain, node, member, switches);
}

Contribution ADJOIN_Service::MemberContribution(const AdjoinChain& chain, PlaneVector node, const MemberFrame& member,
                                                WalkSwitches& switches) const
{
    // A member hinged at the node adds nothing.
    if (chain.empty() || chain.front().startRelease == kReleased) return {};
    Walk walk = WalkChain(*this, chain, node, member);
    if (walk.cls == MemberClass::Parallel) OnParallelMember(switches);
    // The last element of a chain without an end mark counts as its end.
    const bool chainEnds = chain[walk.stopped].chainEnd != 0 || walk.stopped == chain.size() - 1;
    if (chainEnds) walk.farEnd = SupportFarEnd(*this, chain[walk.stopped], walk.v, walk.cls);
    // The stiffness of the walked part.
    return StiffnessContribution(walk.cls, walk.groups.Mean(), walk.farEnd,
                                 Formulas().columnFactor, member.d, Minus(walk.reached, node));
}

}  // namespace codefw

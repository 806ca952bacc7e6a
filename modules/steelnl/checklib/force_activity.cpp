/*
 * Reduces the forces at the member's points to on/off flags and finds the largest compression.
 * Extremes are gathered over the chosen points and held against fixed limits, while bending is
 * judged point by point because the limit depends on each point's section. Separately held end
 * moments join in only in their own force mode. The loaded flags written at the end are what the
 * compression search reads, so the activity must be determined first, on the same record.
 */
#include "modules/steelnl/checklib/force_activity.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/nlib_arrays.h"

namespace nenlib {
namespace {

// Lies beyond any real force, so that an empty range leaves every extreme on the side where its
// flag stays 0.
constexpr float kStart = 1e38f;

// Points that have a force record and, where asked, a loaded flag.
int PointsWithForces(const NLIB_Geometry& geometry, const NLIB_MemberData& member)
{
    // The smallest count wins, so an index below it is valid in the point array as well as in the
    // force array.
    return std::min({static_cast<int>(geometry.PointCount), static_cast<int>(CountPointArray(geometry.Points)),
                     static_cast<int>(CountForceArray(member.Forces))});
}

bool SeparateEndMoments(const NLIB_Geometry& geometry)
{
    return geometry.Flags[kFlagForceMode] == kForceModeSeparateEndMoments;
}

// |M| about axis k at point index i, with the end moment of an end point in force mode 64.
float BendingAt(const int16_t header[kHeaderCount], const NLIB_Geometry& geometry, const NLIB_MemberData& member,
                int i, int k)
{
    const NLIB_PointForces& f = member.Forces[i];
    float moment = std::fabs(k == 0 ? f.My : f.Mz);
    if (!SeparateEndMoments(geometry)) return moment;
    // Header point numbers start at 1 and i at 0. Magnitudes are added, so a moment of -80 with an
    // end moment of 30 counts as 110 and opposite signs do not cancel. A point named as both ends
    // takes end A's moment only.
    if (i == header[kEndPointA] - 1) moment += std::fabs(member.EndMoment[0][k]);
    else if (i == header[kOtherEndPoint] - 1) moment += std::fabs(member.EndMoment[1][k]);
    return moment;
}

float LargestEndMoment(const int16_t header[kHeaderCount], const NLIB_MemberData& member, int k)
{
    float largest = 0.0f;
    // Keeps the index within the two stored ends; a range that holds neither of them gives 0,
    // which means no end bending.
    for (int end = std::max<int>(header[kEndPointA], 1); end <= std::min<int>(header[kEndPointB], 2); ++end)
        largest = std::max(largest, std::fabs(member.EndMoment[end - 1][k]));
    return largest;
}

// The records the activity reads beside the forces.
struct ActivityModel {
    // All fields point or refer to the caller's data, so this record must not outlive the call
    // that fills it.
    const int16_t* header;
    const NLIB_Section* sections;
    const NLIB_Material* materials;
    const NLIB_Geometry& geometry;
    const NLIB_MemberData& member;
};

// Whether the moment about axis k at point index i counts on the point's own section.
bool BendingCountsAt(const ActivityModel& m, int i, int k)
{
    // Both the point number and the axis number start at 1 in these calls, hence i + 1 here and k
    // + 1 below.
    const LocatedPoint at = LocatePoint(m.sections, m.materials, &m.geometry, static_cast<int16_t>(i + 1));
    return BendingAt(m.header, m.geometry, m.member, i, k) > ActiveMomentOn(at.section, at.material, k + 1);
}

// Fx keeps its sign and both its extremes, so one member can show compression and tension at once;
// shear and torsion are kept as magnitudes.
struct Extremes {
    float minFx = kStart, maxFx = -kStart;
    bool bending[2] = {false, false};
    float shearY = -kStart, shearZ = -kStart, torsion = -kStart;
};

Extremes ExtremesOver(const ActivityModel& m, int first, int last)
{
    Extremes e;
    for (int i = first; i <= last; ++i) {
        const NLIB_PointForces& f = m.member.Forces[i];
        e.minFx = std::min(e.minFx, f.Fx);
        e.maxFx = std::max(e.maxFx, f.Fx);
        // One point that counts is enough for the axis; after that the limit is no longer looked
        // up for it.
        for (int k = 0; k < 2; ++k) e.bending[k] = e.bending[k] || BendingCountsAt(m, i, k);
        e.shearY = std::max(e.shearY, std::fabs(f.Fy));
        e.shearZ = std::max(e.shearZ, std::fabs(f.Fz));
        e.torsion = std::max(e.torsion, std::fabs(f.Mx));
    }
    return e;
}

// What the loaded sum adds at a point in force mode 64: the first rule that names the point.
float EndPointExtra(const int16_t header[kHeaderCount], const NLIB_MemberData& member, int i)
{
    // The order of the tests decides: an end point that is also a calculation point gets its end
    // moments only. At a calculation point the moment counts on top of its share in the sum, so My
    // = 30 alone gives 60 and passes the limit of 50.
    const int point = i + 1;
    const NLIB_PointForces& f = member.Forces[i];
    if (point == header[kEndPointA]) return std::fabs(member.EndMoment[0][0]) + std::fabs(member.EndMoment[0][1]);
    if (point == header[kOtherEndPoint]) return std::fabs(member.EndMoment[1][0]) + std::fabs(member.EndMoment[1][1]);
    if (point == header[kCalcPoint]) return std::fabs(f.My);
    if (point == header[kCalcPointY]) return std::fabs(f.Mz);
    return 0.0f;
}

void MarkLoadedPoints(const int16_t header[kHeaderCount], const NLIB_Geometry& geometry,
                      const NLIB_MemberData& member, NLIB_ForceActivity& activity)
{
    // The flag array may be shorter than the point list; points beyond it get no flag.
    const int points = std::min<int>(PointsWithForces(geometry, member), CountPointFlagArray(activity.PointLoaded));
    for (int i = 0; i < points; ++i) {
        NLIB_PointFlag& flag = activity.PointLoaded[i];
        // Cleared before the segment test, so a point without a valid segment ends as not loaded
        // instead of keeping an old flag.
        flag.Loaded = 0;
        const int16_t segment = geometry.Points[i].SegmentNo;
        if (segment < 1 || segment > geometry.SegmentCount) continue;
        const NLIB_PointForces& f = member.Forces[i];
        // Forces and moments are added as plain numbers, so small components can pass together: Fx
        // = 30 and Fz = 25 give 55 and mark the point, though neither exceeds 50 alone.
        float sum = std::fabs(f.Fx) + std::fabs(f.Fy) + std::fabs(f.Fz) + std::fabs(f.My) + std::fabs(f.Mz) +
                    std::fabs(f.Mx);
        if (SeparateEndMoments(geometry)) sum += EndPointExtra(header, member, i);
        flag.Loaded = sum > kActiveForce ? 1 : 0;
    }
}

int16_t Flag(bool set) { return set ? 1 : 0; }

}  // namespace

void DetermineForceActivity(const NLIB_Context* /*context*/, const int16_t header[kHeaderCount],
                            const NLIB_Section* sections, const NLIB_Section* /*initialSections*/,
                            const NLIB_Material* materials, const NLIB_Geometry* geometry,
                            const NLIB_MemberData* member, int16_t point, NLIB_ForceActivity* activity)
{
    // A missing record leaves the activity as it was, without clearing its flags.
    if (!header || !geometry || !member || !activity) return;
    const int points = PointsWithForces(*geometry, *member);
    const int first = point > 0 ? point - 1 : 0;
    // With 10 points, point 0 gives indices 0 to 9 and point 3 gives index 2 alone. Point 12 gives
    // 11 to 9, an empty range, so the flags taken from the extremes become 0.
    const int last = point > 0 ? std::min(point, static_cast<int16_t>(points)) - 1 : points - 1;
    const ActivityModel model{header, sections, materials, *geometry, *member};
    const Extremes e = ExtremesOver(model, first, last);
    NLIB_ForceActivity& a = *activity;
    // Compression is negative and the limit itself does not count: Fx = -50 sets no flag, -51
    // does.
    a.Compression = a.Compression2 = Flag(e.minFx < -kActiveForce);
    a.Tension = Flag(e.maxFx > kActiveForce);
    a.BendingY = Flag(e.bending[0]);
    a.BendingZ = Flag(e.bending[1]);
    a.ShearY = Flag(e.shearY > kActiveForce);
    a.ShearZ = Flag(e.shearZ > kActiveForce);
    a.Torsion = Flag(e.torsion > kActiveTorsion);
    const bool separate = SeparateEndMoments(*geometry);
    const LocatedPoint whole = LocatePoint(sections, materials, geometry, 0);
    // Looks at the ends even when a single point was asked for, and uses the section of point 0,
    // not that of the end point.
    const auto endBending = [&](int k) {
        return separate && LargestEndMoment(header, *member, k) > ActiveMomentOn(whole.section, whole.material, k + 1);
    };
    a.EndBendingY = Flag(endBending(0));
    a.EndBendingZ = Flag(endBending(1));
    // Must follow the single flags it combines; bending about y is paired with shear along z, as
    // these act in the same plane.
    a.BendingOrShearY = Flag(a.BendingY || a.ShearZ);
    a.BendingOrShearZ = Flag(a.BendingZ || a.ShearY);
    // Covers all points even if the flags above were set for one point only.
    MarkLoadedPoints(header, *geometry, *member, a);
}

float LargestCompression(const NLIB_Context* /*context*/, const int16_t /*header*/[kHeaderCount],
                         const NLIB_Geometry* geometry, const NLIB_MemberData* member,
                         const NLIB_ForceActivity* activity)
{
    if (!geometry || !member || !activity) return 0.0f;
    const int points = std::min<int>(PointsWithForces(*geometry, *member), CountPointFlagArray(activity->PointLoaded));
    float largest = 0.0f;
    for (int i = 0; i < points; ++i) {
        // Starting from 0 keeps tension out: loaded points with Fx of -200 and 300 give -200, and
        // a member with tension only gives 0.
        if (activity->PointLoaded[i].Loaded) largest = std::min(largest, member->Forces[i].Fx);
    }
    return largest;
}

}  // namespace nenlib

/*
 * Adds separately held end moments to the member's end forces and bracing-point moments, and takes
 * them out again. Both directions share one path and differ only in factor and sign. The values
 * are changed in place without a saved copy, so each apply needs one revert, with the same header,
 * flags and end moments and with the adjusted values untouched in between.
 */
#include "modules/steelnl/checklib/end_moment_adjustment.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_numeric.h"

namespace nenlib {
namespace {

constexpr float kSmallestEndForceMoment = 0.001f;
constexpr int kBracingMoments[2][2] = {{kWorkBracingMomentFirst1, kWorkBracingMomentLast1},
                                       {kWorkBracingMomentFirst2, kWorkBracingMomentLast2}};

enum class Direction { Apply, Revert };

// The force record of end number i: end A's own point for the first end, the other end's point
// for the rest.
NLIB_PointForces* EndRecord(const int16_t header[kHeaderCount], NLIB_MemberData& member, int end)
{
    const int point = end == header[kEndPointA] ? header[kEndPointA] : header[kOtherEndPoint];
    return point >= 1 && point <= CountForceArray(member.Forces) ? &member.Forces[point - 1] : nullptr;
}

// Applying M = 100 with an end moment of 20 gives a factor of 1.2 and M = 120. Reverting starts
// from 120: the share is 20/120, 1 / (1 - 1/6) is again 1.2, and 120 / 1.2 returns 100. Signs play
// no part, so the magnitude grows even when the two moments oppose each other.
float EndFactor(float endMoment, float moment, Direction direction)
{
    const float share = std::fabs(endMoment / moment);
    const float factor = direction == Direction::Apply ? share + 1.0f : 1.0f / (1.0f - share);
    // A share of 1 on reverting would divide by zero and a larger one would turn the factor
    // negative; both end as 1, which leaves the value as it is.
    return std::isfinite(factor) ? std::max(factor, 1.0f) : 1.0f;
}

void ScaleEndForces(const int16_t header[kHeaderCount], const NLIB_Geometry& geometry, NLIB_MemberData& member,
                    Direction direction)
{
    for (int k = 0; k < 2; ++k) {
        // The range is cut to ends 1 and 2 because EndMoment is indexed with end - 1.
        for (int end = std::max<int>(header[kEndPointA], 1); end <= std::min<int>(header[kEndPointB], 2); ++end) {
            NLIB_PointForces* r = EndRecord(header, member, end);
            if (!r) continue;
            // Bending about y goes with shear along z and bending about z with shear along y; the
            // pair shares one factor.
            float& moment = k == 0 ? r->My : r->Mz;
            float& shear = k == 0 ? r->Fz : r->Fy;
            // The limit keeps the share from dividing by a moment near zero. Applying never lowers
            // |M|, so the revert makes the same choice for the same end.
            if (geometry.Flags[kFlagScaleEndForces] != 1 || std::fabs(moment) <= kSmallestEndForceMoment) continue;
            const float f = EndFactor(member.EndMoment[end - 1][k], moment, direction);
            moment = direction == Direction::Apply ? moment * f : moment / f;
            shear = direction == Direction::Apply ? shear * f : shear / f;
        }
    }
}

void ShiftBracingMoments(NLIB_MemberData& member, Direction direction)
{
    const float sign = direction == Direction::Apply ? 1.0f : -1.0f;
    for (int side = 0; side < 2; ++side) {
        if (member.LtbIntervals[side] <= 0) continue;
        for (int end = 0; end < 2; ++end) {
            float& value = member.Work[kBracingMoments[side][end]];
            // Following the value's own sign makes the step reversible: -50 with an end moment of
            // 20 becomes -70 and then -50 again.
            value += sign * SignOf(value) * std::fabs(member.EndMoment[end][0]);
        }
    }
}

void Adjust(const int16_t header[kHeaderCount], const NLIB_Geometry* geometry, NLIB_MemberData* member,
            Direction direction)
{
    if (!header || !geometry || !member) return;
    ScaleEndForces(header, *geometry, *member, direction);
    // Runs whatever the scaling flag says, since that flag governs the end forces only.
    ShiftBracingMoments(*member, direction);
}

}  // namespace

void ApplyEndMomentAdjustment(const NLIB_Context* /*context*/, const int16_t header[kHeaderCount],
                              const NLIB_Geometry* geometry, NLIB_MemberData* member)
{
    Adjust(header, geometry, member, Direction::Apply);
}

void RevertEndMomentAdjustment(const NLIB_Context* /*context*/, const int16_t header[kHeaderCount],
                               const NLIB_Geometry* geometry, NLIB_MemberData* member)
{
    Adjust(header, geometry, member, Direction::Revert);
}

}  // namespace nenlib

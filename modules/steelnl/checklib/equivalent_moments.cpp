// The equivalent uniform moments of the buckling interaction (NEN 6771).
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"

namespace nenlib {
namespace {

constexpr int16_t kSwayMomentShape = 2;
constexpr int16_t kMessageMomentAtPoint = 42;
constexpr float kMessageTolerance = 0.01f;
constexpr float kSmallestMoment = 0.01f;
constexpr float kLengthDeviation = 0.02f;  // of the buckling length from the system length

// Looks through the lines written so far, so the answer depends on which checks ran before.
bool HasMessage(const NLIB_Model& model, int16_t message)
{
    for (int16_t i = 0; model.CheckLines && i < model.CheckLineCount; ++i) {
        const NLIB_CheckLine& line = model.CheckLines[i];
        // The message number is stored as a float in Value, hence the comparison with a tolerance.
        if (line.Status == kStatusMessage && std::fabs(line.Value - message) <= kMessageTolerance) return true;
    }
    return false;
}

// The moment of one axis (0 = My, 1 = Mz) in a force record.
float MomentOf(const NLIB_PointForces& f, int axis) { return axis == 0 ? f.My : f.Mz; }

// 0.6 when the buckling length differs from the system length by 2 % or more, else 0.4.
float EndMomentShare(float bucklingLength, float length)
{
    // A system length of zero, or one that is not a number, cannot be divided by and takes the
    // higher share.
    if (!(std::fabs(length) > 1e-12f)) return 0.6f;
    // For a length of 5000, a buckling length of 5200 deviates 4 % and gives 0.6; 5050 deviates 1
    // % and gives 0.4.
    return std::fabs(bucklingLength - length) / std::fabs(length) >= kLengthDeviation ? 0.6f : 0.4f;
}

}  // namespace

void EquivalentMoments(const NLIB_Context* context, NLIB_Model* model)
{
    // Leaves the earlier results in place when the context is not a NEN variant.
    if (!IsNenVariant(context) || !model) return;
    const NLIB_Model& m = *model;
    float mid[2] = {HeaderForces(m, kSpanPointY).My, HeaderForces(m, kSpanPointZ).Mz};
    if (HasMessage(m, kMessageMomentAtPoint)) {
        const float atPoint[2] = {HeaderForces(m, kCalcPoint).My, HeaderForces(m, kCalcPointY).Mz};
        for (int axis = 0; axis < 2; ++axis) {
            // The calculation point replaces the span moment only when larger in magnitude, and it
            // keeps its sign, which the sway formula below needs.
            if (std::fabs(atPoint[axis]) > std::fabs(mid[axis]) && std::fabs(atPoint[axis]) > kSmallestMoment)
                mid[axis] = atPoint[axis];
        }
    }
    const float bucklingLength[2] = {m.Member.BucklingLengthY, m.Member.BucklingLengthZ};
    const float length[2] = {m.Member.Length, m.Member.Length2};
    for (int axis = 0; axis < 2; ++axis) {
        const float atA = MomentOf(HeaderForces(m, kEndPointA), axis);
        const float atOther = MomentOf(HeaderForces(m, kOtherEndPoint), axis);
        // Compared by magnitude with the signs kept; on a tie end A's moment counts as the large
        // one.
        const bool otherLarger = std::fabs(atOther) > std::fabs(atA);
        const float large = otherLarger ? atOther : atA;
        const float small = otherLarger ? atA : atOther;
        float equivalent = 0.0f;
        if (m.Geometry.Flags[kFlagMomentShapeY + axis] == kSwayMomentShape) {
            const float f = EndMomentShare(bucklingLength[axis], length[axis]);
            // With mid = 20, large = 100, small = -50 and f = 0.6 this compares |20 + 15| = 35
            // with 60 and takes 60.
            equivalent = std::max(std::fabs(mid[axis] + 0.1f * (large - small)), f * std::fabs(large));
        } else {
            // A span moment of 70 with a largest end moment of 100 gives 85; the smaller end
            // moment has no influence here.
            equivalent = std::max(std::fabs(mid[axis]), 0.85f * std::fabs(large));
        }
        model->Results.EquivalentMoment[axis] = equivalent;
    }
}

}  // namespace nenlib

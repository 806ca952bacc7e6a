#include "modules/woodpol/calc/pn_lateral_buckling.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/stability_factors.h"
#include "modules/woodpol/calc/pn_shapes.h"

namespace woodpol {

namespace {

using modulecore::IsPositiveQuantity;

constexpr double kPi = 3.141592653589793;
constexpr double kTorsionShapeFactor = 0.63;
constexpr double kTorsionThird = 0.333;  // as the code writes it: a shade below 1/3, on the safe side
constexpr double kCompressedEdgeLoad = 2.0;   // times h added to the length
constexpr double kTensionedEdgeLoad = 0.5;    // times h taken off
// A length factor of an edge below this is none: type 4 leaves an edge out.
constexpr double kSmallestEdgeFactor = 1e-6;

enum class LengthSource : unsigned char { kMemberLength, kEdgeCoefficient, kReferenceLength, kNone };

struct LateralLength {
    double factor;
    LengthSource source;
};

// l_d before the load-level term, by the edge's lateral-buckling type 0 to 5.
constexpr std::array<LateralLength, 6> kLateralLengths = {{
    {1.0, LengthSource::kMemberLength},
    {0.85, LengthSource::kMemberLength},
    {0.6, LengthSource::kMemberLength},
    {1.0, LengthSource::kEdgeCoefficient},
    {0.0, LengthSource::kNone},
    {1.0, LengthSource::kReferenceLength},
}};

struct Edge {
    short type;
    double coefficient;    // UppFlangeCoef or LowFlangeCoef
    double reference;      // value 31 or 32
    double referenceCoef;  // value 35 or 36
    PnFault noFactor;      // the edge's faults: a factor of nothing, a reference length of nothing
    PnFault noLength;
};

std::optional<Edge> CompressedEdge(const PnLateralInput& in)
{
    if (in.SigmaMy1 > timbercommon::kZeroTolerance && in.UppFlange != kPnLateralNone)
        return Edge{in.UppFlange,       in.UppFlangeCoef,          in.RefLengthUpper,
                    in.CoefUpper,       PnFault::kUpperEdgeFactor, PnFault::kUpperEdgeLength};
    if (in.SigmaMy1 < -timbercommon::kZeroTolerance && in.LowFlange != kPnLateralNone)
        return Edge{in.LowFlange,       in.LowFlangeCoef,          in.RefLengthLower,
                    in.CoefLower,       PnFault::kLowerEdgeFactor, PnFault::kLowerEdgeLength};
    return std::nullopt;
}

bool IsEdgeFactor(double factor) { return std::fabs(factor) >= kSmallestEdgeFactor; }

PnLateralBuckling NoLateralBuckling(LONG flags, PnFault fault = PnFault::kNone)
{
    PnLateralBuckling out;
    out.Flags = kFlagNoLateralBuckling | flags;
    out.Fault = fault;
    return out;
}

// |l_d| of the edge's type, then 2 h more with the load on the compressed edge, 0.5 h less on the
// tensioned edge.
PnFault LateralLengthOf(const Edge& edge, const PnLateralInput& in, double& length)
{
    // An edge free to buckle whose factor or reference length is nothing would drop the check.
    const LateralLength& row = kLateralLengths[static_cast<size_t>(edge.type)];
    if (row.source == LengthSource::kReferenceLength) {
        if (!IsEdgeFactor(edge.referenceCoef)) return edge.noFactor;
        if (!(std::fabs(edge.reference) > timbercommon::kZeroTolerance)) return edge.noLength;
        length = std::fabs(edge.referenceCoef * edge.reference);
    } else {
        if (!IsPositiveQuantity(in.MemberLength)) return PnFault::kMemberLength;
        const double factor = row.source == LengthSource::kEdgeCoefficient ? edge.coefficient : row.factor;
        if (!IsEdgeFactor(factor)) return edge.noFactor;
        length = std::fabs(factor * in.MemberLength);
    }
    switch (in.LoadLevel) {
    case kPnLoadOnCompressedEdge: length += kCompressedEdgeLoad * in.h; break;
    case kPnLoadAtCentroid: break;
    case kPnLoadOnTensionedEdge: length -= kTensionedEdgeLoad * in.h; break;
    default: return PnFault::kLoadLevel;
    }
    return PnFault::kNone;
}

// Rectangular shapes: sqrt( sqrt(E0,mean / G) l_d h fm,y,d / (pi b^2 E) ).
std::optional<double> RectangleSlenderness(const PnLateralInput& in, double length)
{
    if (!IsPositiveQuantity(in.E0mean) || !IsPositiveQuantity(in.G) || !IsPositiveQuantity(in.E) ||
        !IsPositiveQuantity(in.FmYD))
        return std::nullopt;
    return std::sqrt(std::sqrt(in.E0mean / in.G) * length * in.h * in.FmYD / (kPi * in.b * in.b * in.E));
}

// Shapes 45 and 55: Mcrit = (pi / l_d) sqrt(E G Iz It / (1 - Iz / Iy)), sigma_m,crit = Mcrit / Wy,
// lambda_rel,m = sqrt(fm,k / sigma_m,crit).
PnFault CriticalMomentSlenderness(const PnLateralInput& in, double length, PnLateralBuckling& out)
{
    const double it = TorsionConstant(in.Shape, in.b, in.h, in.ItHost);
    if (!IsPositiveQuantity(it) || !IsPositiveQuantity(in.Wy)) return PnFault::kSectionValue;
    if (!IsPositiveQuantity(in.E) || !IsPositiveQuantity(in.G) || !IsPositiveQuantity(in.fmk))
        return PnFault::kMaterialValue;
    out.McritLT = kPi / length * std::sqrt(in.E * in.G * in.Iz * it / (1.0 - in.Iz / in.Iy));
    out.SigmaMcrit = out.McritLT / in.Wy;
    out.LambdaRelM = std::sqrt(in.fmk / out.SigmaMcrit);
    return PnFault::kNone;
}

}  // namespace

double TorsionConstant(LONG shape, double b, double h, double itHost)
{
    if (!pn_shapes::IsRectangular(shape) && shape != pn_shapes::kTwoPiece) return itHost;
    if (!IsPositiveQuantity(h)) return 0.0;
    const double piece = (1.0 - kTorsionShapeFactor * b / h) * kTorsionThird * b * b * b * h;
    return shape == pn_shapes::kTwoPiece ? 2.0 * piece : piece;
}

PnLateralBuckling CheckLateralBuckling(const PnLateralInput& in)
{
    if (in.Shape == pn_shapes::kRound) return NoLateralBuckling(kFlagLateralShape56);
    if (!pn_shapes::IsRectangular(in.Shape) && in.Shape != pn_shapes::kTwoPiece && in.Shape != pn_shapes::kGeneral)
        return NoLateralBuckling(0, PnFault::kUnsupportedShape);
    const std::optional<Edge> edge = CompressedEdge(in);
    if (!edge) return NoLateralBuckling(0);
    // A stored type outside the codes does not drop the check silently.
    if (edge->type < 0 || edge->type >= static_cast<short>(kLateralLengths.size()))
        return NoLateralBuckling(0, PnFault::kLateralType);
    if (!IsPositiveQuantity(in.b) || !IsPositiveQuantity(in.h) || !IsPositiveQuantity(in.Iy) ||
        !IsPositiveQuantity(in.Iz))
        return NoLateralBuckling(0, PnFault::kSectionValue);
    PnLateralBuckling out;
    if (const PnFault fault = LateralLengthOf(*edge, in, out.LengthLT); fault != PnFault::kNone)
        return NoLateralBuckling(0, fault);
    if (in.Iz / in.Iy >= 1.0) {
        out.Flags |= kFlagNoLateralBuckling | kFlagLateralIzAboveIy;
        return out;
    }
    // Braced so closely (or loaded so low) that no length is left to buckle over.
    if (!(out.LengthLT > timbercommon::kZeroTolerance)) {
        out.Flags |= kFlagNoLateralBuckling;
        return out;
    }
    if (pn_shapes::IsRectangular(in.Shape)) {
        const std::optional<double> lambda = RectangleSlenderness(in, out.LengthLT);
        if (!lambda) return NoLateralBuckling(0, PnFault::kMaterialValue);
        out.LambdaRelM = *lambda;
    } else if (const PnFault fault = CriticalMomentSlenderness(in, out.LengthLT, out); fault != PnFault::kNone) {
        return NoLateralBuckling(0, fault);
    }
    out.Kcrit = timbercommon::KcritOf(out.LambdaRelM);
    return out;
}

}  // namespace woodpol

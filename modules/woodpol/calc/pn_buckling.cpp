#include "modules/woodpol/calc/pn_buckling.h"

#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/built_up_eta.h"
#include "common/timbercommon/connector_bay.h"
#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/stability_factors.h"
#include "modules/woodpol/calc/pn_shapes.h"
#include "modules/woodpol/calc/pn_strength_factors.h"

namespace woodpol {

namespace {

using modulecore::IsPositiveQuantity;

constexpr short kBracesYRelative = 0x1;
constexpr short kBracesZRelative = 0x2;
constexpr double kSqrt12 = 3.4641016151377544;
constexpr double kPiSquared = 9.869604401089358;
constexpr double kBetaCSolid = 0.2;
constexpr double kBetaCOther = 0.1;
constexpr double kKcSlendernessStart = 0.5;

// |coefficient length| over the radius of gyration; 0 without a second moment or an area.
double AxisSlenderness(double coefficient, double length, double I, double A)
{
    if (!IsPositiveQuantity(I) || !IsPositiveQuantity(A)) return 0.0;
    return std::fabs(coefficient * length) / std::sqrt(I / A);
}

// One piece between two connectors: sqrt(12) l1 / width.
double PieceSlenderness(double spacing, double width) { return kSqrt12 * spacing / width; }

// A connector spacing is a length of the member: none beyond the physical range.
bool IsSpacing(double spacing) { return spacing <= modulecore::kMaxPhysicalMagnitude; }

// About y the more slender piece between two connectors governs.
void BuiltUpAboutY(const PnSlendernessInput& in, const PnConnectors& c, PnSlenderness& out)
{
    if (!IsPositiveQuantity(in.h)) {
        out.Fault = PnFault::kSectionValue;
        return;
    }
    const double spacing = std::fabs(ConnectorSpacingY(c, true));
    if (!IsSpacing(spacing)) {
        out.Fault = PnFault::kLength;
        return;
    }
    const double lambda1 = PieceSlenderness(spacing, in.h);
    if (out.LambdaY < lambda1) {
        out.ConnectorSpacingY = spacing;
        out.LambdaY = lambda1;
    }
}

// About z the effective slenderness sqrt(eta lambda1^2 + lambda_z^2) over the piece width (in the
// fire situation, the narrower residual piece).
void BuiltUpAboutZ(const PnSlendernessInput& in, const PnConnectors& c, PnSlenderness& out)
{
    const double b1 = in.FireCase ? std::min(in.ResPiece1Member, in.ResPiece2Member) : in.b;
    if (!IsPositiveQuantity(b1)) {
        out.Fault = PnFault::kSectionValue;
        return;
    }
    const int d = LoadDurationClass(in.LoadDuration);
    if (d == 0) out.Flags |= kFlagNoDurationClass;
    const double eta = BuiltUpEtaZ(in.LEffectZ, in.FourrTypeZ, d);
    const double spacing = std::fabs(ConnectorSpacingZ(c, true));
    if (!IsSpacing(spacing)) {
        out.Fault = PnFault::kLength;
        return;
    }
    const double lambda1 = PieceSlenderness(spacing, b1);
    const double lambdaEf = std::sqrt(eta * lambda1 * lambda1 + out.LambdaZ * out.LambdaZ);
    if (out.LambdaZ < lambdaEf) {
        out.ConnectorSpacingZ = spacing;
        out.LambdaZ = lambdaEf;
    }
}

// sigma_crit = pi^2 E / lambda^2 and lambda_rel = sqrt(fc,0,k / sigma_crit); a slenderness of 0
// keeps sigma_crit at its reset value and gives lambda_rel 0.
void RelativeSlenderness(double lambda, double E, double fc0k, double& sigmaCrit, double& lambdaRel)
{
    if (!(lambda > timbercommon::kZeroTolerance)) {
        lambdaRel = 0.0;
        return;
    }
    sigmaCrit = kPiSquared * E / (lambda * lambda);
    lambdaRel = std::sqrt(fc0k / sigmaCrit);
}

}  // namespace

double SegmentLength(const std::vector<double>& positions, double m, bool builtUp, bool relative,
                     const PnConnectors& c)
{
    return timbercommon::ConnectorBay(positions, m, builtUp, relative, c.MemberLength, c.Position);
}

double ConnectorSpacingY(const PnConnectors& c, bool composeY)
{
    return SegmentLength(c.IntBracesY, c.SystemLengthY, composeY, (c.IntBracesFlags & kBracesYRelative) != 0, c);
}

double ConnectorSpacingZ(const PnConnectors& c, bool composeZ)
{
    return SegmentLength(c.IntBracesZ, c.SystemLengthZ, composeZ, (c.IntBracesFlags & kBracesZRelative) != 0, c);
}

// Connectors of kind 1 are tested first: with both marks their row applies. Duration classes 0
// to 2 take the long-term column, as woodeu does: the code's table heads its columns
// permanent/long-term and medium/short-term, not "undefined" and "defined".
double BuiltUpEtaZ(short lEffectZ, bool packed, int loadDurationClass)
{
    const auto connection = packed ? timbercommon::kConnectionGussets : timbercommon::kConnectionPacks;
    const auto fastener = lEffectZ == 1   ? timbercommon::kFastenerNailed
                          : lEffectZ == 2 ? timbercommon::kFastenerBolted
                                          : timbercommon::kFastenerGlued;
    return timbercommon::BuiltUpEta(connection, fastener, loadDurationClass);
}

PnSlenderness Slenderness(const PnSlendernessInput& in, const PnConnectors& c)
{
    PnSlenderness out;
    out.LambdaY = AxisSlenderness(in.CoefY, in.LengthY, in.Iy, in.A);
    out.LambdaZ = AxisSlenderness(in.CoefZ, in.LengthZ, in.Iz, in.A);
    if (!in.ComposeY && !in.ComposeZ) return out;
    if (in.Shape != pn_shapes::kTwoPiece) {
        out.Flags |= kFlagBuiltUpNotShape45;
        return out;
    }
    if (in.ComposeY) BuiltUpAboutY(in, c, out);
    if (in.ComposeZ && out.Fault == PnFault::kNone) BuiltUpAboutZ(in, c, out);
    return out;
}

PnBuckling CheckBuckling(const PnBucklingInput& in)
{
    PnBuckling out;
    if (!IsPositiveQuantity(in.E) || !IsPositiveQuantity(in.fc0k)) {
        out.Fault = PnFault::kMaterialValue;
        return out;
    }
    RelativeSlenderness(in.LambdaY, in.E, in.fc0k, out.SigmaCritY, out.LambdaRelY);
    RelativeSlenderness(in.LambdaZ, in.E, in.fc0k, out.SigmaCritZ, out.LambdaRelZ);
    out.BetaC = in.TimberKind == kPnSolidTimber ? kBetaCSolid : kBetaCOther;
    const timbercommon::ColumnBuckling y =
        timbercommon::ColumnBucklingFactor(out.LambdaRelY, out.BetaC, kKcSlendernessStart, in.BucklingY == 1);
    const timbercommon::ColumnBuckling z =
        timbercommon::ColumnBucklingFactor(out.LambdaRelZ, out.BetaC, kKcSlendernessStart, in.BucklingZ == 1);
    out.KY = y.k;
    out.KcY = y.kc;
    out.KZ = z.k;
    out.KcZ = z.kc;
    out.Kc = std::min(out.KcY, out.KcZ);
    return out;
}

}  // namespace woodpol

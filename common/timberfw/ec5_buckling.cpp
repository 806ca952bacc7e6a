// Slenderness, built-up columns, buckling factors kc and the stability combinations.
#include <algorithm>
#include <cmath>

#include "common/timbercommon/built_up_eta.h"
#include "common/timbercommon/connector_bay.h"
#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/stability_factors.h"
#include "common/timberfw/ec5_buckling_left_out.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_input_limits.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "common/timberfw/ec5_stability_table.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

using timbercommon::ColumnBuckling;
using timbercommon::ColumnBucklingFactor;
using timbercommon::kZeroTolerance;

namespace {

constexpr SHORT kComposeY = 0x8;  // FireBits
constexpr SHORT kComposeZ = 0x10;
constexpr SHORT kBracesYRelative = 0x1;  // IntBracesBits
constexpr SHORT kBracesZRelative = 0x2;
constexpr SHORT kGussetsZ = 0x2;  // FourrTypeBits
constexpr SHORT kNailedZ = 0x2;   // LEffectBits
constexpr SHORT kBoltedZ = 0x8;
constexpr double kSqrt12 = 3.4641016151377544;
constexpr double kPiSquared = 9.869604401089358;
constexpr double kBetaCSolid = 0.2;
constexpr double kBetaCOther = 0.1;

// |mu L| over the radius of gyration; 0 without a second moment or an area.
double Slenderness(double effectiveLength, double I, double A)
{
    if (I <= kZeroTolerance || A <= kZeroTolerance) return 0.0;
    return std::fabs(effectiveLength) / std::sqrt(I / A);
}

// One part of a built-up column between two connections: sqrt(12) l1 / h1, over a part width
// above 1e-12 (the caller stops the run on any other).
double SinglePartSlenderness(double bay, double partWidth) { return kSqrt12 * std::fabs(bay) / partWidth; }

// A built-up axis the check uses (compression, buckling about it) needs its part dimension: one
// not above 1e-12, negative or no number stops the run naming it, never drops lambda1.
bool PartMissing(EC5_CalcEngine& engine, double partDimension, SHORT axisActive, EC5_StopReason reason)
{
    if (IsPositiveQuantity(partDimension)) return false;
    EC5_CalcRecord& r = engine.GetResultsRecord();
    const bool used = engine.PointForces().N > kZeroTolerance && axisActive != 0;
    if (used && !RunStopped(r.CheckFlags)) StopFor(r, kFlagDesignDataInvalid, reason);
    return true;
}

timbercommon::BuiltUpFastener FastenerZ(SHORT bits)
{
    if (bits & kNailedZ) return timbercommon::kFastenerNailed;
    if (bits & kBoltedZ) return timbercommon::kFastenerBolted;
    return timbercommon::kFastenerGlued;
}

// One part between two connections governs about y when it is the more slender.
void BuiltUpAboutY(EC5_CalcEngine& engine, double& lambdaY)
{
    const double partDepth = engine.Section().hEnd;
    if (PartMissing(engine, partDepth, engine.GetResultsRecord().BuckYActive, EC5_StopReason::kBuiltUpPieceDepth))
        return;
    const double l1 = engine.IntBraceBayY();
    const double lambda1 = SinglePartSlenderness(l1, partDepth);
    if (lambdaY < lambda1) {
        lambdaY = lambda1;
        engine.GetResultsRecord().BuckLay = l1;
    }
}

// About z the effective slenderness sqrt(eta lambda1^2 + lambda_z^2), over the part width (in
// fire, the narrower residual part).
void BuiltUpAboutZ(EC5_CalcEngine& engine, double& lambdaZ)
{
    EC5_CalcRecord& r = engine.GetResultsRecord();
    const MEMB_Definition& d = *engine.Definition();
    const double partWidth = r.IsFire ? std::min(r.FirePartB2a, r.FirePartB2b) : engine.Section().bEnd;
    if (PartMissing(engine, partWidth, r.BuckZActive, EC5_StopReason::kBuiltUpPieceWidth)) return;
    const auto connection = (d.FourrTypeBits & kGussetsZ) ? timbercommon::kConnectionGussets
                                                          : timbercommon::kConnectionPacks;
    const LONG duration = engine.GetForcesInfo(EC5_HostData::kInfoLoadDuration);
    const double eta = timbercommon::BuiltUpEta(connection, FastenerZ(d.LEffectBits), duration);
    const double l1 = engine.IntBraceBayZ();
    const double lambda1 = SinglePartSlenderness(l1, partWidth);
    const double lambdaEf = std::sqrt(eta * lambda1 * lambda1 + lambdaZ * lambdaZ);
    if (lambdaZ < lambdaEf) {
        lambdaZ = lambdaEf;
        r.BuckLaz = l1;
    }
}

// The bending term about the axis that does not buckle carries km.
double StabilityCandidate(const EC5_StabilityCandidate& c, const std::array<double, 2>& y,
                          const std::array<double, 2>& z, const std::array<double, 2>& axial, double km)
{
    const double yTerm = c.y == kNoFibre ? 0.0 : y[c.y] * (c.axis == kBucklingZ ? km : 1.0);
    const double zTerm = c.z == kNoFibre ? 0.0 : z[c.z] * (c.axis == kBucklingY ? km : 1.0);
    return std::fabs(yTerm + zTerm + axial[c.axis]);
}

}  // namespace

void EC5_CalcEngine::ComputeSlenderness(double Ly, double Lz, double muY, double muZ, double& lambdaY, double& lambdaZ)
{
    const EC5_SectionBlock& s = section_;
    lambdaY = Slenderness(muY * Ly, s.IyEnd, s.AEnd);
    lambdaZ = Slenderness(muZ * Lz, s.IzEnd, s.AEnd);
    const bool composeY = (definition_->FireBits & kComposeY) != 0;
    const bool composeZ = (definition_->FireBits & kComposeZ) != 0;
    if ((composeY || composeZ) && GetSectionKind() != kTwoPartSectionKind) {
        record_.CheckFlags |= kFlagBuiltUpNotTwoPart;
    } else {
        if (composeY) BuiltUpAboutY(*this, lambdaY);
        if (composeZ) BuiltUpAboutZ(*this, lambdaZ);
    }
    record_.LambdaY = lambdaY;
    record_.LambdaZ = lambdaZ;
}

double EC5_CalcEngine::IntBraceBayY()
{
    const MEMB_Definition& d = *definition_;
    return IntBraceBay(d.CodeData.IntBracesY, d.LengthFactor[0], (d.FireBits & kComposeY) != 0,
                       (d.CodeData.IntBracesBits & kBracesYRelative) != 0);
}

double EC5_CalcEngine::IntBraceBayZ()
{
    const MEMB_Definition& d = *definition_;
    return IntBraceBay(d.CodeData.IntBracesZ, d.LengthFactor[1], (d.FireBits & kComposeZ) != 0,
                       (d.CodeData.IntBracesBits & kBracesZRelative) != 0);
}

// The bay of the connections that holds the point; a bay ends at the first connection at or
// after the point, and starts at the connection stored before it.
double EC5_CalcEngine::IntBraceBay(const std::vector<double>& positions, double length, bool enabled, bool relative)
{
    return timbercommon::ConnectorBay(positions, length, enabled, relative, definition_->MemberLength,
                                      GetPointPosition());
}

void EC5_CalcEngine::ComputeBucklingFactors()
{
    EC5_CalcRecord& r = record_;
    r.BetaC = materialKind_ == kSolidTimber ? kBetaCSolid : kBetaCOther;
    const auto relative = [this](double lambda, double& sigCr, double& lamRel) {
        // A slenderness of zero keeps sigma_cr at its reset value: lambda_rel 0, no division.
        if (lambda <= kZeroTolerance) {
            lamRel = 0.0;
            return;
        }
        sigCr = kPiSquared * section_.E005d / (lambda * lambda);
        lamRel = std::sqrt(std::max(0.0, Ratio(material_.fc0k, sigCr)));
    };
    relative(r.LambdaY, r.SigCrY, r.LamRelY);
    relative(r.LambdaZ, r.SigCrZ, r.LamRelZ);
    const ColumnBuckling y = ColumnBucklingFactor(r.LamRelY, r.BetaC, profile_->kcSlendernessStart, r.BuckYActive != 0);
    const ColumnBuckling z = ColumnBucklingFactor(r.LamRelZ, r.BetaC, profile_->kcSlendernessStart, r.BuckZActive != 0);
    r.Ky = y.k;
    r.Kcy = y.kc;
    r.Kz = z.k;
    r.Kcz = z.kc;
    r.Kc = std::min(r.Kcy, r.Kcz);
}

void EC5_CalcEngine::CheckStabilityY() { CheckStability(kStabilityCandidatesY, kStressY); }
void EC5_CalcEngine::CheckStabilityZ() { CheckStability(kStabilityCandidatesZ, kStressZ); }
void EC5_CalcEngine::CheckStabilityBiaxial() { CheckStability(kStabilityCandidatesBiaxial, kStressY | kStressZ); }

// Made in compression, with buckling about an axis and a relative slenderness above the
// profile's threshold.
void EC5_CalcEngine::CheckStability(const EC5_StabilityCandidates& table, int stressBits)
{
    const EC5_CalcRecord& r = record_;
    // One tolerance for the sign of N: compression is N above 1e-12.
    if (!timbercommon::MatchSign(point_.N, timbercommon::kPatternPositive)) return;
    if (r.BuckYActive == 0 && r.BuckZActive == 0) return;
    const double threshold = profile_->interactionSlenderness;
    if (r.LamRelY <= threshold && r.LamRelZ <= threshold) return;
    const std::array<double, 2> y = {Ratio(r.SigMyd1, r.FmYd), Ratio(r.SigMyd2, r.FmYd)};
    const std::array<double, 2> z = {Ratio(r.SigMzd1, r.FmZd), Ratio(r.SigMzd2, r.FmZd)};
    const std::array<double, 2> axial = {Ratio(r.SigN0d, r.Kcy * r.Fc0d), Ratio(r.SigN0d, r.Kcz * r.Fc0d)};
    for (size_t i = 0; i < table.size(); ++i) candidates_[i] = StabilityCandidate(table[i], y, z, axial, km_);
    StoreMaxRatio(8, stressBits, kStabilityCandidates);
}

double TimberBucklingFactor(double hostCoefficient, double definitionCoefficient)
{
    return std::fabs(hostCoefficient < 0.0 ? definitionCoefficient : hostCoefficient);
}

AxisLeftOut BucklingAxisLeftOut(double mu, SHORT supportType)
{
    if (supportType == kNoBucklingType) return AxisLeftOut::NoBucklingType;
    return mu == 0.0 ? AxisLeftOut::FactorZero : AxisLeftOut::No;
}

}  // namespace timberfw

#include "modules/woodfr/calc/fr_lateral_buckling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_input_limits.h"
#include "common/timberfw/ec5_lateral_length_table.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "hostapi/memb_definition.h"

namespace woodfr {
namespace {

using timbercommon::kZeroTolerance;
using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;

constexpr LONG kFrRectangleKind = 43;
constexpr double kFrTorsionShape = 0.63;
constexpr double kFrG005Lvl = 4.0e8;  // Pa, whatever G_mean is
constexpr double kFrLoadOnCompressedEdge = 2.0;   // l_ef + 2 h
constexpr double kFrLoadOnStretchedEdge = -0.5;   // l_ef - 0.5 h
constexpr SHORT kFrLoadLevelUpper = 0;
constexpr SHORT kFrLoadLevelLower = 2;
constexpr SHORT kFrLastRestraint = 5;

// Multiples of L by restraint 0 to 5 of the compressed edge (woodeu's table of types).
constexpr double RestraintMultiple(const FrLateralLength& in)
{
    const timberfw::EC5_LateralLength& row = timberfw::kLateralLengths[static_cast<std::size_t>(in.restraint)];
    if (row.source == timberfw::kLateralEdgeCoef) return in.coefficient;
    if (row.source == timberfw::kLateralHostSegment) return in.segment;
    return row.factor;
}

// By beam type (LaterBuck 0 simply supported, 2 cantilever) and load type 0 to 2.
struct FrLoadTypeRow {
    SHORT beamType;
    std::array<double, 3> byLoadType;
};
constexpr FrLoadTypeRow kFrLoadTypeRows[] = {
    {0, {1.0, 0.9, 0.8}},
    {2, {1.0, 0.5, 0.8}},
};

double RectangleTorsionConstant(double b, double h) { return h * b * b * b * (1.0 - kFrTorsionShape * b / h) / 3.0; }

struct FrCompressedEdge {
    SHORT restraint;
    double coefficient;
    bool upper;
};

std::optional<FrCompressedEdge> CompressedEdgeOf(const MEMB_Definition& d, double sigmaFibre1)
{
    if (sigmaFibre1 > kZeroTolerance && d.UppFlange != timberfw::kLateralTypeNone)
        return FrCompressedEdge{d.UppFlange, d.UppFlangeCoef, true};
    if (sigmaFibre1 < -kZeroTolerance && d.LowFlange != timberfw::kLateralTypeNone)
        return FrCompressedEdge{d.LowFlange, d.LowFlangeCoef, false};
    return std::nullopt;
}

// A restraint that takes the edge's coefficient asks for lateral buckling: a coefficient of 0 (or
// one left out) is no length, never an edge held along its length.
bool CoefficientMissing(const FrCompressedEdge& edge)
{
    const timberfw::EC5_LateralLength& row = timberfw::kLateralLengths[static_cast<std::size_t>(edge.restraint)];
    return row.source == timberfw::kLateralEdgeCoef && !timberfw::LateralCoefficientGiven(edge.coefficient);
}

// (end - start) mu of the host's lateral-buckling segment of the edge.
double HostSegment(EC5_CalcEngine& engine, bool upper)
{
    double start = 0.0, end = 0.0, mu = 0.0;
    if (upper) engine.GetForceSet3(start, end, mu);
    else engine.GetForceSet4(start, end, mu);
    return (end - start) * (mu < 0.0 ? 1.0 : mu);
}

void NoKcrit(EC5_CalcRecord& r, SHORT flags)
{
    r.KCrit = 1.0;
    r.CheckFlags |= flags;
}

}  // namespace

double FrLoadTypeFactor(SHORT beamType, SHORT loadType)
{
    if (loadType < 0 || loadType > 2) return 1.0;
    for (const FrLoadTypeRow& row : kFrLoadTypeRows)
        if (row.beamType == beamType) return row.byLoadType[static_cast<std::size_t>(loadType)];
    return 1.0;
}

// Lengths are magnitudes: a negative coefficient or segment gives the same length as a positive
// one. The load position then adds or takes off a share of the depth.
std::optional<double> FrEffectiveLength(const FrLateralLength& in)
{
    if (in.restraint < 0 || in.restraint > kFrLastRestraint) return std::nullopt;
    double lef = std::fabs(RestraintMultiple(in) * in.memberLength) * FrLoadTypeFactor(in.beamType, in.loadType);
    const bool onUpper = in.loadLevel == kFrLoadLevelUpper;
    const bool onLower = in.loadLevel == kFrLoadLevelLower;
    if (!onUpper && !onLower) return lef;
    const bool onCompressed = in.upperCompressed == onUpper;
    lef += (onCompressed ? kFrLoadOnCompressedEdge : kFrLoadOnStretchedEdge) * in.depth;
    return lef;
}

double FrTorsionConstant(LONG kind, double b, double h, double gap, bool twinSolid, double hostValue)
{
    if (kind != kFrRectangleKind && kind != timberfw::kTwoPartSectionKind) return hostValue;
    if (!(h > kZeroTolerance)) return 0.0;
    if (kind == kFrRectangleKind) return RectangleTorsionConstant(b, h);
    if (!twinSolid) return 2.0 * RectangleTorsionConstant(b, h);
    return RectangleTorsionConstant(2.0 * b + gap, h) - RectangleTorsionConstant(gap, h);
}

double FrCriticalMoment(double lef, double g005, double ed, double iz, double it)
{
    const double product = g005 * ed * iz * it;
    if (!(lef > kZeroTolerance) || !(product > 0.0)) return 0.0;
    return std::numbers::pi / lef * std::sqrt(product);
}

double FrKcritOf(double lambdaRelM)
{
    if (lambdaRelM <= 0.75) return 1.0;
    if (lambdaRelM <= 1.4) return 1.56 - 0.75 * lambdaRelM;
    return 1.0 / (lambdaRelM * lambdaRelM);
}

void FrComputeKcrit(EC5_CalcEngine& engine)
{
    const MEMB_Definition* d = engine.Definition();
    if (d == nullptr) return;
    EC5_CalcRecord& r = engine.GetResultsRecord();
    const timberfw::EC5_SectionBlock& s = engine.Section();
    const LONG kind = engine.GetSectionKind();
    if (timberfw::IsRoundSection(kind))
        return NoKcrit(r, timberfw::kFlagNoLateralBuckling | timberfw::kFlagLatBuckRound);
    const std::optional<FrCompressedEdge> edge = CompressedEdgeOf(*d, r.SigMyd1);
    if (!edge) return NoKcrit(r, timberfw::kFlagNoLateralBuckling);
    // A stored restraint outside the codes never drops the check silently: not checkable.
    if (edge->restraint < 0 || edge->restraint > kFrLastRestraint)
        return NoKcrit(r, timberfw::kFlagNoLateralBuckling | timberfw::kFlagDesignDataInvalid);
    if (CoefficientMissing(*edge)) {
        r.KCrit = 1.0;
        return timberfw::StopFor(r, timberfw::kFlagNoLateralBuckling | timberfw::kFlagDefinitionInvalid,
                                 edge->upper ? timberfw::EC5_StopReason::kUppFlangeCoef
                                             : timberfw::EC5_StopReason::kLowFlangeCoef);
    }
    // The effective length is relative to the member's: without one the check cannot be made.
    if (!timberfw::IsPositiveQuantity(d->MemberLength))
        return NoKcrit(r, timberfw::kFlagNoLateralBuckling | timberfw::kFlagDefinitionInvalid);
    const bool hostSegment = timberfw::kLateralLengths[static_cast<std::size_t>(edge->restraint)].source ==
                             timberfw::kLateralHostSegment;
    const FrLateralLength length{.memberLength = d->MemberLength,
                                 .restraint = edge->restraint,
                                 .coefficient = edge->coefficient,
                                 .segment = hostSegment ? HostSegment(engine, edge->upper) : 0.0,
                                 .beamType = d->LaterBuck,
                                 .loadType = d->LoadY,
                                 .loadLevel = d->AuxShortB,
                                 .upperCompressed = edge->upper,
                                 .depth = s.hEnd};
    r.LatLef = FrEffectiveLength(length).value_or(0.0);
    r.Itor = FrTorsionConstant(kind, s.bEnd, s.hEnd, s.c, d->CodeData.IsDrectSolid != 0, r.Itor);
    // A second moment or modulus that was made up (0 or beyond the physical range) says nothing of
    // whether the section tips: not checkable, never left out as a section that cannot tip.
    if (!timberfw::IsPositiveQuantity(s.IyEnd) || !timberfw::IsPositiveQuantity(s.IzEnd) ||
        !timberfw::IsPositiveQuantity(r.Wy))
        return NoKcrit(r, timberfw::kFlagNoLateralBuckling | timberfw::kFlagDesignDataInvalid);
    if (!(r.LatLef > kZeroTolerance)) return NoKcrit(r, timberfw::kFlagNoLateralBuckling);
    if (s.IzEnd / s.IyEnd >= 1.0)
        return NoKcrit(r, timberfw::kFlagNoLateralBuckling | timberfw::kFlagLatBuckIzNotBelowIy);
    const timberfw::EC5_MaterialBlock& m = engine.Material();
    const double g005 =
        engine.MaterialKind() == timberfw::kOtherMaterial ? kFrG005Lvl : engine.Ratio(s.Gd * m.E005, m.E0mean);
    // A torsion constant or stiffness not above 0 gives no Mcrit: fm,k over it stops the run.
    r.LatMcrit = FrCriticalMoment(r.LatLef, g005, s.E005d, s.IzEnd, r.Itor);
    r.LatSigMcrit = r.LatMcrit / r.Wy;
    r.LatLambdaRel = std::sqrt(std::max(0.0, engine.Ratio(m.fmk, r.LatSigMcrit)));
    r.KCrit = FrKcritOf(r.LatLambdaRel);
}

}  // namespace woodfr

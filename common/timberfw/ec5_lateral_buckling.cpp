// Lateral buckling of a beam bent about y: effective length, torsion constant and kcrit.
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/stability_factors.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_input_limits.h"
#include "common/timberfw/ec5_lateral_length_table.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

using timbercommon::kZeroTolerance;

namespace {

constexpr LONG kRectangleSection = 43;
constexpr double kPi = 3.141592653589793;
constexpr double kTorsionShapeFactor = 0.63;
constexpr double kG005OtherMaterial = 4.0e8;  // Pa

// The compressed edge: its lateral-buckling type, coefficient and the host's segment of it.
struct LateralEdge {
    SHORT type;
    double coefficient;
    HRESULT (EC5_HostData::*segment)(double& start, double& end, double& coefficient);
    EC5_StopReason noCoefficient;  // names the coefficient when it is no length factor
};

std::optional<LateralEdge> CompressedEdge(const MEMB_Definition& d, double sigmaFibre1)
{
    if (sigmaFibre1 > kZeroTolerance && d.UppFlange != kLateralTypeNone)
        return LateralEdge{d.UppFlange, d.UppFlangeCoef, &EC5_HostData::GetForceSet3, EC5_StopReason::kUppFlangeCoef};
    if (sigmaFibre1 < -kZeroTolerance && d.LowFlange != kLateralTypeNone)
        return LateralEdge{d.LowFlange, d.LowFlangeCoef, &EC5_HostData::GetForceSet4, EC5_StopReason::kLowFlangeCoef};
    return std::nullopt;
}

// h b^3 (1 - 0.63 b / h) / 3 of a rectangle b wide and h deep.
double RectangleTorsion(double b, double h) { return h * b * b * b * (1.0 - kTorsionShapeFactor * b / h) / 3.0; }

// Computed for rectangles and the two-part section (glued into one solid, the outer rectangle
// less the gap); the host's value for the others.
double TorsionConstant(LONG kind, const EC5_SectionBlock& s, bool solid, double hostValue)
{
    if (kind != kRectangleSection && kind != kTwoPartSectionKind) return hostValue;
    if (s.hEnd <= kZeroTolerance) return 0.0;
    const double part = RectangleTorsion(s.bEnd, s.hEnd);
    if (kind == kRectangleSection) return part;
    if (!solid) return 2.0 * part;
    return RectangleTorsion(2.0 * s.bEnd + s.c, s.hEnd) - RectangleTorsion(s.c, s.hEnd);
}

void NoLateralBuckling(EC5_CalcRecord& r, SHORT flags)
{
    r.KCrit = 1.0;
    r.CheckFlags |= flags;
}

}  // namespace

void EC5_CalcEngine::ComputeLateralBuckling()
{
    EC5_CalcRecord& r = record_;
    const EC5_SectionBlock& s = section_;
    const MEMB_Definition& d = *definition_;
    const LONG kind = GetSectionKind();
    if (IsRoundSection(kind)) return NoLateralBuckling(r, kFlagNoLateralBuckling | kFlagLatBuckRound);
    const std::optional<LateralEdge> edge = CompressedEdge(d, r.SigMyd1);
    if (!edge) return NoLateralBuckling(r, kFlagNoLateralBuckling);
    // A stored type outside the codes does not drop the check silently: the point is not checkable.
    if (edge->type < 0 || edge->type >= static_cast<SHORT>(kLateralLengths.size()))
        return NoLateralBuckling(r, kFlagNoLateralBuckling | kFlagDesignDataInvalid);
    const EC5_LateralLength& length = kLateralLengths[static_cast<size_t>(edge->type)];
    // A type that takes the edge's coefficient asks for lateral buckling: a coefficient of 0 (or
    // one left out) is no length, never an edge held along its length.
    if (length.source == kLateralEdgeCoef && !LateralCoefficientGiven(edge->coefficient)) {
        r.KCrit = 1.0;
        return StopFor(r, kFlagNoLateralBuckling | kFlagDefinitionInvalid, edge->noCoefficient);
    }
    double factor = length.factor;
    if (length.source == kLateralEdgeCoef) factor = edge->coefficient;
    if (length.source == kLateralHostSegment) {
        double start = 0.0, end = 0.0, coefficient = 0.0;
        (this->*edge->segment)(start, end, coefficient);
        factor = (end - start) * (coefficient < 0.0 ? 1.0 : coefficient);
    }
    r.LatLef = std::fabs(factor * d.MemberLength);  // lengths are magnitudes
    r.Itor = TorsionConstant(kind, s, d.CodeData.IsDrectSolid != 0, r.Itor);
    // Second moments that were made up (0 or beyond the physical range) say nothing of whether the
    // section tips: not checkable, before a section that cannot tip says so.
    if (!IsPositiveQuantity(s.IyEnd) || !IsPositiveQuantity(s.IzEnd))
        return NoLateralBuckling(r, kFlagNoLateralBuckling | kFlagDesignDataInvalid);
    const double izOverIy = s.IzEnd / s.IyEnd;
    if (izOverIy >= 1.0) return NoLateralBuckling(r, kFlagNoLateralBuckling | kFlagLatBuckIzNotBelowIy);
    // The effective length is relative to the member's: without one the check cannot be made.
    if (!IsPositiveQuantity(d.MemberLength)) return NoLateralBuckling(r, kFlagNoLateralBuckling | kFlagDefinitionInvalid);
    if (!IsPositiveQuantity(r.Wy)) return NoLateralBuckling(r, kFlagNoLateralBuckling | kFlagDesignDataInvalid);
    // An edge whose length factor is 0 is held along its length.
    if (r.LatLef <= kZeroTolerance) return NoLateralBuckling(r, kFlagNoLateralBuckling);
    const double g005 = materialKind_ == kOtherMaterial ? kG005OtherMaterial
                                                         : Ratio(s.Gd * material_.E005, material_.E0mean);
    const double stiffness = s.E005d * s.IzEnd * g005 * r.Itor / (1.0 - izOverIy);
    r.LatMcrit = kPi / r.LatLef * std::sqrt(std::max(0.0, stiffness));
    r.LatSigMcrit = r.LatMcrit / r.Wy;
    r.LatLambdaRel = std::sqrt(std::max(0.0, Ratio(material_.fmk, r.LatSigMcrit)));
    r.KCrit = timbercommon::KcritOf(r.LatLambdaRel);
}

}  // namespace timberfw

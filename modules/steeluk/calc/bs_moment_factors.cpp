#include "modules/steeluk/calc/bs_moment_factors.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {

constexpr SHORT kRuleEndMoments = 0;
constexpr SHORT kRuleQuarterPoints = 5;
constexpr double kSmallFactor = 1e-6;

using std::fabs;

// The ratio of the smaller end moment to the larger, with its sign; 0 with no end moment.
double EndMomentRatio(const SegmentMoments& m)
{
    const double beta = m.M5 == 0.0 ? 0.0 : m.M1 / m.M5;
    return fabs(beta) > 1.0 ? 1.0 / beta : beta;
}

bool NoEndMoments(const SegmentMoments& m) { return fabs(m.M1) < kSmallFactor && fabs(m.M5) < kSmallFactor; }

double LtEndMomentRule(const SegmentMoments& m)
{
    if (NoEndMoments(m)) return 1.0;
    const double beta = EndMomentRatio(m);
    if (beta > -0.3) return 0.6 + 0.4 * beta;
    if (beta > -0.5) return 0.54 + 0.2 * beta;
    return 0.44;
}

double LtQuarterPointRule(const SegmentMoments& m)
{
    const double mMax = std::max(fabs(m.E1), fabs(m.E2));
    if (mMax < kSmallFactor) return 1.0;
    const double factor = 0.2 + (0.15 * fabs(m.M2) + 0.5 * fabs(m.M3) + 0.15 * fabs(m.M4)) / mMax;
    return std::max(factor, 0.44);
}

double FlexuralEndMomentRule(const SegmentMoments& m)
{
    if (NoEndMoments(m)) return 1.0;
    const double beta = EndMomentRatio(m);
    return beta > 0.0 ? 0.6 + 0.4 * beta : 0.6 + 0.2 * beta;
}

// The extreme of larger magnitude; on equal magnitudes the first when firstOnTie, else the second.
double LargerExtreme(double first, double second, bool firstOnTie)
{
    if (fabs(first) == fabs(second)) return firstOnTie ? first : second;
    return fabs(first) > fabs(second) ? first : second;
}

double FlexuralQuarterPointRule(const SegmentMoments& m)
{
    const double mMax = fabs(LargerExtreme(m.E1, m.E2, true));
    if (mMax < kSmallFactor) return 1.0;
    double q[3] = {m.M2, m.M3, m.M4};
    const bool allNegative = q[0] < 0.0 && q[1] < 0.0 && q[2] < 0.0;
    const bool noneNegative = q[0] >= 0.0 && q[1] >= 0.0 && q[2] >= 0.0;
    if (allNegative || noneNegative) {
        for (double& v : q) v = fabs(v);
    } else {
        const double* largest = std::max_element(q, q + 3, [](double a, double b) { return fabs(a) < fabs(b); });
        if (*largest < 0.0)
            for (double& v : q) v = -v;
    }
    const double factor = 0.2 + (0.1 * q[0] + 0.6 * q[1] + 0.1 * q[2]) / mMax;
    const double floor = 0.8 * std::max({fabs(q[0]), fabs(q[1]), fabs(q[2])}) / mMax;
    return std::max(factor, floor);
}

using MomentRule = double (*)(const SegmentMoments&);

double PictureFactor(const std::array<double, 6>& pictures, MomentRule endRule, MomentRule quarterRule, SHORT choice,
                     double userValue, const SegmentMoments& m)
{
    double factor = userValue;
    if (choice == kRuleEndMoments)
        factor = endRule(m);
    else if (choice == kRuleQuarterPoints)
        factor = quarterRule(m);
    else if (choice > 0 && choice < kRuleQuarterPoints)
        factor = pictures[static_cast<std::size_t>(choice)];
    return factor < kSmallFactor ? 1.0 : factor;
}

bool MomentsPhysical(const SegmentMoments& m, double userValue)
{
    for (double v : {m.M1, m.M5, m.M3, m.M2, m.M4, m.E1, m.E2, userValue})
        if (!modulecore::IsPhysicalMagnitude(v)) return false;
    return true;
}

SegmentMoments ReadMoments(codefw::CheckAccessors& in, const SegmentMomentIds& ids)
{
    return {in.GetValue(ids.M1), in.GetValue(ids.M5), in.GetValue(ids.M3), in.GetValue(ids.M2),
            in.GetValue(ids.M4), in.GetValue(ids.E1), in.GetValue(ids.E2)};
}

const SegmentMomentIds& LateralSegment(const BsPoint& p)
{
    return p.r.LengthLTKind == 1 ? kMomentsUpperFlangeMy : kMomentsLowerFlangeMy;
}

double SegmentExtreme(BsPoint& p, const SegmentMomentIds& ids)
{
    const double e1 = p.in.GetValue(ids.E1);
    const double e2 = p.in.GetValue(ids.E2);
    if (!modulecore::IsPhysicalMagnitude(e1) || !modulecore::IsPhysicalMagnitude(e2)) {
        p.Refuse(kReasonInvalidForces);
        return 0.0;
    }
    return LargerExtreme(e1, e2, false);
}

// The point lies in each of its segments, so a segment's extreme is at least the point's own
// moment: extremes the host gives below it must not lower the member checks.
double AtLeastPointMoment(double extreme, double atPoint)
{
    return fabs(atPoint) > fabs(extreme) ? atPoint : extreme;
}

}  // namespace

double FactorMLT(SHORT choice, double userValue, const SegmentMoments& m)
{
    return PictureFactor(kMomentFactorLTPictures, LtEndMomentRule, LtQuarterPointRule, choice, userValue, m);
}

double FactorM(SHORT choice, double userValue, const SegmentMoments& m)
{
    return PictureFactor(kMomentFactorPictures, FlexuralEndMomentRule, FlexuralQuarterPointRule, choice, userValue, m);
}

double MomentFactorLT(BsPoint& p)
{
    const SegmentMoments m = ReadMoments(p.in, LateralSegment(p));
    if (!MomentsPhysical(m, p.def.CoefmLT)) {
        p.Refuse(kReasonInvalidForces);
        return 1.0;
    }
    return FactorMLT(p.def.TypCoefmLT, p.def.CoefmLT, m);
}

double MomentFactorFlexural(BsPoint& p, FlexuralFactor kind)
{
    const bool aboutY = kind == FlexuralFactor::My;
    const SegmentMomentIds& ids = aboutY                        ? kMomentsYBucklingMy
                                  : kind == FlexuralFactor::Mz ? kMomentsZBucklingMz
                                                               : kMomentsYBucklingMz;
    const double userValue = aboutY ? p.def.CoefmY : p.def.CoefmZ;
    const SegmentMoments m = ReadMoments(p.in, ids);
    if (!MomentsPhysical(m, userValue)) {
        p.Refuse(kReasonInvalidForces);
        return 1.0;
    }
    return FactorM(aboutY ? p.def.TypCoefmY : p.def.TypCoefmZ, userValue, m);
}

void GoverningMoments(BsPoint& p)
{
    p.r.MyMax = AtLeastPointMoment(SegmentExtreme(p, kMomentsYBucklingMy), p.forces.My);
    p.r.MzMax = AtLeastPointMoment(SegmentExtreme(p, kMomentsZBucklingMz), p.forces.Mz);
    p.r.MomentLT = AtLeastPointMoment(SegmentExtreme(p, LateralSegment(p)), p.forces.My);
}

}  // namespace steeluk

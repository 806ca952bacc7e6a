// The compressed chord of an I section or box checked as a column between lateral restraints
// (NEN 6771), with lateral bending when the member bends about z.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/ltb_interval.h"
#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/moment_threshold.h"
#include "modules/steelnl/checklib/nlib_arrays.h"

namespace nenlib {
namespace {

constexpr double kSmallestChordAmplification = 1.001;
constexpr float kUnamplifiedChordForce = 1.0f;    // N: below it the lateral moment is not amplified
constexpr float kPointTolerance = 0.0001f;
constexpr int16_t kChordColumnClause = 22251;
constexpr int16_t kChordBendingClause = 22252;

struct ChordIntervalMoments {
    float My = 0.0f;  // largest |My| over the interval
    float Mz = 0.0f;  // largest |Mz| at its calculation points
};

ChordIntervalMoments ChordMoments(const NLIB_Model& model, int16_t interval, int16_t count)
{
    const NLIB_MemberData& member = model.Member;
    const int n = std::max<int>(count, 1);
    const float L = member.Length2;
    const float x1 = static_cast<float>(interval - 1) / n * L;
    const float x2 = static_cast<float>(interval) / n * L;
    const float MA = HeaderForces(model, kEndPointA).My;
    const float MB = HeaderForces(model, kOtherEndPoint).My;
    const float q = member.EquivalentLoad1, F = member.EquivalentLoad2;
    ChordIntervalMoments m;
    m.My = std::max(std::fabs(MomentAtX(MA, MB, q, F, L, x1)), std::fabs(MomentAtX(MA, MB, q, F, L, x2)));
    const int points = StoredPointCount(model.Geometry);
    const float endTolerance = IntervalEndTolerance(member, interval, count);
    for (int i = 0; i < points; ++i) {
        const float x = model.Geometry.Points[i].X;
        if (x < x1 - kPointTolerance || x > x2 + endTolerance) continue;
        const NLIB_PointForces& f = PointForcesOf(model, static_cast<int16_t>(i + 1));
        m.My = std::max(m.My, std::fabs(f.My));
        m.Mz = std::max(m.Mz, std::fabs(f.Mz));
    }
    return m;
}

struct ChordCheck {
    float slenderness = 0.0f;
    float component1 = 0.0f;
    float component2 = 0.0f;
    float ratio = 0.0f;
    int16_t clause2 = 0;
};

// The chord of lateral bending: Mzu = fy W / 2, W elastic for class 3 and 4, else plastic.
float LateralMomentResistance(const MemberSection& m, float fy)
{
    const bool elastic = m.point && m.point->Class >= 3;
    return 0.5f * fy * m.section->Props[elastic ? kPropWelZ1 : kPropWplZ];
}

// What the two forms of the check share.
struct Chord {
    float Nc;      // chord force, <= 0
    float Nu;      // Ac fy
    float omega;   // curve c at the chord slenderness
    float Ic;
    float E;
    float fy;
    float length;  // lateral-buckling length at the point
};

ChordCheck ColumnForm(const Chord& c)
{
    ChordCheck check;
    check.component1 = std::fabs(c.Nc);
    check.component2 = c.Nu * c.omega;
    check.ratio = DemandRatio(c.Nc, c.Nu * c.omega);
    check.clause2 = kChordColumnClause;
    return check;
}

// The chord with lateral bending: Nc / Nu + n / (n - 1) (e Nc + Mz) / Mzu, with the imperfection
// e of curve c; a chord force below 1 N is not amplified.
ChordCheck BendingForm(const Chord& c, const MemberSection& m, float Mz)
{
    const float Mzu = LateralMomentResistance(m, c.fy);
    float NE = 0.0f, lambdaRel = 0.0f;
    RelativeSlenderness(c.Nu, c.E, c.Ic, c.length, &NE, &lambdaRel);
    float alpha = 0.0f, lambda0 = 0.0f;
    BucklingCurveParameters(kCurveC, &alpha, &lambda0);
    const float e = c.Nu > 0.0f ? (lambdaRel - lambda0) * alpha * Mzu / c.Nu : 0.0f;
    double amplification = 1.0;
    if (std::fabs(c.Nc) >= kUnamplifiedChordForce) {
        // in double, so that the raised n = 1.001 amplifies by 1001 and not by 1.001f / 0.001f
        const double n = std::max(static_cast<double>(NE) / std::fabs(c.Nc), kSmallestChordAmplification);
        amplification = std::isfinite(n) ? n / (n - 1.0) : 1.0;
    }
    ChordCheck check;
    check.component1 = DemandRatio(c.Nc, c.Nu);
    check.component2 = DemandRatio(static_cast<float>(amplification * (e * std::fabs(c.Nc) + Mz)), Mzu);
    check.ratio = check.component1 + check.component2;
    check.clause2 = kChordBendingClause;
    return check;
}

ChordCheck CheckChord(const NLIB_Context* context, NLIB_Model& model, const MemberSection& m, int16_t interval,
                      int16_t count)
{
    const ChordIntervalMoments moments = ChordMoments(model, interval, count);
    const int16_t sectionIndex = static_cast<int16_t>(m.section - model.Sections);
    float Ac = 0.0f, Ic = 0.0f, ic = 0.0f, ec = 0.0f;
    CompressionChordProperties(context, model.Sections, sectionIndex, 0, nullptr, nullptr, &Ic, &ic, nullptr);
    CompressionChordProperties(context, model.Sections, sectionIndex, 1, nullptr, &Ac, nullptr, nullptr, &ec);
    const float lever = m.section->H - 2.0f * ec;
    // Without a lever arm between the chords the method does not apply: no ratio, no clause.
    if (!(lever > 0.0f)) return ChordCheck{};

    Chord c{};
    c.fy = m.point ? m.point->Fy : 0.0f;
    c.E = m.material ? m.material->E : 0.0f;
    c.Ic = Ic;
    c.length = model.Member.LtbLengthAtPoint;
    c.Nc = model.Results.MaxCompression / 2.0f - moments.My / lever;
    c.Nu = Ac * c.fy;
    const float lambda =
        FlooredSlenderness(std::fabs(c.length) / ic / (std::numbers::pi_v<float> * std::sqrt(c.E / c.fy)));
    c.omega = BucklingReductionFactor(kCurveC, lambda);

    NLIB_MemberResults& r = model.Results;
    r.ChordCurve = kCurveC;
    r.ChordReduction = c.omega;
    r.ChordForce = c.Nc;
    // up to the moment about z that counts on the section the chord is a plain column
    const bool column = moments.Mz <= ActiveMomentOn(m.section, c.fy, 2);
    ChordCheck check = column ? ColumnForm(c) : BendingForm(c, m, moments.Mz);
    check.slenderness = std::isfinite(lambda) ? lambda : 0.0f;
    return check;
}

}  // namespace

void CheckCompressionChord(const NLIB_Context* context, NLIB_Model* model, int16_t /*side*/, int16_t interval,
                           int16_t count, float* slenderness, float* component1, float* component2, float* ratio,
                           int16_t* clause2)
{
    const MemberSection m = model ? LocateMemberSection(*model) : MemberSection{};
    const ChordCheck check =
        IsNenVariant(context) && m.section ? CheckChord(context, *model, m, interval, count) : ChordCheck{};
    if (slenderness) *slenderness = check.slenderness;
    if (component1) *component1 = check.component1;
    if (component2) *component2 = check.component2;
    if (ratio) *ratio = check.ratio;
    if (clause2) *clause2 = check.clause2;
}

}  // namespace nenlib

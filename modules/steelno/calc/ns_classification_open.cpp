// Classification of the open sections made of outstands only: angles and angle pairs, and tees.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/modulecore/one_of.h"
#include "common/steelsect/flange_sides.h"
#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_classification_steps.h"

namespace steelno {
namespace {

constexpr double kAngleMomentAbsent = 1e-6;

// Pairs whose both legs are doubled, and pairs whose leg b is doubled.
bool IsAnglePairBothLegs(SHORT shape)
{
    return modulecore::IsOneOf(shape, {5, 7, 84});
}

bool IsAnglePairLegB(SHORT shape)
{
    return modulecore::IsOneOf(shape, {6, 8, 9, 82, 83});
}

// The stresses at the leg tips P1..P4 and at the heel H of an angle or angle pair.
struct AngleTipStresses {
    double p1 = 0.0;
    double p2 = 0.0;
    double p3 = 0.0;
    double p4 = 0.0;
    double heel = 0.0;
};

AngleTipStresses AngleStressesOf(const steelsect::SectionData& s, const ClassifyContext& c)
{
    if (c.shape == 2) return {c.TL, c.BL, 0.0, 0.0, c.sigmaN + c.yPlus};
    if (c.shape == 1 || c.shape == 3) return {c.TR, c.BL, 0.0, 0.0, c.BR};
    // A pair laid as a tee: its legs along y on the side of the nearer fibre, the heel there; turned
    // over, its corners turn with it.
    if (IsAnglePairLegB(c.shape))
        return steelsect::TeeFlangeOnTop(s, c.shape) ? AngleTipStresses{c.B, c.TR, c.TL, 0.0, c.T}
                                                     : AngleTipStresses{c.T, c.BL, c.BR, 0.0, c.B};
    if (c.shape == 5) return {c.T, c.sigmaN + c.yPlus, c.sigmaN + c.yMinus, c.B, c.sigmaN};
    if (c.shape == 7 || c.shape == 84) return {c.TL, c.TR, c.BR, c.BL, c.sigmaN};
    return {};
}

bool AnyCompressed(std::initializer_list<double> stresses)
{
    return std::max(stresses) > kCompressedStress;
}

// The larger class of two outstands that share their root, 1 while none of the three is compressed.
SHORT OutstandPairClass(double tip1, double ratio1, double tip2, double ratio2, double root, const ClassifyContext& c)
{
    if (!AnyCompressed({tip1, root, tip2})) return 1;
    const bool welded = HasWeldedOutstands(c.shape);
    return std::max(OutstandPartClass(tip1, root, c.epsilon, ratio1, welded),
                    OutstandPartClass(tip2, root, c.epsilon, ratio2, welded));
}

// Pure compression: the legs by 15 and 11.5 epsilon, never better than class 3.
void ClassifyAngleInCompression(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    const double t = s.tw;
    if (IsAnglePairBothLegs(c.shape)) {
        r.PartRatioA = std::max(s.h, s.b) / (2.0 * t);
        r.PartRatioD = (s.b + s.h) / (4.0 * t);
    } else if (IsAnglePairLegB(c.shape)) {
        r.PartRatioA = std::max(s.h, s.b / 2.0) / t;
        r.PartRatioD = (s.h + s.b / 2.0) / (2.0 * t);
    } else {
        r.PartRatioA = std::max(s.h, s.b) / t;
        r.PartRatioD = (s.b + s.h) / (2.0 * t);
    }
    const SHORT cls = r.PartRatioA <= 15.0 * c.epsilon && r.PartRatioD <= 11.5 * c.epsilon ? 3 : 4;
    r.PartClassA = cls;
    r.PartClassB = cls;
    r.PartClassC = cls;
}

void ClassifyAngleByStresses(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    const double t = s.tw;
    r.PartRatioA = s.b / t;
    r.PartRatioD = s.h / t;
    if (IsAnglePairLegB(c.shape)) r.PartRatioA = s.b / (2.0 * t);
    if (IsAnglePairBothLegs(c.shape)) {
        r.PartRatioA = s.b / (2.0 * t);
        r.PartRatioD = s.h / (2.0 * t);
    }
    const AngleTipStresses st = AngleStressesOf(s, c);
    r.PartClassA = OutstandPairClass(st.p1, r.PartRatioD, st.p2, r.PartRatioA, st.heel, c);
    if (IsAnglePairBothLegs(c.shape)) {
        r.PartClassB = OutstandPairClass(st.p3, r.PartRatioD, st.p4, r.PartRatioA, st.heel, c);
    } else if (IsAnglePairLegB(c.shape)) {
        r.PartClassB = OutstandPartClass(st.p3, st.heel, c.epsilon, r.PartRatioA, HasWeldedOutstands(c.shape));
    } else {
        r.PartClassB = 1;
    }
    r.PartClassC = r.PartClassB;
}

}  // namespace

void ClassifyAngle(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    const bool compressionOnly =
        c.N > 0.0 && std::abs(c.My) < kAngleMomentAbsent && std::abs(c.Mz) < kAngleMomentAbsent;
    if (compressionOnly) {
        ClassifyAngleInCompression(r, s, c);
    } else {
        ClassifyAngleByStresses(r, s, c);
    }
}

void ClassifyTee(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    if (c.shape == 49) {
        r.PartRatioA = (s.b / 2.0 - 1.5 * s.tw) / s.tf;
        r.PartRatioD = (s.h - s.tf - s.tw) / s.tw;
    } else {
        r.PartRatioA = s.b / (2.0 * s.tf);
        r.PartRatioD = s.h / s.tw;
    }
    // The flange lies on the side of the nearer fibre, the stem's tip on the other.
    const bool stemUp = !steelsect::TeeFlangeOnTop(s, c.shape);
    const double stemTip = stemUp ? c.T : c.B;
    const double flangeTip1 = stemUp ? c.BR : c.TL;
    const double flangeTip2 = stemUp ? c.BL : c.TR;
    const double root = stemUp ? c.B : c.T;
    r.PartClassA = OutstandPairClass(stemTip, r.PartRatioD, flangeTip1, r.PartRatioA, root, c);
    r.PartClassB = AnyCompressed({flangeTip2, root})
                       ? OutstandPartClass(flangeTip2, root, c.epsilon, r.PartRatioA, HasWeldedOutstands(c.shape))
                       : SHORT{1};
    r.PartClassC = r.PartClassB;
}

}  // namespace steelno

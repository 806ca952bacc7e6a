// Classification of the sections with internal parts: I sections, channels and welded I sections
// (web internal, flanges outstand), and boxes (all parts internal).
#include <algorithm>
#include <cmath>

#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_classification_steps.h"

namespace steelno {
namespace {

constexpr SHORT kPlatesGroupChannel = 8;
constexpr SHORT kPlatesGroupWeldedI = 9;
constexpr SHORT kPlatesGroupBoxThree = 3;
constexpr SHORT kPlatesUnequalFlanges = 48;
// Below this |Mz| (N m) the flanges are classified on their ratio alone.
constexpr double kFlangeMzAbsent = 0.1;
constexpr double kBoxMomentPresent = 1e-6;

struct FlangeFactors {
    double k1;
    double k2;
    double k3;
};

FlangeFactors FlangeFactorsOf(SHORT shape)
{
    const bool welded = shape == 30 || shape == 47 || shape == 48 || shape == 50;
    return welded ? FlangeFactors{9.0, 10.0, 14.0} : FlangeFactors{10.0, 11.0, 15.0};
}

SHORT FlangeClassByRatio(double ratio, const FlangeFactors& k, double epsilon)
{
    return ClassByLimits(ratio, k.k1 * epsilon, k.k2 * epsilon, k.k3 * epsilon);
}

// One flange from its two tips and its root; 1 while none of the three is compressed.
SHORT FlangeClassByStresses(double tip1, double tip2, double root, double ratio, const ClassifyContext& c)
{
    if (std::max({tip1, tip2, root}) <= kCompressedStress) return 1;
    const bool welded = HasWeldedOutstands(c.shape);
    return std::max(OutstandPartClass(tip1, root, c.epsilon, ratio, welded),
                    OutstandPartClass(tip2, root, c.epsilon, ratio, welded));
}

double IFlangeRatio(const steelsect::SectionData& s, SHORT group)
{
    if (group == kPlatesGroupChannel) return s.b / s.tf;
    if (group == kPlatesGroupWeldedI) return (s.b / 2.0 - 1.5 * s.tw) / s.tf;
    return (s.b / 2.0) / s.tf;
}

// An internal part, 1 while neither edge is compressed.
SHORT InternalPartClassIfCompressed(double sigma1, double sigma2, double epsilon, double ratio)
{
    if (!(sigma1 > 0.0) && !(sigma2 > 0.0)) return 1;
    return InternalPartClass(sigma1, sigma2, epsilon, ratio);
}

// Uniform compression of a box part: 33, 38 and 42 epsilon.
SHORT BoxUniformClass(double ratio, double epsilon)
{
    return ClassByLimits(ratio, 33.0 * epsilon, 38.0 * epsilon, 42.0 * epsilon);
}

}  // namespace

void SetIFlangeRatios(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    r.PartRatioD = IFlangeRatio(s, c.group);
    r.PartRatioC = c.shape == kPlatesUnequalFlanges ? (s.b2 / 2.0 - 1.5 * s.tw) / s.tf2 : 0.0;
}

void SetBoxRatios(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    const double plates = c.group == kPlatesGroupBoxThree ? 3.0 : 2.0;
    r.PartRatioA = (s.h - plates * s.tf) / s.tw;
    r.PartRatioD = (s.b - plates * s.tw) / s.tf;
}

SHORT ClassifyIOrChannel(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    const bool channel = c.group == kPlatesGroupChannel;
    const bool secondFlange = c.shape == kPlatesUnequalFlanges;
    r.PartClassA = channel ? InternalPartClassIfCompressed(c.TR, c.BR, c.epsilon, r.PartRatioA)
                           : InternalPartClassIfCompressed(c.T, c.B, c.epsilon, r.PartRatioA);
    SetIFlangeRatios(r, s, c);
    const double bottomRatio = secondFlange ? r.PartRatioC : r.PartRatioD;

    if (std::abs(c.Mz) < kFlangeMzAbsent) {
        const FlangeFactors k = FlangeFactorsOf(c.shape);
        r.PartClassB = FlangeClassByRatio(r.PartRatioD, k, c.epsilon);
        r.PartClassC = FlangeClassByRatio(bottomRatio, k, c.epsilon);
        return r.PartClassB;
    }
    // A channel's flanges have one tip each, on the y- side, and their root at the web (y+).
    const SHORT top = channel ? FlangeClassByStresses(c.TL, c.TL, c.TR, r.PartRatioD, c)
                              : FlangeClassByStresses(c.TR, c.TL, c.T, r.PartRatioD, c);
    const SHORT bottom = channel ? FlangeClassByStresses(c.BL, c.BL, c.BR, bottomRatio, c)
                                 : FlangeClassByStresses(c.BR, c.BL, c.B, bottomRatio, c);
    r.PartClassB = std::max(top, bottom);
    r.PartClassC = bottom;
    return top;
}

void ClassifyBox(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    SetBoxRatios(r, s, c);
    const double eps = c.epsilon;
    const bool myPresent = std::abs(c.My) > kBoxMomentPresent;
    const bool mzPresent = std::abs(c.Mz) > kBoxMomentPresent;
    if (myPresent && mzPresent) {
        r.PartClassA = std::max(InternalPartClassIfCompressed(c.TL, c.BL, eps, r.PartRatioA),
                                InternalPartClassIfCompressed(c.TR, c.BR, eps, r.PartRatioA));
        r.PartClassB = std::max(InternalPartClassIfCompressed(c.TL, c.TR, eps, r.PartRatioD),
                                InternalPartClassIfCompressed(c.BL, c.BR, eps, r.PartRatioD));
    } else if (mzPresent) {
        r.PartClassB = InternalPartClassIfCompressed(c.TL, c.BR, eps, r.PartRatioD);
        r.PartClassA = BoxUniformClass(r.PartRatioA, eps);
    } else if (myPresent) {
        r.PartClassA = InternalPartClassIfCompressed(c.TL, c.BL, eps, r.PartRatioA);
        r.PartClassB = BoxUniformClass(r.PartRatioD, eps);
    } else if (c.N > 0.0) {
        // Pure compression: a part is either fully effective or slender.
        r.PartClassA = r.PartRatioA >= 42.0 * eps ? 4 : 1;
        r.PartClassB = r.PartRatioD >= 42.0 * eps ? 4 : 1;
    } else {
        r.PartClassA = 1;
        r.PartClassB = 1;
    }
    r.PartClassC = r.PartClassB;
}

}  // namespace steelno

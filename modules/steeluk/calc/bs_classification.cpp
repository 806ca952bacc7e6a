// The BS classification of the point's section: the classes of its plates, the box's second
// axis, the plates left out of compression, the welded I's second flange, the combined legs of
// angles, the web's shear buckling and the governing class.
#include "modules/steeluk/calc/bs_classification.h"

#include <algorithm>
#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_classes.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_shear_areas.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

// A stress above this (MPa) compresses the section somewhere.
constexpr double kCompressedStress = 0.01;
// A stress below this (MPa) leaves a plate out of compression.
constexpr double kUncompressed = 1e-6;
// Combined legs of angles: the semi-compact limit of b + d over t.
constexpr double kCombinedLegsFactor = 24.0;

struct Limits {
    double l1, l2, l3;
};

Limits FlangeLimits(const CODE_Result& r) { return {r.FlangeLimit1, r.FlangeLimit2, r.FlangeLimit3}; }
Limits WebLimits(const CODE_Result& r) { return {r.WebLimit1, r.WebLimit2, r.WebLimit3}; }

void SetFlangeLimits(CODE_Result& r, const Limits& l)
{
    r.FlangeLimit1 = l.l1;
    r.FlangeLimit2 = l.l2;
    r.FlangeLimit3 = l.l3;
}

void SetWebLimits(CODE_Result& r, const Limits& l)
{
    r.WebLimit1 = l.l1;
    r.WebLimit2 = l.l2;
    r.WebLimit3 = l.l3;
}

SHORT ClassBy(double ratio, const Limits& l) { return ClassOf(ratio, l.l1, l.l2, l.l3); }

void PlatesAndLimits(BsPoint& p, int axis, SHORT forceCase)
{
    PlateRatios(p, axis);
    if (p.Refused()) return;
    StressRatios(p);
    if (p.Refused()) return;
    ClassLimits(p, forceCase);
}

// A box bent about z: its flanges, bent in their plane, and its webs, compressed as flanges, are
// classified on the z axis too, and each plate takes the worse.
void BoxSecondAxis(BsPoint& p)
{
    CODE_Result& r = p.r;
    const double webRatioY = r.WebRatio;
    const Limits webY = WebLimits(r);
    const Limits flangeY = FlangeLimits(r);
    PlatesAndLimits(p, kAxisZ, r.ForceCase);
    if (p.Refused()) return;
    const SHORT s = ClassBy(r.FlangeRatio, FlangeLimits(r));
    const SHORT u = ClassBy(r.WebRatio, WebLimits(r));
    if (r.ForceCase == kCaseBendingZ) {
        r.FlangeClass = s;
        r.WebClass = u;
        return;
    }
    const Limits flangeZ = FlangeLimits(r);
    const Limits webZ = WebLimits(r);
    r.FlangeRatio = r.WebRatio;
    r.WebRatio = webRatioY;
    if (r.WebClass >= s) {
        SetWebLimits(r, webY);
    } else {
        SetWebLimits(r, flangeZ);
        r.WebClass = s;
    }
    if (r.FlangeClass >= u) {
        SetFlangeLimits(r, flangeY);
    } else {
        SetFlangeLimits(r, webZ);
        r.FlangeClass = u;
    }
}

// Plates that no stress compresses are plastic.
void UncompressedPlates(BsPoint& p, const steelsect::EdgeStresses& e)
{
    CODE_Result& r = p.r;
    const bool webInTension = e.top < kUncompressed && e.bottom < kUncompressed;
    if ((p.sectionGroup == 1 || p.sectionGroup == 9) && webInTension) r.WebClass = 1;
    if (p.sectionGroup == 8 && e.topSide17 < kUncompressed && e.bottomSide17 < kUncompressed) r.WebClass = 1;
}

void UnequalFlanges(CODE_Result& r, const steelsect::EdgeStresses& e)
{
    r.Element3Class = ClassBy(r.Element3Ratio, FlangeLimits(r));
    if (e.topSide16 < kUncompressed && e.topSide17 < kUncompressed) r.FlangeClass = 1;
    if (e.bottomSide16 < kUncompressed && e.bottomSide17 < kUncompressed) r.Element3Class = 1;
}

void CombinedLegs(CODE_Result& r, double eps)
{
    r.Element3Ratio = r.FlangeRatio + r.WebRatio;
    r.Element3Class = ClassOf(r.Element3Ratio, r.FlangeLimit1, r.FlangeLimit2, kCombinedLegsFactor * eps);
}

void CompressedClasses(BsPoint& p, const steelsect::EdgeStresses& e)
{
    CODE_Result& r = p.r;
    r.FlangeClass = ClassBy(r.FlangeRatio, FlangeLimits(r));
    r.WebClass = ClassBy(r.WebRatio, WebLimits(r));
    if (IsBoxShape(p.shape) && codefw::IsPresent(p.forces.Mz)) BoxSecondAxis(p);
    if (p.Refused()) return;
    UncompressedPlates(p, e);
    if (p.shape == kUnequalFlangesShape) UnequalFlanges(r, e);
    if (p.sectionGroup == 6) CombinedLegs(r, p.Epsilon);
}

// Families whose web is checked for shear buckling beyond 62 eps (welded) and 70 eps (rolled);
// the families whose shear area holds two webs halve the ratio.
bool IsOneOfFamilies(SHORT family, std::initializer_list<SHORT> families)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

void ShearBucklingClass(BsPoint& p)
{
    CODE_Result& r = p.r;
    const SHORT family = r.SectionFamily;
    const bool welded = IsOneOfFamilies(family, {10, 14, 15, 17, 18, 19});
    const bool rolled = IsOneOfFamilies(family, {4, 5, 8, 9, 10, 11});
    if ((!welded && !rolled) || !codefw::IsPresent(p.forces.Fvz)) return;
    const auto areas = ShearAreas(family, p.shape, p.sec);
    if (!areas || !modulecore::IsPositiveQuantity(p.sec.tw)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    double dw = areas->AvZ / (p.sec.tw * p.sec.tw);
    if (IsOneOfFamilies(family, {5, 9, 11, 14, 15})) dw /= 2.0;
    const double limit = (welded ? 62.0 : 70.0) * p.Epsilon;
    if (dw > limit) r.WebShearClass = 4;
}

}  // namespace

SHORT ClassOf(double ratio, double limit1, double limit2, double limit3)
{
    if (ratio <= limit1) return 1;
    if (ratio <= limit2) return 2;
    if (ratio <= limit3) return 3;
    return 4;
}

void ClassifySection(BsPoint& p)
{
    CODE_Result& r = p.r;
    const steelsect::EdgeStresses e = steelsect::EdgeStressesOf(steelsect::ComputeStresses(p.forces.Normal(), p.sec));
    PlatesAndLimits(p, kAxisY, r.ForceCase);
    if (p.Refused()) return;
    const bool compressed =
        std::max({e.topSide16, e.topSide17, e.bottomSide16, e.bottomSide17}) > kCompressedStress;
    if (compressed) {
        CompressedClasses(p, e);
        if (p.Refused()) return;
    } else {
        r.FlangeClass = r.WebClass = r.Element3Class = r.Element4Class = 1;
    }
    ShearBucklingClass(p);
    r.SectionClass = std::max({r.FlangeClass, r.WebClass, r.Element3Class, r.Element4Class});
}

}  // namespace steeluk

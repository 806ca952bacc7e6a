// The effective section of a slender section: simple reduction factors for angles and circular
// hollow sections, the effective widths of I and H sections, two Is, tees, channels and boxes
// (steps A to D), and the flags of the slender sections no rule covers.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_moduli.h"
#include "modules/steeluk/calc/bs_classification.h"
#include "modules/steeluk/calc/bs_effective_section.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

// Forces below these (N, N m) leave the section's properties for them gross.
constexpr double kEffectiveForce = 0.1;
constexpr double kCaseShift = 1e-6;
constexpr SHORT kSlender = 4;

struct SlenderPlates {
    bool upper;
    bool lower;
    bool web;
};

// Under Mz alone a box's classification names its webs the flanges and its flanges the web
// (they are the compressed and the bent plates): the roles return here.
SlenderPlates SlenderPlatesOf(const CODE_Result& r, SHORT shape)
{
    if (IsBoxShape(shape) && r.ForceCase == kCaseBendingZ)
        return {r.WebClass == kSlender, r.WebClass == kSlender, r.FlangeClass == kSlender};
    const SHORT lower = shape == kUnequalFlangesShape ? r.Element3Class : r.FlangeClass;
    return {r.FlangeClass == kSlender, lower == kSlender, r.WebClass == kSlender};
}

double AtMostOne(double factor) { return std::min(1.0, factor); }

bool AllPositive(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), modulecore::IsPositiveQuantity);
}

// Angles and their built-up forms: R the larger leg ratio.
void SlenderAngle(BsPoint& p)
{
    CODE_Result& r = p.r;
    const double R = std::max(r.FlangeRatio, r.WebRatio);
    const double e = p.Epsilon;
    if (p.forces.N > kEffectiveForce) r.Aeff *= AtMostOne(12.0 * e / R);
    if (std::fabs(p.forces.My) > kEffectiveForce) r.ZeffY *= AtMostOne(15.0 * e / R);
    if (std::fabs(p.forces.Mz) > kEffectiveForce) r.ZeffZ *= AtMostOne(15.0 * e / R);
}

// Circular hollow sections up to D/t = 240 eps^2; beyond it no rule covers the section.
void SlenderTube(BsPoint& p)
{
    CODE_Result& r = p.r;
    const double e2 = p.Epsilon * p.Epsilon;
    const double Dt = r.FlangeRatio;
    if (Dt > 240.0 * e2) {
        r.Flags |= kFlagSlenderFlangeRange;
        p.Refuse(kReasonNoEffectiveSection);
        return;
    }
    if (p.forces.N > kEffectiveForce) r.Aeff *= AtMostOne(p.Epsilon * std::sqrt(80.0 / Dt));
    const double bending = AtMostOne(std::pow(140.0 * e2 / Dt, 0.25));
    if (std::fabs(p.forces.My) > kEffectiveForce) r.ZeffY *= bending;
    if (std::fabs(p.forces.Mz) > kEffectiveForce) r.ZeffZ *= bending;
}

// Step A: uniform compression N / A; the shifts of the centroid. A tee's stem goes with its
// flange: a slender flange takes the stem beyond its effective outstand too, and so does a
// slender stem.
bool AxialStep(BsPoint& p, const EffectiveFamily& f, const SlenderPlates& slender, double& eNy, double& eNz)
{
    RemovedWidths w;
    if (slender.upper || slender.lower) {
        w = FlangeIneffectiveWidths(p, f, kModeAxial);
        if (!slender.lower) w.ClearLower();
        if (!slender.upper) w.ClearUpper();
    }
    const bool tee = f.layout == EffectiveLayout::Tee;
    if (slender.web || (tee && (slender.upper || slender.lower)))
        WebIneffectiveDepth(p, f, kModeAxial, 1.0, 0.0, 0.0, w);  // uniform: needs no depth
    const auto e = EffectiveProperties(p, f, kModeAxial, w, 0.0);
    if (!e) return false;
    p.r.Aeff = e->Aeff;
    eNy = e->eNy;
    eNz = e->eNz;
    return true;
}

// Step B: My with the moment of N about the shifted centroid; the compressed flange first, then
// the web under the stresses of the section without those tips.
bool BendingYStep(BsPoint& p, const EffectiveFamily& f, const SlenderPlates& slender, double eNy)
{
    CODE_Result& r = p.r;
    const steelsect::SectionData& s = p.sec;
    if (!AllPositive({s.Iy, s.d18, s.d19})) return false;
    const double N = p.forces.N;
    const double My = p.forces.My;
    double f1 = (My - N * eNy) / (s.Iy / s.d18);
    double f2 = (N * eNy - My) / (s.Iy / s.d19);
    double psi = steelsect::MinMaxRatio(f1, f2);
    RemovedWidths w;
    if ((slender.lower && f2 > kEffectiveForce) || (slender.upper && f1 > kEffectiveForce)) {
        w = FlangeIneffectiveWidths(p, f, kModeMy);
        if (f1 >= f2)
            w.ClearLower();
        else
            w.ClearUpper();
        const auto flangesOnly = EffectiveProperties(p, f, kModeMy, w, eNy);
        if (!flangesOnly) return false;
        f1 = flangesOnly->f1;
        f2 = flangesOnly->f2;
        psi = flangesOnly->psi;
    }
    if (slender.web && !WebIneffectiveDepth(p, f, kModeMy, psi, f1, f2, w)) return false;
    if (!w.Any()) {
        r.ZeffY = r.Zy;
        return true;
    }
    const auto e = EffectiveProperties(p, f, kModeMy, w, eNy);
    if (!e) return false;
    r.ZeffY = e->Zeff;
    return true;
}

// The edge stresses under Mz with N about the shifted centroid: side 16 (f1) and side 17 (f2).
struct SideStresses {
    double f1;
    double f2;
};

// Step C of the layouts with centred flanges and of channels: the tips on the compressed side
// (a channel's tips by their own rule), the web as if uniformly compressed.
bool OpenSectionZ(BsPoint& p, const EffectiveFamily& f, const SlenderPlates& slender, SideStresses sides,
                  RemovedWidths& w)
{
    if (slender.upper || slender.lower) {
        w = FlangeIneffectiveWidths(p, f, kModeMz);
        if (f.layout != EffectiveLayout::Channel) {
            if (sides.f1 >= sides.f2)
                w.a1 = w.b1 = 0.0;
            else
                w.a2 = w.b2 = 0.0;
        }
        if (!slender.lower) w.ClearLower();
        if (!slender.upper) w.ClearUpper();
    }
    if (!slender.web) return true;
    // A channel's web lies at the fibre of side 17: compressed there, it loses what uniform
    // compression takes, more than the web rule of a web on the neutral axis.
    if (f.layout == EffectiveLayout::Channel && sides.f2 > kEffectiveForce)
        return WebIneffectiveDepth(p, f, kModeAxial, 1.0, 0.0, 0.0, w);
    const int mode = f.layout == EffectiveLayout::Tee ? kModeMz : kModeMy;
    return WebIneffectiveDepth(p, f, mode, 1.0, 1.0, 1.0, w);
}

// ZeffZ of a box whose slender flanges lose the widths w.a1 = w.b1 at w.yb.
std::optional<double> BoxModulusZ(BsPoint& p, const EffectiveFamily& f, RemovedWidths w, double eNz)
{
    const auto e = EffectiveProperties(p, f, kModeMz, w, eNz);
    if (!e) return std::nullopt;
    return e->Zeff;
}

// Step C of boxes: the compressed web first; then the flanges, under the stress gradient across
// them and, as the rule of uniform compression also reads, over their whole width about their
// centre: the smaller modulus of the two stands, as neither is larger than the section's.
bool BoxZ(BsPoint& p, const EffectiveFamily& f, const SlenderPlates& slender, double eNz)
{
    const steelsect::SectionData& s = p.sec;
    const double N = p.forces.N;
    const double Mz = p.forces.Mz;
    double f1 = (-Mz - N * eNz) / (s.Iz / s.d16);
    double f2 = (Mz + N * eNz) / (s.Iz / s.d17);
    double psi = -1.0;
    RemovedWidths w;
    if (slender.web) {
        w = FlangeIneffectiveWidths(p, f, kModeMz);
        const auto sideOnly = EffectiveProperties(p, f, kModeMz, w, eNz);
        if (!sideOnly) return false;
        f1 = sideOnly->f1;
        f2 = sideOnly->f2;
        psi = sideOnly->psi;
    }
    if (!(slender.upper || slender.lower)) {
        const auto Z = BoxModulusZ(p, f, w, eNz);
        if (Z) p.r.ZeffZ = *Z;
        return Z.has_value();
    }
    RemovedWidths gradient;
    if (!WebIneffectiveDepth(p, f, kModeMz, psi, f1, f2, gradient)) return false;
    RemovedWidths across = w;
    across.a1 = across.b1 = gradient.dw;
    across.yb = gradient.zw;
    RemovedWidths uniform = w;
    const RemovedWidths flanges = FlangeIneffectiveWidths(p, f, kModeAxial);
    uniform.a1 = uniform.b1 = flanges.a1;
    uniform.yb = flanges.yb;
    for (RemovedWidths* reading : {&across, &uniform}) {
        if (!slender.upper) reading->a1 = 0.0;
        if (!slender.lower) reading->b1 = 0.0;
    }
    const auto Zacross = BoxModulusZ(p, f, across, eNz);
    const auto Zuniform = BoxModulusZ(p, f, uniform, eNz);
    if (!Zacross || !Zuniform) return false;
    p.r.ZeffZ = std::min(*Zacross, *Zuniform);
    return true;
}

// Step C: Mz with N about the shifted centroid.
bool BendingZStep(BsPoint& p, const EffectiveFamily& f, const SlenderPlates& slender, double eNz)
{
    const steelsect::SectionData& s = p.sec;
    if (!AllPositive({s.Iz, s.d16, s.d17})) return false;
    if (f.layout == EffectiveLayout::Box) return BoxZ(p, f, slender, eNz);
    const double N = p.forces.N;
    const double Mz = p.forces.Mz;
    const SideStresses sides{(-Mz - N * eNz) / (s.Iz / s.d16), (Mz + N * eNz) / (s.Iz / s.d17)};
    RemovedWidths w;
    if (!OpenSectionZ(p, f, slender, sides, w)) return false;
    const auto e = EffectiveProperties(p, f, kModeMz, w, eNz);
    if (!e) return false;
    p.r.ZeffZ = e->Zeff;
    return true;
}

// Step D: a compression off the effective centroid of a monosymmetric section bends it.
void ShiftedForceCase(CODE_Result& r, SHORT shape, double N)
{
    if (!(N > kCaseShift)) return;
    if (IsShapeIn(shape, {{26, 29}, {32, 33}, {48, 49}}) && std::fabs(r.ShiftY) > kCaseShift) {
        if (r.ForceCase == 4) r.ForceCase = 5;
        else if (r.ForceCase == 6) r.ForceCase = 7;
    }
    if (IsShapeIn(shape, {{37, 38}, {50, 50}, {52, 52}, {58, 58}}) && std::fabs(r.ShiftZ) > kCaseShift) {
        if (r.ForceCase == 4) r.ForceCase = 6;
        else if (r.ForceCase == 5) r.ForceCase = 7;
    }
}

void EffectiveWidths(BsPoint& p, const EffectiveFamily& f)
{
    CODE_Result& r = p.r;
    const SlenderPlates slender = SlenderPlatesOf(r, p.shape);
    double eNy = 0.0;
    double eNz = 0.0;
    const double N = p.forces.N;
    bool ok = true;
    if (N > kEffectiveForce) ok = AxialStep(p, f, slender, eNy, eNz);
    if (ok && (std::fabs(p.forces.My) > kEffectiveForce || std::fabs(N * eNy) > kEffectiveForce))
        ok = BendingYStep(p, f, slender, eNy);
    if (ok && (std::fabs(p.forces.Mz) > kEffectiveForce || std::fabs(N * eNz) > kEffectiveForce))
        ok = BendingZStep(p, f, slender, eNz);
    // What the slender plates leave has no area, stiffness or fibre to divide by, or a plate the
    // widths are taken from is missing: made-up plates.
    if (!ok) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    r.ShiftY = eNy;
    r.ShiftZ = eNz;
    ShiftedForceCase(r, p.shape, N);
}

bool IsEffectiveWidthShape(SHORT shape)
{
    return IsShapeIn(shape, {{10, 33}, {35, 35}, {37, 40}, {42, 42}, {44, 44}, {47, 50}, {52, 53}, {58, 60}, {75, 77}});
}

}  // namespace

void SlenderEffectiveSection(BsPoint& p)
{
    if (IsShapeIn(p.shape, {{1, 2}, {5, 7}, {84, 84}})) {
        SlenderAngle(p);
    } else if (IsShapeIn(p.shape, {{34, 34}, {36, 36}, {46, 46}, {54, 54}, {57, 57}, {61, 61}})) {
        SlenderTube(p);
    } else if (!IsEffectiveWidthShape(p.shape)) {
        p.r.Flags |= kFlagNoEffectiveSection;
        p.Refuse(kReasonNoEffectiveSection);
    } else if (const auto family = EffectiveFamilyOf(p.r.SectionFamily)) {
        EffectiveWidths(p, *family);
    } else {
        // A shape of the effective-width rules whose host family has none.
        p.r.Flags |= kFlagNoEffectiveSection;
        p.Refuse(kReasonNoEffectiveSection);
    }
}

}  // namespace steeluk

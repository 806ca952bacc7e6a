// The effective section of a slender section: simple reduction factors for angles and circular
// hollow sections, the effective widths of I and H sections (steps A to D), and the flags of the
// slender sections no rule covers.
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

SlenderPlates SlenderPlatesOf(const CODE_Result& r, SHORT shape)
{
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

// Step A: uniform compression N / A; the shifts of the centroid.
bool AxialStep(BsPoint& p, const SlenderPlates& slender, double& eNy, double& eNz)
{
    RemovedWidths w;
    if (slender.upper || slender.lower) {
        w = FlangeIneffectiveWidths(p, kModeAxial);
        if (!slender.lower) w.ClearLower();
        if (!slender.upper) w.ClearUpper();
    }
    if (slender.web) WebIneffectiveDepth(p, kModeAxial, 1.0, 0.0, 0.0, w);  // uniform: needs no depth
    const auto e = EffectiveProperties(p, kModeAxial, w, 0.0);
    if (!e) return false;
    p.r.Aeff = e->Aeff;
    eNy = e->eNy;
    eNz = e->eNz;
    return true;
}

// Step B: My with the moment of N about the shifted centroid; the compressed flange first, then
// the web under the stresses of the section without those tips.
bool BendingYStep(BsPoint& p, const SlenderPlates& slender, double eNy)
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
        w = FlangeIneffectiveWidths(p, kModeMy);
        if (f1 >= f2)
            w.ClearLower();
        else
            w.ClearUpper();
        const auto flangesOnly = EffectiveProperties(p, kModeMy, w, eNy);
        if (!flangesOnly) return false;
        f1 = flangesOnly->f1;
        f2 = flangesOnly->f2;
        psi = flangesOnly->psi;
    }
    if (slender.web && !WebIneffectiveDepth(p, kModeMy, psi, f1, f2, w)) return false;
    if (!w.Any()) {
        r.ZeffY = r.Zy;
        return true;
    }
    const auto e = EffectiveProperties(p, kModeMy, w, eNy);
    if (!e) return false;
    r.ZeffY = e->Zeff;
    return true;
}

// Step C: Mz with N about the shifted centroid: the tips on the compressed side.
bool BendingZStep(BsPoint& p, const SlenderPlates& slender, double eNz)
{
    const steelsect::SectionData& s = p.sec;
    if (!AllPositive({s.Iz, s.d16, s.d17})) return false;
    const double N = p.forces.N;
    const double Mz = p.forces.Mz;
    const double f1 = (-Mz - N * eNz) / (s.Iz / s.d16);
    const double f2 = (Mz + N * eNz) / (s.Iz / s.d17);
    RemovedWidths w;
    if (slender.upper || slender.lower) {
        w = FlangeIneffectiveWidths(p, kModeMz);
        if (f1 >= f2) {
            w.a1 = w.b1 = 0.0;
            if (!slender.lower) w.b2 = 0.0;
            if (!slender.upper) w.a2 = 0.0;
        } else {
            w.a2 = w.b2 = 0.0;
            if (!slender.lower) w.b1 = 0.0;
            if (!slender.upper) w.a1 = 0.0;
        }
    }
    if (slender.web && !WebIneffectiveDepth(p, kModeMy, 1.0, 1.0, 1.0, w)) return false;
    const auto e = EffectiveProperties(p, kModeMz, w, 0.0);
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

void EffectiveWidths(BsPoint& p)
{
    CODE_Result& r = p.r;
    const SlenderPlates slender = SlenderPlatesOf(r, p.shape);
    double eNy = 0.0;
    double eNz = 0.0;
    const double N = p.forces.N;
    bool ok = true;
    if (N > kEffectiveForce) ok = AxialStep(p, slender, eNy, eNz);
    if (ok && (std::fabs(p.forces.My) > kEffectiveForce || std::fabs(N * eNy) > kEffectiveForce))
        ok = BendingYStep(p, slender, eNy);
    if (ok && (std::fabs(p.forces.Mz) > kEffectiveForce || std::fabs(N * eNz) > kEffectiveForce))
        ok = BendingZStep(p, slender, eNz);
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
    } else if (!HasEffectiveWidthRule(p.r.SectionFamily)) {
        // Channels, tees, boxes and the I sections with two webs: their widths are not built yet.
        p.Refuse(kReasonCheckNotBuilt);
    } else {
        EffectiveWidths(p);
    }
}

}  // namespace steeluk

// The class-4 effective section of one point, in three independent steps: the axial force, the
// moment about y and the moment about z, each on the plates that its own stresses compress.
#include "modules/steelno/calc/ns_effective_section.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/modulecore/one_of.h"
#include "common/steelsect/flange_sides.h"
#include "common/steelsect/section_moduli.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {
namespace {

constexpr SHORT kSlenderClass = 4;
constexpr double kEffectiveForceAbsent = 0.1;   // N, and N m for the moments
constexpr double kEffectiveStressAbsent = 0.1;  // Pa
constexpr double kEffectiveStripAbsent = 1e-6;  // m
constexpr double kEffectiveCaseAbsent = 1e-6;
constexpr double kEffectiveMinValue = 1e-12;
// The plate widths only this step reads: the web plate, and a plate part of each flange.
constexpr int kSectionValueWebPlate = 3;
constexpr int kSectionValuePlate1 = 8;
constexpr int kSectionValuePlate2 = 9;

bool IsEffectiveShape(SHORT shape)
{
    return (shape >= 12 && shape <= 25) || shape == 10 || shape == 30 || shape == 31 || shape == 35 ||
           (shape >= 37 && shape <= 40) || shape == 42 || shape == 44 || shape == 47 || shape == 48 ||
           shape == 50 || shape == 52 || shape == 53 || (shape >= 58 && shape <= 60) || (shape >= 75 && shape <= 77);
}

// Families whose web hole stands for two webs.
bool HasTwoWebs(SHORT family)
{
    return modulecore::IsOneOf(family, {5, 9, 11, 14, 15});
}

bool IsBoxFamily(SHORT family)
{
    return modulecore::IsOneOf(family, {11, 14, 15});
}

bool IsChannel(SHORT family)
{
    return family == 8 || family == 19;
}

bool IsEffectivePositive(double v)
{
    return v > kEffectiveMinValue && std::isfinite(v);
}

// The part classes: w the web, f the first flange, f2 the second (its own only for shape 48).
struct SlenderParts {
    bool web = false;
    bool flange = false;
    bool flange2 = false;
};

// Of unequal flanges each is slender by its own class: PartClassB holds the larger of the two
// where Mz classifies them, which would strip the first flange for the second's slenderness.
SlenderParts SlenderPartsOf(const NsPoint& p)
{
    const CODE_Result& r = p.r;
    const bool unequal = p.shape == steelsect::kUnequalFlangesShape;
    const SHORT f = unequal ? p.firstFlangeClass : r.PartClassB;
    const SHORT f2 = unequal ? r.PartClassC : r.PartClassB;
    return {r.PartClassA == kSlenderClass, f == kSlenderClass, f2 == kSlenderClass};
}

// The plate part of the second flange: its own (value 9); of a section with flanges of one size,
// the first's where the file gives it none.
double SecondFlangePart(NsPoint& p, double firstPart)
{
    const double part = p.in.GetSectionValue(kSectionValuePlate2, 0);
    if (p.shape == steelsect::kUnequalFlangesShape || part > 0.0) return part;
    return firstPart;
}

// Where the hole's position starts: the outer fibre on the sigmaB side, past the plate beside it
// and its root or weld. Where a moment compresses one side the plate lies midway between its
// neighbours, so that either side may be the compressed one; under an axial force alone, which
// compresses no side more (a moment of noise size beside it too), as the section is laid out from
// the z- side (and a box's flange from the y+ side). The web lies between the flanges, a box
// flange between the webs.
void SetPlateStarts(const NsPoint& p, EffectiveSectionInput& in)
{
    const steelsect::PlasticMoments plastic =
        steelsect::PlasticMomentsOf({p.r.WplY, p.r.WplZ}, {p.r.WelY, p.r.WelZ}, p.r.Fy);
    if (steelsect::MomentCompressesASide(in.My, in.Mz, plastic)) {
        in.webStart = steelsect::PlateStart(in.h, in.tf2, in.tf, in.dw);
        in.flangeStart = steelsect::PlateStart(in.b, in.tw, in.tw, in.cf);
    } else {
        in.webStart = steelsect::PlateStartFromSide(p.sec, p.shape, in.tf);
        in.flangeStart = steelsect::PlateStartFromSide(p.sec, p.shape, in.tw);
    }
}

EffectiveSectionInput ReadEffectiveInput(NsPoint& p)
{
    const steelsect::SectionData& s = p.sec;
    const steelsect::FlangePlate second = steelsect::SecondFlange(s, p.shape);
    EffectiveSectionInput in;
    in.shape = p.shape;
    in.family = p.r.SectionFamily;
    in.h = s.h;
    in.dw = p.in.GetSectionValue(kSectionValueWebPlate, 0);
    in.b = s.b;
    in.b2 = second.b;
    in.cf = p.in.GetSectionValue(kSectionValuePlate1, 0);
    in.cf2 = SecondFlangePart(p, in.cf);
    in.tw = s.tw;
    in.tf = s.tf;
    in.tf2 = second.t;
    in.r = s.r;
    in.dyMinus = s.d16;
    in.dyPlus = s.d17;
    in.dzPlus = s.d18;
    in.dzMinus = s.d19;
    in.Iy = s.Iy;
    in.Iz = s.Iz;
    in.A = s.A;
    in.epsilon = std::sqrt(235.0e6 / p.material.fy);
    in.N = p.forces.N;
    in.My = p.forces.My;
    in.Mz = p.forces.Mz;
    SetPlateStarts(p, in);
    return in;
}

// Every value a step divides by.
bool HasEffectiveDivisors(const EffectiveSectionInput& in)
{
    for (double v : {in.tw, in.tf, in.tf2, in.A, in.Iy, in.Iz, in.dyMinus, in.dyPlus, in.dzPlus, in.dzMinus}) {
        if (!IsEffectivePositive(v)) return false;
    }
    return true;
}

bool HasStrips(const FlangeWidths& f, const WebWidth& w)
{
    return std::max({f.a, f.c, f.d, f.e, w.hw}) > kEffectiveStripAbsent;
}

WebWidth WebHole(const EffectiveSectionInput& in, double psi, double sigmaA, double sigmaB)
{
    WebWidth w = WebEffectiveWidth(in, 1, psi, sigmaA, sigmaB);
    if (HasTwoWebs(in.family)) w.hw *= 2.0;
    return w;
}

// The step under N alone: the shifts of the neutral axis and the effective area.
bool AxialEffectiveStep(const EffectiveSectionInput& in, const SlenderParts& parts, EffectiveProperties& axial)
{
    double sigmaA = in.N / in.A;
    double sigmaB = sigmaA;
    double psi = 1.0;
    FlangeWidths flanges;
    if (parts.flange || parts.flange2) {
        flanges = FlangeEffectiveWidths(in, 1.0);
        if (!parts.flange2) flanges.d = flanges.e = 0.0;
        if (!parts.flange) flanges.a = flanges.c = 0.0;
    }
    WebWidth web;
    if (parts.web) {
        if (in.shape == 48 && (parts.flange || parts.flange2)) {
            // Unequal flanges: the web takes the stresses of the section without its flange strips.
            const EffectiveProperties first = EffectiveSectionProperties(in, 0, flanges, WebWidth{});
            if (!first.valid) return false;
            psi = first.psi;
            sigmaA = first.sigma1;
            sigmaB = first.sigma2;
        }
        web = WebHole(in, psi, sigmaA, sigmaB);
    }
    axial = EffectiveSectionProperties(in, 0, flanges, web);
    return axial.valid;
}

// The step under My and the moment of N about the shifted axis: WeffY when a part is reduced.
bool BendingYEffectiveStep(const EffectiveSectionInput& in, const SlenderParts& parts, double eNy, CODE_Result& r)
{
    double sigmaTop = (in.My - in.N * eNy) / (in.Iy / in.dzPlus);
    double sigmaBottom = (in.N * eNy - in.My) / (in.Iy / in.dzMinus);
    double psi = steelsect::MinMaxRatio(sigmaTop, sigmaBottom);
    FlangeWidths flanges;
    if ((parts.flange2 && sigmaBottom > kEffectiveStressAbsent) || (parts.flange && sigmaTop > kEffectiveStressAbsent)) {
        flanges = FlangeEffectiveWidths(in, 1.0);
        if (sigmaTop >= sigmaBottom) {
            flanges.d = flanges.e = 0.0;
        } else {
            flanges.a = flanges.c = 0.0;
        }
        const EffectiveProperties first = EffectiveSectionProperties(in, 1, flanges, WebWidth{});
        if (!first.valid) return false;
        psi = first.psi;
        sigmaTop = first.sigma1;
        sigmaBottom = first.sigma2;
    }
    const WebWidth web = parts.web ? WebHole(in, psi, sigmaTop, sigmaBottom) : WebWidth{};
    if (!HasStrips(flanges, web)) return true;
    const EffectiveProperties bent = EffectiveSectionProperties(in, 1, flanges, web);
    if (!bent.valid) return false;
    r.WeffY = bent.Wy;
    return true;
}

// Boxes about z: the compressed web in uniform compression, the flanges as internal plates
// under the stresses of the section without that web's hole.
bool BoxBendingZEffectiveStep(const EffectiveSectionInput& in, const SlenderParts& parts, double sigma1, double sigma2,
                              CODE_Result& r)
{
    double psi = -1.0;
    WebWidth web;
    if (parts.web) {
        web = WebEffectiveWidth(in, 1, 1.0, 1.0, 1.0);
        const EffectiveProperties first = EffectiveSectionProperties(in, 2, FlangeWidths{}, web);
        if (!first.valid) return false;
        psi = first.psi;
        sigma1 = first.sigma1;
        sigma2 = first.sigma2;
    }
    FlangeWidths flanges;
    if (parts.flange || parts.flange2) {
        const WebWidth strip = WebEffectiveWidth(in, 2, psi, sigma1, sigma2);
        flanges.a = strip.hw;
        flanges.d = strip.hw;
        flanges.p = strip.zw;
    }
    const EffectiveProperties bent = EffectiveSectionProperties(in, 2, flanges, web);
    if (!bent.valid) return false;
    r.WeffZ = bent.Wz;
    return true;
}

// Keeps the strips of the compressed flange halves: c and e on the y- side, a and d on the y+.
void KeepCompressedHalves(const SlenderParts& parts, bool yMinusCompressed, FlangeWidths& f)
{
    if (yMinusCompressed) {
        f.a = f.d = 0.0;
        if (!parts.flange2) f.e = 0.0;
        if (!parts.flange) f.c = 0.0;
    } else {
        f.c = f.e = 0.0;
        if (!parts.flange2) f.d = 0.0;
        if (!parts.flange) f.a = 0.0;
    }
}

bool BendingZEffectiveStep(const EffectiveSectionInput& in, const SlenderParts& parts, double eNz, CODE_Result& r)
{
    const double sigma1 = (-in.Mz - in.N * eNz) / (in.Iz / in.dyMinus);
    const double sigma2 = (in.N * eNz + in.Mz) / (in.Iz / in.dyPlus);
    if (IsBoxFamily(in.family)) return BoxBendingZEffectiveStep(in, parts, sigma1, sigma2, r);
    const bool channel = IsChannel(in.family);
    double psi = 0.0;
    if (channel) psi = steelsect::MinMaxRatio(sigma1, sigma2);
    if (in.family == 5) psi = 0.5;
    FlangeWidths flanges;
    if (parts.flange || parts.flange2) {
        flanges = FlangeEffectiveWidths(in, psi);
        if (!channel) KeepCompressedHalves(parts, sigma1 >= sigma2, flanges);
    }
    const WebWidth web = parts.web ? WebEffectiveWidth(in, 1, 1.0, sigma1, sigma2) : WebWidth{};
    const EffectiveProperties bent = EffectiveSectionProperties(in, 2, flanges, web);
    if (!bent.valid) return false;
    r.WeffZ = bent.Wz;
    return true;
}

// An eccentric axial force adds the moment it makes about the shifted axis to the force case.
void ShiftForceCase(const EffectiveSectionInput& in, CODE_Result& r)
{
    if (!(in.N > kEffectiveCaseAbsent)) return;
    if (in.shape == 48 && std::abs(r.ENy) > kEffectiveCaseAbsent) {
        if (r.ForceCase == 4) r.ForceCase = 5;
        else if (r.ForceCase == 6) r.ForceCase = 7;
    }
    if (modulecore::IsOneOf(in.shape, {37, 38, 50, 52, 58}) && std::abs(r.ENz) > kEffectiveCaseAbsent) {
        if (r.ForceCase == 4) r.ForceCase = 6;
        else if (r.ForceCase == 5) r.ForceCase = 7;
    }
}

bool RunEffectiveSteps(EffectiveSectionInput& in, const SlenderParts& parts, CODE_Result& r)
{
    if (in.N > kEffectiveForceAbsent) {
        EffectiveProperties axial;
        if (!AxialEffectiveStep(in, parts, axial)) return false;
        r.ENy = axial.eNy;
        r.ENz = axial.eNz;
        r.Aeff = axial.Aeff;
        in.eNzAxial = axial.eNz;
    }
    if (std::abs(in.My) > kEffectiveForceAbsent || std::abs(in.N * r.ENy) > kEffectiveForceAbsent) {
        if (!BendingYEffectiveStep(in, parts, r.ENy, r)) return false;
    }
    if (std::abs(in.Mz) > kEffectiveForceAbsent || std::abs(in.N * r.ENz) > kEffectiveForceAbsent) {
        if (!BendingZEffectiveStep(in, parts, r.ENz, r)) return false;
    }
    return true;
}

}  // namespace

void ComputeEffectiveSection(NsPoint& p)
{
    CODE_Result& r = p.r;
    if (!IsEffectiveShape(p.shape)) {
        r.CheckFlags |= kFlagNoEffectiveSection;
        return;
    }
    if (!IsEffectivePositive(p.material.fy)) {
        p.Refuse(kReasonInvalidMaterial);
        return;
    }
    EffectiveSectionInput in = ReadEffectiveInput(p);
    if (!HasEffectiveDivisors(in)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const SlenderParts parts = SlenderPartsOf(p);
    // A slender web loses its hole over its plate depth, a slender flange its strips over its
    // plate part: left out, either would count whole.
    if ((parts.web && !IsEffectivePositive(in.dw)) || (parts.flange && !IsEffectivePositive(in.cf)) ||
        (parts.flange2 && !IsEffectivePositive(in.cf2))) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    r.ENy = 0.0;
    r.ENz = 0.0;
    if (!RunEffectiveSteps(in, parts, r)) {
        // What remains of the section has no area or stiffness to check.
        p.Refuse(kReasonNotEvaluable);
        return;
    }
    ShiftForceCase(in, r);
}

}  // namespace steelno

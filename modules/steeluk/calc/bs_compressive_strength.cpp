// The compressive strength of the point about y and z: the slendernesses, the strut curves and
// the Perry-Robertson strengths pc, and the compression resistances Pcy, Pcz.
#include <cmath>
#include <numbers>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/codefw/not_checkable.h"
#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_perry.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/bs_strut_curves.h"

namespace steeluk {
namespace {

using modulecore::IsPhysicalMagnitude;
using modulecore::IsPositiveQuantity;

// Radii of gyration below this give no slenderness; an area at or below it gives this radius.
constexpr double kSmallRadius = 1e-6;
constexpr double kNoRadius = 1e-7;
constexpr double kWeldedReduction = 20e6;  // Pa, off py for the compressive strength of welded sections
constexpr double kNoImperfection = 1e-6;

bool IsWeldedForCompression(SHORT family)
{
    return family == 10 || family == 14 || family == 15 || family == 17 || family == 18;
}

double AxisSlendernessOf(double factor, double length, double radius)
{
    // A negative factor or length counts by its magnitude: no slenderness below 0.
    return radius <= kSmallRadius ? 0.0 : std::fabs(factor) * std::fabs(length) / radius;
}

// Both slendernesses; refuses a section whose area or second moments are no quantity.
void SetSlendernesses(BsPoint& p)
{
    CODE_Result& r = p.r;
    const steelsect::SectionData& f = p.secFlagged;
    const bool hasArea = f.A * 1e6 > 1e-6;
    const double ry = hasArea ? std::sqrt(std::fabs(f.Iy / f.A)) : kNoRadius;
    const double rz = hasArea ? std::sqrt(std::fabs(f.Iz / f.A)) : kNoRadius;
    r.LambdaY = AxisSlendernessOf(p.BuckFactorY, p.in.GetValue(kValueSegmentLengthY), ry);
    r.LambdaZ = AxisSlendernessOf(p.BuckFactorZ, p.in.GetValue(kValueSegmentLengthZ), rz);
    p.slendernessY = r.LambdaY;
    p.slendernessZ = r.LambdaZ;
    if (r.SectionClass != 4) return;
    // The slender section's slenderness scales by (Aeff / Ag)^0.5 for pc, as the code's clause for
    // slender struts has it; by Aeff / Ag it would fall further and overstate pc. The limit
    // slenderness stays on LE / r.
    if (!IsPositiveQuantity(p.sec.A) || !IsPositiveQuantity(r.Aeff)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const double scale = std::sqrt(r.Aeff / p.sec.A);
    r.LambdaY *= scale;
    r.LambdaZ *= scale;
}

struct AxisStrength {
    double& pE;
    double& eta;
    double& phi;
    double& pc;
};

void StrengthOfAxis(double lambda, double robertson, double lambda0, double E, double py, AxisStrength out)
{
    double eta = robertson * (lambda - lambda0) / 1000.0;
    if (eta < kNoImperfection) eta = 0.0;
    const PerryStrength s = PerryRobertson(lambda, eta, E, py);
    out.pE = s.pE;
    out.eta = eta;
    out.phi = s.phi;
    out.pc = s.p > py ? py : s.p;
}

bool ValidCurveCode(SHORT curve) { return curve >= 0 && curve <= 4; }

}  // namespace

void CompressiveStrength(BsPoint& p)
{
    CODE_Result& r = p.r;
    SetSlendernesses(p);
    if (p.Refused() || !(p.forces.N > codefw::kPresentMagnitude)) return;
    if (r.BucklingY == 0 && r.BucklingZ == 0) {
        r.PcyResistance = r.Pc;
        r.PczResistance = r.Pc;
        return;
    }
    if (!ValidCurveCode(p.def.CurveY) || !ValidCurveCode(p.def.CurveZ)) {
        p.Refuse(codefw::kReasonStoredCode);
        return;
    }
    const double area = r.SectionClass == 4 ? r.Aeff : p.sec.A;
    const double py = IsWeldedForCompression(r.SectionFamily) ? r.Py - kWeldedReduction : r.Py;
    if (!IsPositiveQuantity(area)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    if (!IsPositiveQuantity(py) || !IsPositiveQuantity(r.ModulusE)) {
        p.Refuse(kReasonInvalidMaterial);
        return;
    }
    const StrutCurvePair curves = StrutCurves(r.SectionFamily, p.shape, p.secFlagged, p.def);
    r.RobertsonY = curves.y.robertson;
    r.RobertsonZ = curves.z.robertson;
    r.CurveY = curves.y.letter;
    r.CurveZ = curves.z.letter;
    const double lambda0 = 0.2 * std::sqrt(std::numbers::pi * std::numbers::pi * r.ModulusE / py);
    StrengthOfAxis(r.LambdaY, r.RobertsonY, lambda0, r.ModulusE, py, {r.PeY, r.EtaY, r.PhiY, r.PcY});
    StrengthOfAxis(r.LambdaZ, r.RobertsonZ, lambda0, r.ModulusE, py, {r.PeZ, r.EtaZ, r.PhiZ, r.PcZ});
    r.PcyResistance = area * r.PcY;
    r.PczResistance = area * r.PcZ;
    if (r.BucklingY == 0)
        r.PcyResistance = r.Pc;
    else if (r.BucklingZ == 0)
        r.PczResistance = r.Pc;
    if (!IsPhysicalMagnitude(r.PcyResistance) || !IsPhysicalMagnitude(r.PczResistance))
        p.Refuse(kReasonCompressionNotEvaluable);
}

}  // namespace steeluk

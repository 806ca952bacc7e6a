// The seventeen ordered steps of one point; each reads what the earlier ones left in the record.
#include <cmath>

#include "modules/steelru/calc/check_driver.h"
#include "modules/steelru/calc/check_driver_buckling.h"
#include "modules/steelru/calc/check_driver_faults.h"
#include "modules/steelru/calc/check_driver_inputs.h"
#include "modules/steelru/calc/design_strength.h"
#include "modules/steelru/calc/input_flange.h"
#include "modules/steelru/calc/input_shear.h"
#include "modules/steelru/calc/limit_slenderness.h"
#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/plate_slenderness.h"
#include "modules/steelru/calc/section_moduli.h"
#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/calc/strength_check.h"
#include "modules/steelru/calc/stress_state.h"

namespace steelru {
namespace {

// Steps 1 to 7: classification, stresses, strengths, moduli, the compressed flange and the
// mid-height shear stresses. Answers a reason when the point cannot be checked.
LONG CheckDriverPrepare(const PointInput& in, const PointClass& cls, CODE_Result& r)
{
    r.SectionFamily = static_cast<SHORT>(cls.family);
    r.StressState = static_cast<SHORT>(ClassifyStresses(in.forces, in.section, in.shape, r));
    const DesignStrengthInput strengths{in.nominalYield,
                                        in.nominalUltimate,
                                        in.elasticity,
                                        LargestPlateThickness(in.shape, in.section),
                                        cls.family,
                                        in.definition.gammaM0,
                                        in.definition.gammaM1,
                                        in.gammaN};
    if (const LONG reason = DesignStrengthReason(DesignStrengths(strengths, r)); reason != codefw::kReasonNone) {
        return reason;
    }
    SectionModuli(in.forces, in.section, r);
    if (LateralBucklingFlange(in, r) == FlangeOutcome::kStoredCode) return codefw::kReasonStoredCode;
    MidHeightShearStresses(in.shape, in, r);
    return codefw::kReasonNone;
}

// The families whose factors of SNiP tables 66 and 73 (c, n, eta) are looked up by Af / Aw.
constexpr int kFirstAreaFamily = 3;
constexpr int kLastAreaFamily = 20;

// The areas Af and Aw that those tables read, made of the section's plates: a section without one
// (a pair of angles given no tf) has no factor to take.
bool TableAreasGiven(int family, const formulas::TableSection& table)
{
    const auto positive = [](double area) { return std::isfinite(area) && area > formulas::kZeroDivisor; };
    if (family < kFirstAreaFamily || family > kLastAreaFamily) return true;
    return positive(table.flangeArea) && positive(table.webArea);
}

LimitSlendernessInput CheckDriverLimitInput(const PointInput& in, const CODE_Result& r)
{
    return {in.forces.n,           in.section[kSecArea],     r.PhiY,
            r.PhiZ,                r.Ry,                     r.GammaCStability,
            r.GammaN,              in.compressionLimitKind,  in.compressionLimitValue,
            in.tensionLimitKind,   in.tensionLimitValue,     in.dynamicLoads};
}

// Steps 8 to 13: buckling factors, phi_b, the eccentric factors, the limit slenderness and the
// plate ratios.
LONG CheckDriverFactors(const PointInput& in, const PointClass& cls, double ryOverE, CODE_Result& r)
{
    BucklingFactorPhi(in, ryOverE, r);
    const formulas::TableSection table = TableSectionOf(in, cls, r.StressState);
    if (!TableAreasGiven(cls.family, table)) return kReasonInvalidSection;
    const StrengthPlastic plastic = PlasticFactorsOf(in, table);
    if (const LONG reason = LtbReason(LtbFactorPhiB(LtbInputOf(in, cls, r, ryOverE, plastic), r));
        reason != codefw::kReasonNone) {
        return reason;
    }
    if (const LONG reason = EccentricReason(EccentricCompressionFactors(EccentricInputOf(in, cls, ryOverE, table), r));
        reason != codefw::kReasonNone) {
        return reason;
    }
    LimitSlenderness(CheckDriverLimitInput(in, r), r);
    r.WebLimits[6] = in.section[kSecArea];
    if (!PlateSlenderness(in.shape, in.section, in.parts, ryOverE, r)) return kReasonInvalidSection;
    return codefw::kReasonNone;
}

// Steps 14 to 16: the plate limits, strength and stability; the larger ratio governs.
LONG CheckDriverRatios(const PointInput& in, const PointClass& cls, CODE_Result& r)
{
    const StrengthPlastic plastic = PlasticFactorsOf(in, TableSectionOf(in, cls, r.StressState));
    const StrengthInput strength = StrengthInputOf(in, cls, r, plastic);
    if (const LONG reason = StrengthReason(WebSlendernessLimit(strength, r)); reason != codefw::kReasonNone) return reason;
    if (const LONG reason = StrengthReason(FlangeSlendernessLimit(strength, r)); reason != codefw::kReasonNone) {
        return reason;
    }
    const StrengthOutcome s = CheckSectionResistance(strength, r);
    if (const LONG reason = StrengthReason(s.fault); reason != codefw::kReasonNone) return reason;
    const StabilityOutcome b = CheckMemberStability(StabilityInputOf(in), r);
    if (const LONG reason = StabilityReason(b.fault); reason != codefw::kReasonNone) return reason;
    if (!std::isfinite(s.ratio) || !std::isfinite(b.ratio)) return kReasonNotEvaluable;
    r.Ratio = s.ratio > b.ratio ? s.ratio : b.ratio;
    return codefw::kReasonNone;
}

}  // namespace

RunOutcome RunChecks(const PointInput& in, CODE_Result& r)
{
    const PointClass cls = ClassifyPoint(in);
    if (const LONG reason = CheckDriverPrepare(in, cls, r); reason != codefw::kReasonNone) return {kStatusNotCheckable, reason};
    const double ryOverE = r.Ry / r.Elasticity;
    if (const LONG reason = CheckDriverFactors(in, cls, ryOverE, r); reason != codefw::kReasonNone) {
        return {kStatusNotCheckable, reason};
    }
    if (const LONG reason = CheckDriverRatios(in, cls, r); reason != codefw::kReasonNone) return {kStatusNotCheckable, reason};
    return {r.Ratio <= r.RatioLimit ? kStatusPassed : kStatusFailed, codefw::kReasonNone};
}

}  // namespace steelru

#include "modules/steelno/calc/ns_material.h"

#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_classes.h"
#include "common/steelsect/section_groups.h"
#include "common/steelsect/modulus_ratio.h"
#include "common/steelsect/section_moduli.h"
#include "common/steelsect/thickness_reduction.h"
#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {
namespace {

constexpr double kShearModulus = 80e9;  // Pa

// A partial factor of the definition, or the record's default (with the point refused) where
// the definition's is no design factor (not above 0, beyond the physical range or no number).
double PartialFactor(NsPoint& p, double factor, double fallback)
{
    if (modulecore::IsDesignFactor(factor)) return factor;
    p.Refuse(kReasonInvalidFactor);
    return fallback;
}

bool IsPositiveNumber(double value)
{
    return std::isfinite(value) && value > codefw::kMinDivisor;
}

}  // namespace

void SetMaterialValues(NsPoint& p)
{
    CODE_Result& r = p.r;
    static const CODE_Result kStart{};
    if (!IsPositiveNumber(p.material.fy) || !IsPositiveNumber(p.material.E)) p.Refuse(kReasonInvalidMaterial);
    r.Fy = p.material.fy * ReduceYieldStrengthForThickness(p);
    r.E = p.material.E;
    r.G = kShearModulus;
    r.GammaM1 = PartialFactor(p, p.def.params.gammaM1, kStart.GammaM1);
    r.GammaM2 = PartialFactor(p, p.def.params.gammaM2, kStart.GammaM2);
    r.GammaM0 = r.GammaM1;
}

double ReduceYieldStrengthForThickness(const NsPoint& p)
{
    return steelsect::ReduceYieldStrengthForThickness(p.material.fy, p.material.fu, steelsect::ThickestPlate(p.sec));
}

double ReduceUltimateStrengthForThickness(const NsPoint& p)
{
    return steelsect::ReduceUltimateStrengthForThickness(p.material.fu, steelsect::ThickestPlate(p.sec));
}

SHORT MapShapeToFamily(const NsPoint& p)
{
    return steelsect::MapShapeToFamily(p.shape);
}

SHORT SectionGroup(const NsPoint& p)
{
    return steelsect::SectionGroup(p.shape);
}

void ElasticSectionModuli(NsPoint& p)
{
    const steelsect::SectionModuli w = steelsect::ElasticSectionModuli(p.sec);
    p.r.WelY = w.y;
    p.r.WelZ = w.z;
}

void PlasticSectionProperties(NsPoint& p)
{
    const steelsect::SectionModuli w = steelsect::PlasticSectionProperties(p.r.SectionFamily, p.sec);
    p.r.WplY = w.y;
    p.r.WplZ = w.z;
}

void FlagElasticPlasticModuli(NsPoint& p)
{
    if (p.r.SectionClass != 1 && p.r.SectionClass != 2) return;
    const steelsect::ElasticTaken taken = steelsect::PlasticModuliTakenElastic(p.r.SectionFamily, p.sec);
    if (taken.y && codefw::IsPresent(p.forces.My)) p.r.CheckFlags |= kFlagElasticModulusY;
    if (taken.z && codefw::IsPresent(p.forces.Mz)) p.r.CheckFlags |= kFlagElasticModulusZ;
}

double ShearAreaY(const NsPoint& p)
{
    return steelsect::ShearAreaY(p.sectionGroup, p.shape, p.sec);
}

double ShearAreaZ(const NsPoint& p)
{
    return steelsect::ShearAreaZ(p.sectionGroup, p.shape, p.sec);
}

double AreaRatioBetaA(const NsPoint& p)
{
    if (p.r.SectionClass < 4) return 1.0;
    return codefw::QuotientOrZero(p.r.Aeff, p.sec.A);
}

double ModulusRatioBetaW(const NsPoint& p, double classThreeModulus)
{
    return steelsect::ModulusRatioBetaW(p.r.SectionClass, classThreeModulus, p.r.WeffY, p.r.WplY);
}

double ModulusRatioBetaW(const NsPoint& p)
{
    return ModulusRatioBetaW(p, p.r.WelY);
}

steelsect::TorsionConstants SectionTorsionConstants(const NsPoint& p)
{
    return steelsect::SectionTorsionConstants(p.r.SectionFamily, p.secFlagged, steelsect::BoxTorsion::Formula);
}

}  // namespace steelno

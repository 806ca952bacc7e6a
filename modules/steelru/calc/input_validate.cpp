#include "modules/steelru/calc/input_validate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/modulecore/physical_range.h"
#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/tee_flange.h"

namespace steelru {
namespace {

using formulas::kAbsent;

// Finite and within the physical range of a check's values.
bool InputValidateFinite(double v)
{
    return std::isfinite(v) && modulecore::IsPhysicalMagnitude(v);
}

// A section value is a size: not negative, within the physical range.
bool InputValidateSize(double v)
{
    return InputValidateFinite(v) && v >= -formulas::kZeroDivisor;
}

bool InputValidateForces(const PointInput& in)
{
    const bool values = std::all_of(in.values.begin(), in.values.end(), InputValidateFinite);
    const double lengths[] = {in.lengthY,           in.lengthZ,           in.hostFactorY,       in.hostFactorZ,
                              in.flangeLengthUpper, in.flangeLengthLower, in.flangeFactorUpper, in.flangeFactorLower};
    return values && std::all_of(std::begin(lengths), std::end(lengths), InputValidateFinite);
}

bool InputValidatePositive(double v)
{
    return modulecore::IsPositiveQuantity(v);
}

bool InputValidateSection(const PointInput& in)
{
    const SectionValues& s = in.section;
    if (!std::all_of(s.start.begin(), s.start.end(), InputValidateSize)) return false;
    if (!std::all_of(s.end.begin(), s.end.end(), InputValidateSize)) return false;
    // The area and both second moments at both ends: every buckling and stress check needs them.
    for (const int id : {kSecArea, kSecIy, kSecIz}) {
        if (!InputValidatePositive(s[id]) || !InputValidatePositive(s.AtEnd(id))) return false;
    }
    // Every section has a height and a width: the plate ratios and shear divisors are made of them.
    if (!InputValidatePositive(s[kSecHeight]) || !InputValidatePositive(s[kSecWidth])) return false;
    const bool bendsY = std::fabs(in.forces.my) > kAbsent;
    const bool bendsZ = std::fabs(in.forces.mz) > kAbsent;
    // A shear force needs the shear area it is divided by; lateral buckling the torsion constant.
    if (std::fabs(in.forces.qy) > kAbsent && !InputValidatePositive(s[kSecShearAreaY])) return false;
    if (std::fabs(in.forces.qz) > kAbsent && !InputValidatePositive(s[kSecShearAreaZ])) return false;
    if (bendsY && in.definition.LaterBuck != 0 && !InputValidatePositive(s[kSecTorsion])) return false;
    if (bendsY && !(InputValidatePositive(s[kSecIy]) && InputValidatePositive(s[kSecFibreY1]) &&
                    InputValidatePositive(s[kSecFibreY2]))) {
        return false;
    }
    return !bendsZ || (InputValidatePositive(s[kSecIz]) && InputValidatePositive(s[kSecFibreZ1]) &&
                       InputValidatePositive(s[kSecFibreZ2]));
}

// A bent tee's checks read which fibre its flange lies on.
bool InputValidateTeeFlangeSide(const PointInput& in)
{
    if (!formulas::IsTeeLayout(in.shape)) return true;
    const bool bends = std::fabs(in.forces.my) > kAbsent || std::fabs(in.forces.mz) > kAbsent;
    const int flangeFibre = formulas::TeeFlangeFibre(in.section[kSecFibreY1], in.section[kSecFibreY2]);
    return !bends || flangeFibre != formulas::kNoFlangeFibre;
}

bool InputValidateShearDemand(const PointInput& in)
{
    return std::fabs(in.forces.qy) > kAbsent || std::fabs(in.forces.qz) > kAbsent;
}

// The user's limit is refused only where it would be compared.
bool InputValidateUserLimit(const PointInput& in)
{
    if (!in.slendernessCheckOn) return true;
    if (formulas::IsCompression(in.forces.n)) return !(in.compressionLimitKind == 9 && in.compressionValueRefused);
    if (formulas::IsTension(in.forces.n)) return !(in.tensionLimitKind == 7 && in.tensionValueRefused);
    return true;
}

}  // namespace

LONG ValidatePointInput(const PointInput& in)
{
    if (!InputValidateForces(in)) return kReasonInvalidForces;
    // A bent tee's fibre distances are told first by its own reason, which names them; a value
    // beyond the physical range is still refused as a section value below.
    if (!InputValidateTeeFlangeSide(in)) return kReasonTeeFlangeSide;
    if (!InputValidateSection(in)) return kReasonInvalidSection;
    if (!InputValidatePositive(in.elasticity) || !InputValidatePositive(in.nominalYield) ||
        !std::isfinite(in.nominalUltimate) || !modulecore::IsPhysicalMagnitude(in.nominalUltimate)) {
        return kReasonInvalidMaterial;
    }
    if (!std::isfinite(in.definition.ShearAlfa) || !std::isfinite(in.definition.Anetto) ||
        !std::isfinite(in.definition.CoefY) || !std::isfinite(in.definition.CoefZ) ||
        !std::isfinite(in.definition.UppFlangeCoef) || !std::isfinite(in.definition.LowFlangeCoef)) {
        return kReasonInvalidFactor;
    }
    // Alpha scales the shear stresses: without it a shear force would meet no stress.
    if (InputValidateShearDemand(in) && !InputValidatePositive(in.definition.ShearAlfa)) return kReasonShearFactor;
    if (!modulecore::IsDesignFactor(in.ratioLimit)) return kReasonInvalidRatioLimit;
    if (!InputValidateUserLimit(in)) return kReasonUserLimit;
    return codefw::kReasonNone;
}

}  // namespace steelru

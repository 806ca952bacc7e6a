#include "modules/steelru/calc/input_validate.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

using formulas::kAbsent;

bool InputValidateFinite(double v)
{
    return std::isfinite(v);
}

bool InputValidateForces(const PointInput& in)
{
    const bool values = std::all_of(in.values.begin(), in.values.end(), InputValidateFinite);
    return values && std::isfinite(in.lengthY) && std::isfinite(in.lengthZ) && std::isfinite(in.hostFactorY) &&
           std::isfinite(in.hostFactorZ) && std::isfinite(in.flangeLengthUpper) && std::isfinite(in.flangeLengthLower) &&
           std::isfinite(in.flangeFactorUpper) && std::isfinite(in.flangeFactorLower);
}

bool InputValidatePositive(double v)
{
    return std::isfinite(v) && v > formulas::kZeroDivisor;
}

bool InputValidateSection(const PointInput& in)
{
    const SectionValues& s = in.section;
    if (!std::all_of(s.start.begin(), s.start.end(), InputValidateFinite)) return false;
    if (!std::all_of(s.end.begin(), s.end.end(), InputValidateFinite)) return false;
    if (!InputValidatePositive(s[kSecArea]) || !InputValidatePositive(s.AtEnd(kSecArea))) return false;
    const bool bendsY = std::fabs(in.forces.my) > kAbsent;
    const bool bendsZ = std::fabs(in.forces.mz) > kAbsent;
    if (bendsY && !(InputValidatePositive(s[kSecIy]) && InputValidatePositive(s[kSecFibreY1]) &&
                    InputValidatePositive(s[kSecFibreY2]))) {
        return false;
    }
    return !bendsZ || (InputValidatePositive(s[kSecIz]) && InputValidatePositive(s[kSecFibreZ1]) &&
                       InputValidatePositive(s[kSecFibreZ2]));
}

// The user's limit is refused only where it would be compared.
bool InputValidateUserLimit(const PointInput& in)
{
    if (!in.slendernessCheckOn) return true;
    if (in.forces.n > kAbsent) return !(in.compressionLimitKind == 9 && in.compressionValueRefused);
    if (in.forces.n <= -kAbsent) return !(in.tensionLimitKind == 7 && in.tensionValueRefused);
    return true;
}

}  // namespace

LONG ValidatePointInput(const PointInput& in)
{
    if (!InputValidateForces(in)) return kReasonInvalidForces;
    if (!InputValidateSection(in)) return kReasonInvalidSection;
    if (!std::isfinite(in.definition.ShearAlfa) || !std::isfinite(in.definition.Anetto) ||
        !std::isfinite(in.definition.CoefY) || !std::isfinite(in.definition.CoefZ) ||
        !std::isfinite(in.definition.UppFlangeCoef) || !std::isfinite(in.definition.LowFlangeCoef)) {
        return kReasonInvalidFactor;
    }
    if (!InputValidateUserLimit(in)) return kReasonUserLimit;
    return codefw::kReasonNone;
}

}  // namespace steelru

#include "modules/steelno/calc/ns_input_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/modulecore/physical_range.h"
#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {
namespace {

// Shapes without plate rules (group 5) answer from the host's own values only.
constexpr SHORT kGroupWithoutPlates = 5;

// A section value is a size: finite, not negative, within the physical range.
bool IsSectionSize(double value)
{
    return std::isfinite(value) && value >= 0.0 && modulecore::IsPhysicalMagnitude(value);
}

bool AllSizes(const steelsect::SectionData& s)
{
    const double values[] = {s.h,   s.d,   s.b,   s.b2,  s.tw, s.tf, s.t12, s.tf2,  s.r,     s.d16,  s.d17,
                             s.d18, s.d19, s.It,  s.Iy,  s.Iz, s.A,  s.Av24, s.Av25, s.Wpl26, s.Wpl27};
    return std::all_of(std::begin(values), std::end(values), IsSectionSize);
}

bool AllPositive(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), modulecore::IsPositiveQuantity);
}

// What every check of the point divides by or stands on in one set of section values.
bool IsCheckableSection(const steelsect::SectionData& s, SHORT group, const NsForces& f)
{
    if (!AllSizes(s) || !AllPositive({s.A, s.Iy, s.Iz})) return false;
    if (group != kGroupWithoutPlates && !AllPositive({s.h, s.b})) return false;
    if (codefw::IsPresent(f.My) && !AllPositive({s.d18, s.d19})) return false;
    return !codefw::IsPresent(f.Mz) || AllPositive({s.d16, s.d17});
}

// The yield strength and the modulus always; the ultimate strength is a size and, where the
// point is in tension, a positive one.
bool IsCheckableMaterial(const NsMaterial& m, double N)
{
    if (!modulecore::IsPositiveQuantity(m.fy) || !modulecore::IsPositiveQuantity(m.E)) return false;
    if (!IsSectionSize(m.fu)) return false;
    return !(N < -codefw::kPresentMagnitude) || modulecore::IsPositiveQuantity(m.fu);
}

}  // namespace

void CheckSectionAndMaterial(NsPoint& p)
{
    const SHORT group = SectionGroup(p);
    if (!IsCheckableSection(p.sec, group, p.forces) || !IsCheckableSection(p.secFlagged, group, p.forces))
        p.Refuse(kReasonInvalidSection);
    if (!IsCheckableMaterial(p.material, p.forces.N)) p.Refuse(kReasonInvalidMaterial);
}

}  // namespace steelno

// Plastic interaction of axial force with bending about both axes.
#include <cmath>

#include "modules/steelnl/checklib/biaxial_exponents.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/point_check_support.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kNoAxialForce = 1e-10f;
constexpr float kIShapeExponent = 1.6f;
// An I whose width is at most 0.3 H takes the linear sum.
constexpr float kNarrowFlangeRatio = 0.3f;
constexpr float kBoxWeakAxisLimit = 2.0f / 3.0f;
constexpr float kBoxReducedFactor = 0.75f;
constexpr BiaxialTerms kLinearTerms{1.0f, 1.0f, 1.0f, 1.0f};
constexpr BiaxialTerms kTubeTerms{2.0f, 2.0f, 1.0f, 1.0f};
// InteractionMomentResistances has no rule for the section type.
constexpr int16_t kNoInteractionRule = 6;

// Tests the shape first, then the class: with H 600 and B 150, 0.3 · 600 = 180 is not below 150,
// so the sum is linear whatever the class. The exponent above 1 is left to wider sections in class
// 1 or 2. A vanishing axial force skips the quotient with nu altogether.
BiaxialTerms IShapeTerms(const NLIB_Section& section, const NLIB_Point& point, float axial, float nu)
{
    if (kNarrowFlangeRatio * section.H >= section.B) return kLinearTerms;
    if (point.Class != 1 && point.Class != 2) return kLinearTerms;
    const float exponent = axial < kNoAxialForce ? kIShapeExponent : IShapeBiaxialExponent(QuotientOrInfinity(axial, nu));
    return {exponent, exponent, 1.0f, 1.0f};
}

}  // namespace

float IShapeBiaxialExponent(float axialRatio)
{
    // Keeps the logarithm to ratios strictly between 0 and 1, as log(1) = 0 would be a divisor
    // below; the negated comparison also catches NaN.
    if (!(axialRatio > 0.0f) || axialRatio >= 1.0f) return kIShapeExponent;
    // The logarithm is negative here, so fabs makes the term a reduction: a ratio of 0.5 gives 0.5
    // / 1.386 = 0.361 and an exponent of 1.239. At 0.7 the result would be 0.62, which the floor
    // raises to 1.
    const float exponent = kIShapeExponent - std::fabs(axialRatio / (2.0f * std::log(axialRatio)));
    return std::fmax(1.0f, exponent);
}

// The squared and reduced term changes axis with the weak-axis ratio. With y 0.4 and z 0.8 the sum
// is 0.75 · 0.16 + 0.8 = 0.92; with y 0.5 and z 0.6 it is 0.5 + 0.75 · 0.36 = 0.77. Exactly 2/3
// takes the second form.
BiaxialTerms BoxBiaxialTerms(float weakAxisRatio)
{
    if (weakAxisRatio > kBoxWeakAxisLimit) return {2.0f, 1.0f, kBoxReducedFactor, 1.0f};
    return {1.0f, 2.0f, 1.0f, kBoxReducedFactor};
}

void CheckBiaxialBending(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid) return;
    const NLIB_Section* sections = model->Sections;
    const NLIB_Material* materials = model->Materials;
    const NLIB_Geometry* geometry = &model->Geometry;
    const float nu = AxialResistance(context, sections, materials, geometry, point);
    // Index 0 goes with My and index 1 with Mz. Only axialMoment enters this check; the other two
    // arrays just receive the call's remaining results.
    float shearMoment[2] = {0.0f, 0.0f}, shearAxial[2] = {0.0f, 0.0f}, axialMoment[2] = {0.0f, 0.0f};
    int16_t status = 0;
    InteractionMomentResistances(context, sections, materials, geometry, &model->Member, &model->Results, point,
                                 shearMoment, shearAxial, axialMoment, &status);
    AddWeakAxisMessage(context, model, at, kBiaxialClauses.Check, axis);

    const NLIB_Section& section = *at.Section;
    const NLIB_PointForces& f = *at.Forces;
    // Absolute moments keep their signs out of pow, which gives NaN for a negative base with a
    // fractional exponent such as 1.6.
    const float yRatio = QuotientOrInfinity(std::fabs(f.My), axialMoment[0]);
    const float zRatio = QuotientOrInfinity(std::fabs(f.Mz), axialMoment[1]);
    BiaxialTerms terms{};
    // The properties are tested before the type, so a section having both takes the I-shape terms
    // whatever its type.
    if (HasProperty(section, kPropTwoFlangesOneWeb) && HasProperty(section, kPropDoublySymmetric)) {
        terms = IShapeTerms(section, *at.Point, std::fabs(f.Fx), nu);
    } else if (section.Type == kTypeTube) {
        terms = kTubeTerms;
    } else if (section.Type == kTypeBox) {
        terms = BoxBiaxialTerms(zRatio);
    } else {
        AddPointMessage(context, model, at, {kStandardSections, kBiaxialClauses.Check, 0}, kMsgBiaxialNotSupported);
        return;
    }
    // Tested after the section type, so that an unsupported section still gets its message; a
    // supported one with this status ends without a result line.
    if (status == kNoInteractionRule) return;
    const float c1 = std::pow(yRatio, terms.Alpha) * terms.Ky;
    const float c2 = std::pow(zRatio, terms.Beta) * terms.Kz;
    // The sum is the check's ratio: a tube with both ratios at 0.6 gives 0.36 + 0.36 = 0.72.
    AddPointLine(context, model, at, kBiaxialClauses, 0.0f, 2, c1, c2, 0.0f, c1 + c2);
}

}  // namespace nenlib

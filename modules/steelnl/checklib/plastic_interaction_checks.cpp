// Plastic interaction of axial force and bending about one axis, with the shear reduction, for
// I shapes, tubes and boxes.
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/point_check_support.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kCombinedRatioCap = 3.0f;
constexpr float kTubeAxialExponent = 1.7f;
constexpr float kTubeMomentFactor = 1.04f;
// Share of Vpl up to which shear does not reduce the section: half for an I about y, a quarter
// everywhere else.
constexpr float kLowShearIY = 0.5f;
constexpr float kLowShear = 0.25f;

// The resistances of the point that the interaction forms read. Member 0 of the shear pairs
// resists Fy, member 1 Fz; the other pairs are (about y, about z).
struct InteractionResistances {
    float Nu = 0.0f;
    float Elastic[2] = {0.0f, 0.0f};
    float Plastic[2] = {0.0f, 0.0f};
    float Moment[2] = {0.0f, 0.0f};
    float ShearMoment[2] = {0.0f, 0.0f};  // MV
    float ShearAxial[2] = {0.0f, 0.0f};   // NV
    float WebRatio[2] = {0.0f, 0.0f};     // aw
    float ReducedWebRatio[2] = {0.0f, 0.0f};  // ared
};

InteractionResistances ResistancesAt(const NLIB_Context* context, NLIB_Model* model, int16_t point)
{
    InteractionResistances r;
    const NLIB_Section* sections = model->Sections;
    const NLIB_Material* materials = model->Materials;
    const NLIB_Geometry* geometry = &model->Geometry;
    r.Nu = AxialResistance(context, sections, materials, geometry, point);
    float shearArea = 0.0f;
    ShearResistances(context, sections, materials, geometry, point, r.Elastic, r.Plastic, &shearArea);
    BendingResistances(context, sections, materials, geometry, point, r.Moment);
    int16_t status = 0;
    ShearReducedResistances(context, sections, materials, geometry, &model->Member, &model->Results, point,
                            r.ShearMoment, r.ShearAxial, r.WebRatio, r.ReducedWebRatio, &status);
    return r;
}

// The forces of one axis: the moment and the shear that goes with it.
struct AxisForces {
    float N;  // |Fx|
    float M;  // |My| or |Mz|
    float V;  // |Fz| or |Fy|
};

AxisForces ForcesAbout(const NLIB_PointForces& f, int16_t axis)
{
    return axis == 1 ? AxisForces{std::fabs(f.Fx), std::fabs(f.My), std::fabs(f.Fz)}
                     : AxisForces{std::fabs(f.Fx), std::fabs(f.Mz), std::fabs(f.Fy)};
}

// Index of the shear resistance against the shear of the axis (Fz for y, Fy for z).
int ShearMember(int16_t axis) { return axis == 1 ? 1 : 0; }

struct InteractionResult {
    int16_t Formula;
    float Ratio;
};

// |M| / M' + (n / N' − a / 2) / (1 − a / 2) once n exceeds a N' / 2: the linear form of an I
// about y and of a box.
InteractionResult LinearForm(const AxisForces& f, float moment, float axial, float webRatio, const int16_t formulas[2])
{
    const float bending = QuotientOrInfinity(f.M, moment);
    if (f.N > webRatio * axial * 0.5f) {
        const float half = 0.5f * webRatio;
        return {formulas[1], bending + (QuotientOrInfinity(f.N, axial) - half) / (1.0f - half)};
    }
    return {formulas[0], bending};
}

// |M| / M' + ((n / N' − a) / (1 − a))² once n exceeds a N': an I about z.
InteractionResult SquareForm(const AxisForces& f, float moment, float axial, float webRatio, const int16_t formulas[2])
{
    const float bending = QuotientOrInfinity(f.M, moment);
    if (f.N > webRatio * axial) {
        const float term = (QuotientOrInfinity(f.N, axial) - webRatio) / (1.0f - webRatio);
        return {formulas[1], bending + term * term};
    }
    return {formulas[0], bending};
}

InteractionResult IShapeInteraction(const InteractionResistances& r, const AxisForces& f, int16_t axis)
{
    const int i = axis - 1;
    if (axis == 1) {
        if (kLowShearIY * r.Plastic[ShearMember(axis)] >= f.V) {
            return LinearForm(f, r.Moment[i], r.Nu, r.WebRatio[i], kIFormulasY.LowShear);
        }
        return LinearForm(f, r.ShearMoment[i], r.ShearAxial[i], r.ReducedWebRatio[i], kIFormulasY.HighShear);
    }
    if (kLowShear * r.Plastic[ShearMember(axis)] >= f.V) {
        return SquareForm(f, r.Moment[i], r.Nu, r.WebRatio[i], kIFormulasZ.LowShear);
    }
    return SquareForm(f, r.ShearMoment[i], r.ShearAxial[i], r.WebRatio[i], kIFormulasZ.HighShear);
}

// (n / N')^1.7 + |M| / (1.04 M').
InteractionResult TubeInteraction(const InteractionResistances& r, const AxisForces& f, int16_t axis)
{
    const int i = axis - 1;
    const bool lowShear = kLowShear * r.Plastic[ShearMember(axis)] >= f.V;
    const float axial = lowShear ? r.Nu : r.ShearAxial[i];
    const float moment = lowShear ? r.Moment[i] : r.ShearMoment[i];
    const float ratio =
        std::pow(QuotientOrInfinity(f.N, axial), kTubeAxialExponent) + QuotientOrInfinity(f.M, kTubeMomentFactor * moment);
    return {lowShear ? kTubeFormulaLowShear : kTubeFormulaHighShear, ratio};
}

InteractionResult BoxInteraction(const InteractionResistances& r, const AxisForces& f, int16_t axis)
{
    const int i = axis - 1;
    if (kLowShear * r.Plastic[ShearMember(axis)] >= f.V) {
        return LinearForm(f, r.Moment[i], r.Nu, r.WebRatio[i], kBoxFormulas.LowShear);
    }
    return LinearForm(f, r.ShearMoment[i], r.ShearAxial[i], r.ReducedWebRatio[i], kBoxFormulas.HighShear);
}

}  // namespace

void CheckAxialAndBending(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid || (axis != 1 && axis != 2)) return;
    const InteractionResistances r = ResistancesAt(context, model, point);
    AddWeakAxisMessage(context, model, at, kCheckInteractionI, axis);

    const NLIB_Section& section = *at.Section;
    const AxisForces f = ForcesAbout(*at.Forces, axis);
    InteractionResult result{};
    int16_t check = 0;
    if (HasProperty(section, kPropTwoFlangesOneWeb)) {
        result = IShapeInteraction(r, f, axis);
        check = kCheckInteractionI;
    } else if (section.Type == kTypeTube) {
        result = TubeInteraction(r, f, axis);
        check = kCheckInteractionTube;
    } else if (section.Type == kTypeBox) {
        result = BoxInteraction(r, f, axis);
        check = kCheckInteractionBox;
    } else {
        AddPointMessage(context, model, at, {kStandardSections, kCheckInteractionUnsupported, 0},
                        kMsgInteractionNotSupported);
        return;
    }
    // A NaN stays NaN here and is stored as a failing 999.
    const float ratio = std::isnan(result.Ratio) ? result.Ratio : std::min(result.Ratio, kCombinedRatioCap);
    AddPointRatio(context, model, at, {kStandardSections, check, result.Formula}, ratio);
}

}  // namespace nenlib

// The buckling curve of the member's section about y and z (NEN 6771).
#include <limits>

#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

enum class Proportion { Slender, Stocky, Any };  // h / b above 1.2, not above 1.2, either

constexpr float kSlenderProportion = 1.2f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// I and H shapes with a plain web: the first row whose kind, proportion and tf <= tfMax match.
struct CurveRow {
    bool rolled;
    Proportion proportion;
    float tfMax;
    int16_t curve[2];  // about y, about z
};

constexpr CurveRow kIShapeCurves[] = {
    {true, Proportion::Slender, 40.0f, {kCurveA, kCurveB}},
    {true, Proportion::Slender, 80.0f, {kCurveB, kCurveC}},
    {true, Proportion::Slender, kNoLimit, {kCurveD, kCurveD}},
    {true, Proportion::Stocky, 80.0f, {kCurveB, kCurveC}},
    {true, Proportion::Stocky, kNoLimit, {kCurveD, kCurveD}},
    {false, Proportion::Any, 40.0f, {kCurveB, kCurveC}},
    {false, Proportion::Any, kNoLimit, {kCurveC, kCurveD}},
};

int16_t IShapeCurve(const NLIB_Section& s, int axisIndex)
{
    if (SectionHasProperty(s.Type, kPropPlainWeb) != 1) return kCurveC;
    const bool rolled = s.Fabrication == kFabricationRolled;
    const Proportion proportion = s.H / s.B > kSlenderProportion ? Proportion::Slender : Proportion::Stocky;
    for (const CurveRow& row : kIShapeCurves) {
        if (row.rolled != rolled) continue;
        if (row.proportion != Proportion::Any && row.proportion != proportion) continue;
        if (s.T2 <= row.tfMax) return row.curve[axisIndex];
    }
    return kCurveD;  // tf not comparable (NaN)
}

// Hollow sections: welded b, hot-finished (ShapeFlag 1) a, else b.
int16_t HollowCurve(const NLIB_Section& s)
{
    if (s.Fabrication == kFabricationWelded) return kCurveB;
    return s.ShapeFlag == 1 ? kCurveA : kCurveB;
}

bool IsCurveCType(int16_t type)
{
    return (type >= kTypeAngle1 && type <= kTypeTee2) || (type >= 13 && type <= kTypeRoundBar);
}

}  // namespace

int16_t SelectBucklingCurve(const NLIB_Context* context, const NLIB_Section* sections,
                            const NLIB_Material* materials, const NLIB_Geometry* geometry, int16_t axis)
{
    if (!IsNenVariant(context)) return 1;
    if (!geometry) return kCurveD;
    const NLIB_Section* s = LocateMemberSection(sections, materials, *geometry).section;
    if (!s) return kCurveD;
    const int axisIndex = axis == 2 ? 1 : 0;
    if (SectionHasProperty(s->Type, kPropTwoFlangesOneWeb) == 1) return IShapeCurve(*s, axisIndex);
    if (s->Type == kTypeBox || s->Type == kTypeTube) return HollowCurve(*s);
    return IsCurveCType(s->Type) ? kCurveC : kCurveD;
}

}  // namespace nenlib

// Flexural buckling of a member in axial compression (NEN 6771).
#include <cmath>

#include "modules/steelnl/checklib/buckling_axis.h"
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/nlib_settings.h"
#include "modules/steelnl/checklib/point_stresses.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// Passing this limit only adds a message; the buckling factor and the ratio are still calculated
// in the usual way.
constexpr float kLargestRelativeSlenderness = 3.0f;
constexpr int16_t kClauseColumn = 22202;
// Indexed by the same 0-based axis as the result arrays, so the order of the two numbers matters.
constexpr int16_t kFormulaColumn[2] = {22401, 22402};

}  // namespace

// Fills the slenderness, Euler load and relative slenderness of one axis in the results. axisIndex
// is 0-based, and Nc comes from the caller so that both axes share one resistance.
void FlexuralBucklingValues(const NLIB_Context* context, NLIB_Model* model, int axisIndex, float Nc)
{
    const MemberSection m = LocateMemberSection(*model);
    float I = 0.0f, length = 0.0f;
    BucklingSectionValues(context, model->Sections, &model->Geometry, &model->Member,
                          static_cast<int16_t>(axisIndex + 1), &I, nullptr, &length);
    const float area = m.section ? m.section->Area : 0.0f;
    const float E = m.material ? m.material->E : 0.0f;
    NLIB_MemberResults& r = model->Results;
    const float radius = I > 0.0f && area > 0.0f ? std::sqrt(I / area) : 0.0f;
    r.SlendernessYZ[axisIndex] = radius > 0.0f ? FiniteOr(std::fabs(length) / radius, 0.0f) : 0.0f;
    float NE = 0.0f, lambda = 0.0f;
    RelativeSlenderness(Nc, E, I, length, &NE, &lambda);
    r.EulerLoad[axisIndex] = FiniteOr(NE, 0.0f);
    r.RelativeSlendernessYZ[axisIndex] = lambda;
}

// Reads the relative slendernesses of both axes, so FlexuralBucklingValues must have run for each
// of them first.
void AddSlendernessMessages(const NLIB_Context* context, NLIB_Model* model)
{
    const NLIB_MemberResults& r = model->Results;
    // One message covers both axes, and a value of exactly 3 does not raise it.
    if (r.RelativeSlendernessYZ[0] > kLargestRelativeSlenderness ||
        r.RelativeSlendernessYZ[1] > kLargestRelativeSlenderness) {
        AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6770,
                   kClauseBucklingGeneral, 0, kMessageSlendernessAbove3);
    }
    // The message for angles depends on the section type alone, whatever the slenderness.
    const NLIB_Section* s = LocateMemberSection(*model).section;
    if (s && (s->Type == kTypeAngle1 || s->Type == kTypeAngle2)) {
        AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6770,
                   kClauseBucklingGeneral, 0, kMessagePrincipalAxes);
    }
}

void CheckColumnBuckling(const NLIB_Context* context, NLIB_Model* model)
{
    if (!IsNenVariant(context) || !model) return;
    const MemberSection m = LocateMemberSection(*model);
    // MaxCompression and the BucklingCurve entries used below are read from the results, so they
    // must be filled before this check runs.
    const float N = model->Results.MaxCompression;
    const float Nc = AxialResistance(context, model->Sections, model->Materials, &model->Geometry, m.number);
    NLIB_MemberResults& r = model->Results;
    // Both axes are completed before any output, because the messages compare the two and are
    // added ahead of the check lines.
    for (int axis = 0; axis < 2; ++axis) {
        FlexuralBucklingValues(context, model, axis, Nc);
        r.BucklingFactor[axis] = BucklingReductionFactor(r.BucklingCurve[axis], r.RelativeSlendernessYZ[axis]);
    }
    AddSlendernessMessages(context, model);
    for (int axis = 0; axis < 2; ++axis) {
        // For N = -400 kN, Nc = 1000 kN and a factor of 0.8 the ratio is 400 / 800 = 0.5. If the
        // reduced resistance vanishes under load, the line stores 999 and fails.
        const float ratio = DemandRatio(N, Nc * r.BucklingFactor[axis]);
        AddCheckLine(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6771, kClauseColumn,
                     kFormulaColumn[axis], 0.0f, 0, 0.0f, 0.0f, 0.0f, ratio);
    }
}

}  // namespace nenlib

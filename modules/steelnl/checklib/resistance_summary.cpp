/*
 * Writes the resistances at the header's calculation point into the member results. The axial,
 * bending and shear values are computed afresh, while the reduced pairs depend on which check
 * lines the model already holds. The point checks must therefore have run first, or the pairs stay
 * at -1.
 */
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/run_point_checks.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

constexpr int16_t kClauseBiaxial = 20010;
constexpr int16_t kClausesAxialAndBending[3] = {20007, 20008, 20009};

bool HasLine(const NLIB_Context* context, const NLIB_Model& model, int16_t clause2)
{
    // A result of 0 or less from the search counts as not found.
    return FindLineByClause2(context, model.CheckLineCount, model.CheckLines, clause2) > 0;
}

bool HasAxialAndBendingLine(const NLIB_Context* context, const NLIB_Model& model)
{
    // One of the three clauses is enough to show that an axial and bending check was made.
    for (int16_t clause : kClausesAxialAndBending)
        if (HasLine(context, model, clause)) return true;
    return false;
}

// The reduced pairs (MV, MN, NV) of the combined check at the point; -1 where it made none.
void FillReducedPairs(const NLIB_Context* context, NLIB_Model* model, int16_t point, NLIB_ResistanceSummary& s)
{
    // All pairs are reset first, so those that neither branch fills keep -1 and not a value from
    // an earlier run.
    for (float* pair : s.Further) pair[0] = pair[1] = -1.0f;
    enum { kMV = 0, kMN = 1, kNV = 2 };
    int16_t status = 0;
    // The biaxial line takes precedence. Its routine expects the pairs in the order MV, NV, MN,
    // which differs from their storage order MV, MN, NV.
    if (HasLine(context, *model, kClauseBiaxial)) {
        InteractionMomentResistances(context, model->Sections, model->Materials, &model->Geometry, &model->Member,
                                     &model->Results, point, s.Further[kMV], s.Further[kNV], s.Further[kMN],
                                     &status);
    } else if (HasAxialAndBendingLine(context, *model)) {
        float webRatio[2] = {};
        float reducedWebRatio[2] = {};
        // This routine fills MV and NV only, so MN stays at -1. The web ratios are required
        // outputs that are dropped here.
        ShearReducedResistances(context, model->Sections, model->Materials, &model->Geometry, &model->Member,
                                &model->Results, point, s.Further[kMV], s.Further[kNV], webRatio, reducedWebRatio,
                                &status);
    }
}

}  // namespace

void FillResistanceSummary(const NLIB_Context* context, NLIB_Model* model)
{
    const int16_t point = model->Header[kCalcPoint];
    // Point 0, which elsewhere stands for the member, is rejected too, and the summary is then
    // left untouched.
    if (point <= 0 || point > model->Geometry.PointCount) return;
    const NLIB_Section* sections = model->Sections;
    const NLIB_Material* materials = model->Materials;
    const NLIB_Geometry* geometry = &model->Geometry;
    NLIB_ResistanceSummary& s = model->Results.Resistances;
    s.PlasticAxial = PlasticAxialResistance(context, sections, materials, geometry, point);
    s.Axial = AxialResistance(context, sections, materials, geometry, point);
    BendingResistances(context, sections, materials, geometry, point, s.Moment);
    float elastic[2] = {};
    float plastic[2] = {};
    float shearArea = 0.0f;
    ShearResistances(context, sections, materials, geometry, point, elastic, plastic, &shearArea);
    // Class 2 is the last class to take the plastic shear resistance; from class 3 on the elastic
    // one is reported.
    const bool plasticClass = geometry->Points[point - 1].Class <= 2;
    s.Shear[0] = plasticClass ? plastic[0] : elastic[0];
    s.Shear[1] = plasticClass ? plastic[1] : elastic[1];
    FillReducedPairs(context, model, point, s);
}

}  // namespace nenlib

// The checks of one force at a time: tension, compression, bending about an axis, shear in a
// direction.
#include <cmath>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/point_check_support.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

// Resistance of a point whose class is none of 1 to 4.
constexpr float kNoClassResistance = 0.001f;

// Guards the index as well as the meaning: CheckBending reads moment[axis - 1] from an array of
// two.
bool IsAxis(int16_t axis) { return axis == 1 || axis == 2; }

// Common last step of the four checks: picks the clause set by the point's class and records the
// ratio of demand to resistance on the model.
void AddSingleForceLine(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at,
                        const SingleForceClauses& clauses, float demand, float resistance)
{
    const ClauseTriple& triple = IsClass4(*at.Point) ? clauses.Class4 : clauses.Sections;
    AddPointRatio(context, model, at, triple, DemandRatio(demand, resistance));
}

// Vpl for classes 1 and 2, Vel for 3 and 4: index 0 resists Fy, index 1 Fz.
float ShearResistanceInUse(const NLIB_Context* context, const NLIB_Model* model, int16_t point, int16_t member,
                           int16_t pointClass)
{
    // Initialised because ShearResistances does not write a shear area for every shape; here that
    // area is not used further.
    float elastic[2] = {0.0f, 0.0f}, plastic[2] = {0.0f, 0.0f}, shearArea = 0.0f;
    ShearResistances(context, model->Sections, model->Materials, &model->Geometry, point, elastic, plastic,
                     &shearArea);
    // The index means a force direction, not a bending axis. Class 3 needs this choice, since
    // ShearResistances swaps plastic for elastic only at class 4.
    if (pointClass == 1 || pointClass == 2) return plastic[member];
    if (pointClass == 3 || pointClass == 4) return elastic[member];
    // A small positive resistance instead of zero, matching what BendingResistances gives for such
    // a class.
    return kNoClassResistance;
}

}  // namespace

void CheckAxialTension(const NLIB_Context* context, NLIB_Model* model, int16_t point)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid) return;
    // Tension uses the full yield strength in every class, class 4 included, while the clause set
    // still changes with the class.
    const float resistance =
        PlasticAxialResistance(context, model->Sections, model->Materials, &model->Geometry, point);
    AddSingleForceLine(context, model, at, kTensionClauses, at.Forces->Fx, resistance);
}

void CheckAxialCompression(const NLIB_Context* context, NLIB_Model* model, int16_t point)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid) return;
    // Unlike tension, this takes the reduced yield strength at a class-4 point. Neither check
    // tests the sign of Fx, so the caller decides which of the two applies.
    const float resistance = AxialResistance(context, model->Sections, model->Materials, &model->Geometry, point);
    AddSingleForceLine(context, model, at, kCompressionClauses, at.Forces->Fx, resistance);
}

// Axis 1 is bending about y and 2 about z. Another axis, or a point that is not valid, adds no
// line to the model.
void CheckBending(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid || !IsAxis(axis)) return;
    float moment[2] = {0.0f, 0.0f};
    BendingResistances(context, model->Sections, model->Materials, &model->Geometry, point, moment);
    // Demand and resistance must be taken for the same axis: My goes with moment[0], Mz with
    // moment[1].
    const float demand = axis == 1 ? at.Forces->My : at.Forces->Mz;
    AddSingleForceLine(context, model, at, kBendingClauses, demand, moment[axis - 1]);
}

// Directions are numbered after the bending axes, the reverse of the order in the shear pairs.
// Direction 2 therefore checks Fy against index 0.
void CheckShear(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t direction)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid || !IsAxis(direction)) return;
    // Direction 1 is the shear Fz that goes with bending about y.
    const int16_t member = direction == 1 ? 1 : 0;
    const float demand = direction == 1 ? at.Forces->Fz : at.Forces->Fy;
    // The class is passed along so that classes 1 and 2 are checked plastically, 3 and 4
    // elastically.
    const float resistance = ShearResistanceInUse(context, model, point, member, at.Point->Class);
    AddSingleForceLine(context, model, at, kShearClauses, demand, resistance);
}

}  // namespace nenlib

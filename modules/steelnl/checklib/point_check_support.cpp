/*
 * Resolves a 1-based point number to the records a check works on, and passes the check's clauses
 * and ratios on to the model's check-line list. A check starts with LocateCheckedPoint and has to
 * stop when Valid is false, since the functions that add lines read X through at.Point without
 * testing it. The resulting CheckedPoint then goes along with every line or message of that point,
 * so that all of them carry the same number and X.
 */
#include "modules/steelnl/checklib/point_check_support.h"

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/moment_diagram_loads.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {


}  // namespace

CheckedPoint LocateCheckedPoint(NLIB_Model* model, int16_t point)
{
    // Valid is set only after every test has passed, so an early return hands back null pointers
    // throughout.
    CheckedPoint at;
    if (!model || point < 1) return at;
    const LocatedPoint located = LocatePoint(*model, point);
    // The forces have a length of their own, so a point can exist without them; this test has to
    // come before the address is taken below.
    if (!located.section || !located.material || !located.point ||
        located.index >= CountForceArray(model->Member.Forces))
        return at;
    at.Valid = true;
    at.Number = point;
    at.Section = located.section;
    at.Point = located.point;
    at.Forces = &model->Member.Forces[located.index];
    return at;
}

bool HasProperty(const NLIB_Section& section, int16_t property)
{
    // Any answer other than 1 counts as not having the property.
    return SectionHasProperty(section.Type, property) == 1;
}

bool HasFirstNotSecond(const NLIB_Section& section, int16_t first, int16_t second)
{
    return HasProperty(section, first) && !HasProperty(section, second);
}

void AddPointLine(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, ClauseTriple clauses,
                  float value, int16_t status, float c1, float c2, float c3, float ratio, bool* added)
{
    const int16_t result = AddCheckLine(context, &model->CheckLineCount, &model->CheckLines, at.Number, at.Point->X,
                                        clauses.Standard, clauses.Check, clauses.Formula, value, status, c1, c2,
                                        c3, ratio);
    // Callers that do not need the outcome leave the pointer null.
    if (added) *added = result == 1;
}

void AddPointRatio(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, ClauseTriple clauses,
                   float ratio)
{
    AddPointLine(context, model, at, clauses, 0.0f, 0, 0.0f, 0.0f, 0.0f, ratio);
}

void AddPointMessage(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, ClauseTriple clauses,
                     int16_t message)
{
    AddMessage(context, &model->CheckLineCount, &model->CheckLines, at.Number, at.Point->X, clauses.Standard,
               clauses.Check, clauses.Formula, message);
}

void ComputeTorsionResistances(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at)
{
    // The member holds one set of torsion resistances, not one per point: use them before calling
    // this for another point.
    NLIB_MemberResults& r = model->Results;
    r.TorsionResistanceSv = r.TorsionResistanceW = r.TorsionResistanceF = 0.0f;
    TorsionResistances(context, model->Sections, model->Materials, &model->Geometry, &model->Member, &r,
                       at.Number);
}

void AddWeakAxisMessage(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, int16_t check,
                        int16_t axis)
{
    // A check about z takes that moment into account itself, so only the run about y reports it.
    if (axis == 1 && model->Activity.BendingZ &&
        HasFirstNotSecond(*at.Section, kPropCombinedChecksApply, kPropCombinedChecksCover)) {
        AddPointMessage(context, model, at, {kStandardSections, check, 0}, kMsgWeakAxisNotCovered);
    }
}

}  // namespace nenlib

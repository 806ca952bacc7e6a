/*
 * Chooses and runs the cross-section checks for one loaded point. Its forces are first reduced to
 * active or inactive flags, which drive the single-force checks and then, for class 1 and 2 points
 * of suitable shapes, the plastic interaction checks. The elastic stress check comes last and
 * depends on what the earlier steps did: it supplements an interaction check or stands in for one.
 * The point's class and the model's activity record must be filled in beforehand.
 */
#include "modules/steelnl/checklib/run_point_checks.h"

#include <cmath>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/force_activity.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr int16_t kMsgElasticAtPlasticClass = 19;
constexpr int16_t kClauseElastic[3] = {kStandardSections, 20014, 20835};

// The forces of a point against the activity thresholds, its moments against those of its section.
struct ActiveForces {
    bool tension, compression, shearY, shearZ, momentY, momentZ, torsion;
};

ActiveForces ActiveAt(const NLIB_PointForces& f, const LocatedPoint& at)
{
    // The comparisons are strict, so a force exactly at its threshold is inactive. Positive Fx is
    // tension.
    return {f.Fx > kActiveForce,
            f.Fx < -kActiveForce,
            std::fabs(f.Fy) > kActiveForce,
            std::fabs(f.Fz) > kActiveForce,
            std::fabs(f.My) > ActiveMomentOn(at.section, at.material, 1),
            std::fabs(f.Mz) > ActiveMomentOn(at.section, at.material, 2),
            std::fabs(f.Mx) > kActiveTorsion};
}

// Tension, compression, bending and shear per axis, torsion: the number of checks made.
int SingleForceChecks(const NLIB_Context* context, NLIB_Model* model, int16_t point, const ActiveForces& a)
{
    int n = 0;
    if (a.tension) CheckAxialTension(context, model, point), n = 1;
    if (a.compression) CheckAxialCompression(context, model, point), ++n;
    if (a.momentY) CheckBending(context, model, point, 1), ++n;
    // Shear in direction z belongs with bending about y, so both are checked under axis 1; shear
    // in direction y likewise goes with axis 2.
    if (a.shearZ) CheckShear(context, model, point, 1), ++n;
    if (a.momentZ) CheckBending(context, model, point, 2), ++n;
    if (a.shearY) CheckShear(context, model, point, 2), ++n;
    // Torsion counts only when its routine reports that it made a check.
    if (a.torsion && CheckTorsion(context, model, point)) ++n;
    return n;
}

// The plastic interaction checks; false when none applies.
bool CombinedChecks(const NLIB_Context* context, NLIB_Model* model, int16_t point, const ActiveForces& a)
{
    // Two moments or two shears call for the biaxial check, which replaces the per-axis checks
    // below.
    if ((a.momentY && a.momentZ) || (a.shearY && a.shearZ)) {
        CheckBiaxialBending(context, model, point, 1);
        return true;
    }
    const bool axial = a.tension || a.compression;
    // A moment needs a companion: the shear that belongs to its axis, or an axial force. Moment
    // about y with shear in direction y alone does not qualify.
    const bool aboutY = a.momentY && (a.shearZ || axial);
    const bool aboutZ = a.momentZ && (a.shearY || axial);
    if (!aboutY && !aboutZ) return false;
    // At most one moment is active here, since two would have returned above.
    if (a.momentY) CheckAxialAndBending(context, model, point, 1);
    if (a.momentZ) CheckAxialAndBending(context, model, point, 2);
    return true;
}

void ElasticStressCheck(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t pointClass)
{
    CheckElasticStresses(context, model, point, 1);
    // Class 1 and 2 points normally get plastic checks, so a message records that this one was
    // checked elastically.
    if (pointClass <= 2)
        AddMessage(context, &model->CheckLineCount, &model->CheckLines, point, model->Geometry.Points[point - 1].X,
                   kClauseElastic[0], kClauseElastic[1], kClauseElastic[2], kMsgElasticAtPlasticClass);
}

}  // namespace

void RunPointChecks(const NLIB_Context* context, NLIB_Model* model, int16_t point)
{
    if (point < 1 || point > model->Geometry.PointCount) return;
    // Forces below are read by point index without a further test, so unloaded points must leave
    // here.
    if (!model->Activity.PointLoaded || !model->Activity.PointLoaded[point - 1].Loaded) return;
    const LocatedPoint located = LocatePoint(*model, point);
    if (!located.section) return;
    const NLIB_Section& section = *located.section;
    const int16_t pointClass = model->Geometry.Points[point - 1].Class;
    const bool plated = SectionHasProperty(section.Type, kPropTwoFlangesOneWeb) == 1 || section.Type == kTypeBox ||
                        section.Type == kTypeTube || SectionHasProperty(section.Type, kPropPlateByPlate) == 1;
    const ActiveForces a = ActiveAt(model->Member.Forces[point - 1], located);

    // The single checks run for every class and shape; their count matters only when no
    // interaction check follows.
    const int n = SingleForceChecks(context, model, point, a);
    const NLIB_ForceActivity& activity = model->Activity;
    // These flags come from the model's activity record, not from the forces at this point.
    const bool bending = activity.BendingY || activity.BendingZ;
    if (bending && pointClass <= 2 && plated && CombinedChecks(context, model, point, a)) {
        const bool oneAxis = (activity.BendingY != 0) != (activity.BendingZ != 0);
        // The interaction checks never look at torsion, so active torsion adds the elastic check.
        // So do two active shears when the activity record shows bending about one axis only.
        if ((oneAxis && a.shearZ && a.shearY) || a.torsion) ElasticStressCheck(context, model, point, pointClass);
        return;
    }
    // With one check or none there is no combination left to cover.
    if (n <= 1) return;
    if (pointClass >= 3 || !plated) ElasticStressCheck(context, model, point, pointClass);
}

}  // namespace nenlib

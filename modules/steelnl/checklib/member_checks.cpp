/*
 * Runs the checks of one built model and leaves the outcome in the model itself: check lines,
 * activity flags and point codes. The end moments are scaled first, then the force activity is
 * determined, and the check driver runs after both. Messages are appended next, and the governing
 * line is sought once the list is complete, because its number indexes that list. Point, section
 * and line numbers in the model count from 1, so they are range-checked and lowered by one before
 * use.
 */
#include "modules/steelnl/checklib/member_checks.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/check_driver.h"
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/force_activity.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/point_location.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kScaledLoadFactor = 1.0001f;
constexpr float kDefaultLoadLevel = 50.0f;
constexpr float kLoadLevelTolerance = 1.0f;
constexpr int16_t kClauseLoadLevel[2] = {26300, 26304};
constexpr int16_t kClauseCastellated[2] = {26500, 26501};

// The count and the array pointer go by address, so AddMessage can update both; read
// model.CheckLines afresh after a call.
void AddModelMessage(const NLIB_Context* context, NLIB_Model& model, int16_t message, float aux = 0.0f,
                     int16_t clause1 = 0, int16_t clause2 = 0, int16_t clause3 = 0)
{
    AddMessage(context, &model.CheckLineCount, &model.CheckLines, 0, aux, clause1, clause2, clause3, message);
}

// A load factor above 1 turns the end points' moments about the section's axis into end moments.
void ScaleEndMoments(NLIB_Model& model)
{
    // Factors up to 1.0001 count as 1 and leave the end moments as they are.
    if (model.Settings.LoadFactor <= kScaledLoadFactor) return;
    // Only the part above 1 becomes an end moment: a factor of 1.2 with My = 10 kN·m gives 2 kN·m.
    const float f = model.Settings.LoadFactor - 1.0f;
    // Starts at -1 so that a failed lookup is caught by the range test below.
    int16_t sectionIndex = -1;
    LocatePointSegment(&model.Geometry, 0, &sectionIndex, nullptr, nullptr);
    if (sectionIndex < 0 || sectionIndex >= CountSectionArray(model.Sections)) return;
    // Axis 1 (y) becomes index 0 and axis 2 (z) index 1; another axis ends the function.
    const int k = model.Sections[sectionIndex].Axis - 1;
    if (k < 0 || k > 1) return;
    const int16_t* header = model.Header;
    // The clamp to 1 and 2 keeps end - 1 within the two rows of EndMoment, whatever the header
    // holds.
    for (int end = std::max<int>(header[kEndPointA], 1); end <= std::min<int>(header[kEndPointB], 2); ++end) {
        const int point = end == header[kEndPointA] ? header[kEndPointA] : header[kOtherEndPoint];
        if (point < 1 || point > CountForceArray(model.Member.Forces)) continue;
        const NLIB_PointForces& r = model.Member.Forces[point - 1];
        model.Member.EndMoment[end - 1][k] = f * (k == 0 ? r.My : r.Mz);
    }
}

// Also true for an empty list, so a member without a single line gets the no-result message too.
bool OnlyMessages(const NLIB_Model& model)
{
    return std::all_of(model.CheckLines, model.CheckLines + model.CheckLineCount,
                       [](const NLIB_CheckLine& line) { return line.Status == kStatusMessage; });
}

void SectionMessages(const NLIB_Context* context, NLIB_Model& model)
{
    const NLIB_Geometry& geometry = model.Geometry;
    const int segments = StoredSegmentCount(geometry);
    for (int s = 0; s < segments; ++s) {
        const int index = geometry.Segments[s].SectionNo - 1;
        if (index < 0 || index >= CountSectionArray(model.Sections)) continue;
        const int16_t type = model.Sections[index].Type;
        if (type == kTypeChannel && model.Activity.BendingZ) AddModelMessage(context, model, kMsgChannelBendingZ);
        // A load level within 1 of the default 50 stays silent: 50.8 gives no message, 52 does.
        if (SectionHasProperty(type, kPropPlateByPlate) == 1 &&
            std::fabs(model.Member.Work[kWorkLoadLevel] - kDefaultLoadLevel) > kLoadLevelTolerance)
            AddModelMessage(context, model, kMsgLoadLevel, -1.0f, kClauseLoadLevel[0], kClauseLoadLevel[1]);
        if (SectionHasProperty(type, kPropCastellated) == 1)
            AddModelMessage(context, model, kMsgCastellatedBeam, -1.0f, kClauseCastellated[0], kClauseCastellated[1]);
    }
}

// Sets one flag and keeps the other bits of Code. Numbers outside the stored points are ignored,
// so a zero in the header does no harm.
void MarkReported(NLIB_Model& model, int16_t point)
{
    if (point >= 1 && point <= StoredPointCount(model.Geometry))
        model.Geometry.Points[point - 1].Code |= kPointReported;
}

void MarkReportedPoints(NLIB_Model& model, int16_t governing)
{
    const int16_t* header = model.Header;
    MarkReported(model, header[kEndPointA]);
    MarkReported(model, header[kOtherEndPoint]);
    // Zero means that no line governs; then just the two end points are marked.
    if (governing <= 0) return;
    MarkReported(model, header[kCalcPoint]);
    MarkReported(model, header[kCalcPointY]);
    const NLIB_CheckLine& line = model.CheckLines[governing - 1];
    if (line.Status != kStatusMessage && line.Point > 0) MarkReported(model, line.Point);
}

}  // namespace

bool RunMemberChecks(const NLIB_Context* context, NLIB_Model* model)
{
    if (!model) return false;
    NLIB_Model& m = *model;
    ScaleEndMoments(m);
    DetermineForceActivity(context, m.Header, m.Sections, m.InitialSections, m.Materials, &m.Geometry, &m.Member, 0,
                           &m.Activity);
    // The driver runs for a NEN variant only; for another variant the result is false and the
    // messages below are still written.
    const bool checked = IsNenVariant(context) && CheckDriver(context, model);
    if (OnlyMessages(m)) AddModelMessage(context, m, kMsgNoCheckResult, 0.0f, 0, 0, -1);
    if (m.Member.CheckFlagA == 1 || m.Member.CheckFlagB == 1) AddModelMessage(context, m, kMsgCheckFlag);
    SectionMessages(context, m);
    float ratio = 0.0f;
    int16_t governing = 0;
    FindGoverningCheckLine(context, m.CheckLineCount, m.CheckLines, &ratio, &governing);
    MarkReportedPoints(m, governing);
    return checked;
}

}  // namespace nenlib

/*
 * Gives every calculation point a section class and a yield strength that fits the plate
 * thickness. ClassifySegments clears the classes of the sections in use and then works segment by
 * segment: the governing point is found, its strength capped, the class determined, and both are
 * spread over the segment's points. ReclassifyPlateByPlatePoints then replaces the class at points
 * whose section type is rated plate by plate, using each point's own number. It has to run second,
 * because ClassifySegments writes the class of those same points.
 */
#include "modules/steelnl/checklib/driver_section_classes.h"

#include <algorithm>

#include "modules/steelnl/checklib/moment_diagram_loads.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/section_class.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/steel_grades.h"

namespace nenlib {
namespace {

constexpr float kNoThickness = 0.001f;

float GoverningThickness(const NLIB_Section& s)
{
    const float t = std::max(s.T1, s.T2);
    // Sections with neither thickness filled in take their smaller outer size: H = 20 and B = 100
    // give 20.
    return t < kNoThickness ? std::min(s.H, s.B) : t;
}

// fy of the point capped by the grade table at the thickness, in all three strength fields.
void CapYieldStrength(const NLIB_Context* context, NLIB_Point& point, float thickness)
{
    NLIB_GradeValues values{};
    float density = 0.0f;
    // The grade is recognised from the point's present strength, so this must come before Fy is
    // overwritten.
    MaterialFromGradeClass(context, GradeClassOfStrength(point.Fy), thickness, &values, &density);
    // The cap only lowers: if the table gives 225, a point at 235 drops to 225 and one at 220
    // keeps its value.
    const float fy = std::min(point.Fy, values.Fy);
    point.Fy = point.FyReduced = fy;
    point.ShearYield = ShearYieldStrength(context, fy);
}

bool OnSection(const NLIB_Model& model, const NLIB_Point& point, int sectionIndex)
{
    // SegmentNo and SectionNo count from 1, so a point with SegmentNo 0 becomes -1 and belongs to
    // no section.
    const int segment = point.SegmentNo - 1;
    return segment >= 0 && segment < StoredSegmentCount(model.Geometry) &&
           model.Geometry.Segments[segment].SectionNo - 1 == sectionIndex;
}

void ClassifySegment(const NLIB_Context* context, NLIB_Model* model, const NLIB_Segment& segment)
{
    const int16_t sectionIndex = segment.SectionNo - 1;
    const int16_t materialIndex = segment.MaterialNo - 1;
    if (sectionIndex < 0 || sectionIndex >= CountSectionArray(model->Sections)) return;
    if (materialIndex < 0 || materialIndex >= CountMaterialArray(model->Materials)) return;
    // Unlike the section and material numbers, the point numbers of a segment are used as 0-based
    // indices without a shift.
    const int first = segment.FirstPoint;
    // A last point beyond the stored ones is cut back, and a range left empty by that is skipped.
    const int last = std::min<int>(segment.LastPoint, StoredPointCount(model->Geometry) - 1);
    if (first < 0 || first > last) return;
    int16_t governing = FindGoverningPoint(context, model->Sections, sectionIndex, &model->Geometry,
                                           &model->Member, segment.FirstPoint, static_cast<int16_t>(last));
    if (governing < 0) governing = segment.FirstPoint;  // no stressed point: the segment's first one
    NLIB_Section& section = model->Sections[sectionIndex];
    NLIB_Point& source = model->Geometry.Points[governing];
    // Changes the governing point in place and must precede DetermineSectionClass, which receives
    // the same geometry.
    CapYieldStrength(context, source, GoverningThickness(section));

    int16_t sectionClass = 0;
    DetermineSectionClass(context, model->Header, model->Sections, model->InitialSections, model->Materials,
                          sectionIndex, materialIndex, &model->Geometry, &model->Member, 0, &sectionClass);
    section.Class = sectionClass;
    // The initial sections, when present, carry the same class so that the two arrays agree.
    if (model->InitialSections) model->InitialSections[sectionIndex].Class = sectionClass;

    // Copied after the class is determined, so the segment's points receive the strengths the
    // governing point holds at that moment.
    const NLIB_Point strength = source;
    for (int i = first; i <= last; ++i) {
        NLIB_Point& point = model->Geometry.Points[i];
        // A point inside the index range may belong to a segment with another section; it keeps
        // its own class and strength.
        if (!OnSection(*model, point, sectionIndex)) continue;
        // MinClass is a lower bound for the points only: a calculated 1 with MinClass 3 gives 3
        // here, while section.Class stays 1.
        point.Class = std::max(sectionClass, section.MinClass);
        point.Fy = strength.Fy;
        point.FyReduced = strength.FyReduced;
        point.ShearYield = strength.ShearYield;
    }
}

}  // namespace

void ClassifySegments(const NLIB_Context* context, NLIB_Model* model)
{
    // A separate pass, so that no class from an earlier run remains on a used section when the
    // first segment is classified.
    for (int s = 0; s < StoredSegmentCount(model->Geometry); ++s) {
        const int index = model->Geometry.Segments[s].SectionNo - 1;
        if (index < 0 || index >= CountSectionArray(model->Sections)) continue;
        model->Sections[index].Class = 0;
        if (model->InitialSections) model->InitialSections[index].Class = 0;
    }
    for (int s = 0; s < StoredSegmentCount(model->Geometry); ++s)
        ClassifySegment(context, model, model->Geometry.Segments[s]);
}

void ReclassifyPlateByPlatePoints(const NLIB_Context* context, NLIB_Model* model)
{
    for (int i = 0; i < StoredPointCount(model->Geometry); ++i) {
        NLIB_Point& point = model->Geometry.Points[i];
        const int segment = point.SegmentNo - 1;
        if (segment < 0 || segment >= StoredSegmentCount(model->Geometry)) continue;
        const NLIB_Segment& seg = model->Geometry.Segments[segment];
        const int16_t sectionIndex = seg.SectionNo - 1;
        if (sectionIndex < 0 || sectionIndex >= CountSectionArray(model->Sections)) continue;
        if (SectionHasProperty(model->Sections[sectionIndex].Type, kPropPlateByPlate) != 1) continue;
        // Cleared first, so the class of the whole segment cannot survive if the call writes
        // nothing.
        point.Class = 0;
        // Passes the 1-based number of this point, where ClassifySegment passes 0, and writes to
        // the point alone; the class stored on the section is not assigned here.
        DetermineSectionClass(context, model->Header, model->Sections, model->InitialSections, model->Materials,
                              sectionIndex, seg.MaterialNo - 1, &model->Geometry, &model->Member,
                              static_cast<int16_t>(i + 1), &point.Class);
    }
}

}  // namespace nenlib

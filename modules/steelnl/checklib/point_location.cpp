/*
 * Turns a point number into 0-based section, material and point indices, with -1 for whatever
 * cannot be found. A positive number leads from the point through its segment to that segment's
 * SectionNo and MaterialNo. Number 0 stands for the member as a whole: it takes the end section
 * and end material of one chosen segment, and a representative point by highest class.
 */
#include "modules/steelnl/checklib/point_location.h"

#include <algorithm>

#include "modules/steelnl/checklib/nlib_arrays.h"

namespace nenlib {
namespace {

struct Location {
    int16_t section = -1;
    int16_t material = -1;
    int16_t point = -1;
};

Location OfPoint(const NLIB_Geometry& geometry, int16_t point)
{
    Location location;
    // Expects point >= 1, which LocatePointSegment ensures. Point 3 on a segment with SectionNo 4
    // gives point index 2 and section index 3.
    if (point > StoredPointCount(geometry)) return location;
    location.point = static_cast<int16_t>(point - 1);
    const int segment = geometry.Points[location.point].SegmentNo - 1;
    // The point index is already set here, so a point without a valid segment still reports
    // itself, with section and material at -1.
    if (segment < 0 || segment >= StoredSegmentCount(geometry)) return location;
    location.section = static_cast<int16_t>(geometry.Segments[segment].SectionNo - 1);
    location.material = static_cast<int16_t>(geometry.Segments[segment].MaterialNo - 1);
    return location;
}

int MemberSegment(const NLIB_Geometry& geometry)
{
    if (geometry.Flags[kFlagForceMode] == kForceModeSeparateEndMoments) return 0;
    for (int s = 0; s < StoredSegmentCount(geometry); ++s) {
        if (geometry.Segments[s].SectionNo > 0) return s;
    }
    return 0;
}

// The point of the highest class on the segments that carry the section.
int16_t HighestClassPoint(const NLIB_Geometry& geometry, int16_t sectionNo)
{
    // Index 0 is also the answer when no point matches the section or none has a class above 0.
    int16_t best = 0;
    int16_t bestClass = 0;
    for (int i = 0; i < StoredPointCount(geometry); ++i) {
        const int segment = geometry.Points[i].SegmentNo - 1;
        if (segment < 0 || segment >= StoredSegmentCount(geometry)) continue;
        if (geometry.Segments[segment].SectionNo != sectionNo) continue;
        // Strictly greater, so the first of equal classes wins: classes 2, 3, 3 give index 1.
        if (geometry.Points[i].Class > bestClass) {
            bestClass = geometry.Points[i].Class;
            best = static_cast<int16_t>(i);
        }
    }
    return best;
}

Location OfMember(const NLIB_Geometry& geometry)
{
    Location location;
    if (StoredSegmentCount(geometry) <= 0) return location;
    const NLIB_Segment& segment = geometry.Segments[MemberSegment(geometry)];
    location.section = static_cast<int16_t>(segment.EndSectionNo - 1);
    location.material = static_cast<int16_t>(segment.EndMaterialNo - 1);
    location.point = HighestClassPoint(geometry, segment.EndSectionNo);
    return location;
}

}  // namespace

void LocatePointSegment(const NLIB_Geometry* geometry, int16_t point, int16_t* sectionIndex,
                        int16_t* materialIndex, int16_t* pointIndex)
{
    Location location;
    // A null geometry or a negative number leaves all three at -1.
    if (geometry && point >= 0) location = point > 0 ? OfPoint(*geometry, point) : OfMember(*geometry);
    if (sectionIndex) *sectionIndex = location.section;
    if (materialIndex) *materialIndex = location.material;
    if (pointIndex) *pointIndex = location.point;
}

}  // namespace nenlib

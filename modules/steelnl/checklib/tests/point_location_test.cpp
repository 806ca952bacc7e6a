// Which section, material and point a point number stands for.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/point_location.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

// Checks how LocatePointSegment turns a point number counted from 1 into indexes counted from 0,
// with point 0 standing for the whole member. Locate gathers the three outputs; they start at -2,
// which is neither an index nor the -1 of a point that does not exist, so an unwritten output
// shows.
struct Located {
    int16_t section = -2, material = -2, point = -2;
};

Located Locate(const NLIB_Geometry& g, int16_t point)
{
    Located l;
    LocatePointSegment(&g, point, &l.section, &l.material, &l.point);
    return l;
}

TEST(LocatePointSegment, APointItsSegmentsSectionAndMaterial)
{
    TestModel t;
    const Located l = Locate(t.model.Geometry, 3);
    EXPECT_EQ(l.section, 0);
    EXPECT_EQ(l.material, 0);
    EXPECT_EQ(l.point, 2);
    EXPECT_EQ(Locate(t.model.Geometry, 5).section, -1);
}

TEST(LocatePointSegment, TheMemberIsThePointOfHighestClassTheFirstOnTies)
{
    TestModel t;
    const int16_t classes[4] = {1, 3, 3, 2};
    for (int i = 0; i < 4; ++i) t.model.Geometry.Points[i].Class = classes[i];
    // Class 3 occurs at indexes 1 and 2, and the first one wins.
    EXPECT_EQ(Locate(t.model.Geometry, 0).point, 1);
    for (int i = 0; i < 4; ++i) t.model.Geometry.Points[i].Class = 0;
    EXPECT_EQ(Locate(t.model.Geometry, 0).point, 0);
}

TEST(LocatePointSegment, OutsideForceMode64TheMemberIsTheFirstSegmentWithASection)
{
    TestModel t;
    NLIB_Geometry& g = t.model.Geometry;
    ResizeSegmentArray(2, &g.Segments);
    g.SegmentCount = 2;
    g.Segments[1] = g.Segments[0];
    g.Segments[0].SectionNo = 0;
    g.Segments[0].EndSectionNo = 5;
    g.Segments[1].EndSectionNo = 1;
    g.Segments[1].EndMaterialNo = 2;
    EXPECT_EQ(Locate(g, 0).section, 4);  // mode 64: the first segment whatever it holds
    // Segment 0 now drops out because its SectionNo is 0. Segment 1 gives end section 1 and end
    // material 2, so indexes 0 and 1.
    g.Flags[kFlagForceMode] = 0;
    const Located l = Locate(g, 0);
    EXPECT_EQ(l.section, 0);
    EXPECT_EQ(l.material, 1);
}

}  // namespace

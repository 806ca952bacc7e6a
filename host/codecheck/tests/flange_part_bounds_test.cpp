// The plate parts of a steel I's flanges, b8 and b9, at least the flanges' outstands beyond the
// web and root radii (flange_part_bounds.h): one written in mm or cm is refused, naming it, the
// values its bound is taken from and the slip that brings it back.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/section_relations.h"
#include "host/codecheck/tests/section_door_members.h"

namespace flange_part_bounds_test {

using section_door_members::ExpectRefusedAs;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, hw 2, b 4, b2 5, b8 6, b9 7, tw 9, tf 10, tf2 12, r 14, ez1 16, ez2 17, ey1 18,
// ey2 19, It 20, Iy 21, Iz 22, A 23.

// A welded girder 1245 deep, its web plate 1200 x 10, flanges 400 x 25 and 300 x 20 (shape 47),
// b8 and b9 its flanges' outstands: (0.4 − 0.01)/2 = 0.195 m and (0.3 − 0.01)/2 = 0.145 m, b9
// refused below 0.145/1.05 = 0.138095 m.
const Values kGirder = {{1, 1.245},       {2, 1.2},           {4, 0.4},         {5, 0.3},        {6, 0.195},
                        {7, 0.145},       {9, 0.01},          {10, 0.025},      {12, 0.02},      {16, 0.536964},
                        {17, 0.708036},   {18, 0.2},          {19, 0.2},        {20, 3.28333e-6}, {21, 0.00720788},
                        {22, 1.78433e-4}, {23, 0.028}};

// An H-400 x 200 x 8 x 13 (shape 10), r 16 mm, b8 half its flange, 0.1 m: refused below (0.2 −
// 0.008 − 0.032)/2 = 0.08 m over 1.05.
const Values kH400 = {{1, 0.4},       {2, 0.374},    {4, 0.2},      {6, 0.1},       {9, 0.008},
                      {10, 0.013},    {14, 0.016},   {16, 0.2},     {17, 0.2},      {18, 0.1},
                      {19, 0.1},      {20, 3.57e-7}, {21, 2.35e-4}, {22, 1.74e-5},  {23, 8.337e-3}};

TEST(FlangePartBounds, AFlangesPlatePartLiesAboveItsOutstand)
{
    const struct {
        const char* name;
        host::MemberModel model;
        const char* refused;  // the refusal; null: none
    } cases[] = {
        {"a welded girder, its outstands", Member(kGirder, kSteel, 47), nullptr},
        {"its b9 in cm", Member(With(kGirder, 7, 0.00145), kSteel, 47),
         "section.properties.b9 = 0.00145 m cannot belong with section.properties.b2 = 0.3 m and "
         "section.properties.tw = 0.01 m: no steel I has a plate part of a flange below its outstand beyond the web, "
         "(b2 − tw)/2 = 0.145 m; × 100 it is 0.145 m: written in cm? the file takes m; --trust-units checks it as "
         "written"},
        {"its b9 within the rounding room", Member(With(kGirder, 7, 0.139), kSteel, 47), nullptr},
        {"its b9 beyond it", Member(With(kGirder, 7, 0.138), kSteel, 47),
         "section.properties.b9 = 0.138 m cannot belong with section.properties.b2 = 0.3 m and "
         "section.properties.tw = 0.01 m: no steel I has a plate part of a flange below its outstand beyond the web, "
         "(b2 − tw)/2 = 0.145 m; the file takes m; --trust-units checks it as written"},
        {"its b8 the whole flange", Member(With(kGirder, 6, 0.4), kSteel, 47), nullptr},
        {"a rolled H, b8 half its flange", Member(kH400, kSteel, 10), nullptr},
        {"its b8 in cm", Member(With(kH400, 6, 0.001), kSteel, 10),
         "section.properties.b8 = 0.001 m cannot belong with section.properties.b = 0.2 m, "
         "section.properties.tw = 0.008 m and section.properties.r = 0.016 m: no steel I has a plate part of a "
         "flange below its outstand beyond the web and root radii, (b − tw − 2·r)/2 = 0.08 m; × 100 it is 0.1 m: "
         "written in cm? the file takes m; --trust-units checks it as written"},
        {"its b9 in cm, b2 not given: the first flange's", Member(With(kH400, 7, 0.0008), kSteel, 10),
         "section.properties.b9 = 0.0008 m cannot belong with section.properties.b = 0.2 m, "
         "section.properties.tw = 0.008 m and section.properties.r = 0.016 m: no steel I has a plate part of a "
         "flange below its outstand beyond the web and root radii, (b − tw − 2·r)/2 = 0.08 m; × 100 it is 0.08 m: "
         "written in cm? the file takes m; --trust-units checks it as written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(c.model, c.refused);
    }
}

// Of timber, and of a section that is no I (a box, shape 16), the parts are not held.
TEST(FlangePartBounds, NoTimberSectionNorABoxIsHeld)
{
    for (const std::string& refusal :
         codecheck::SectionRefusals(Member(With(kGirder, 7, 0.00145), kSteel, 47), codecheck::SectionMaterial::Timber))
        EXPECT_EQ(refusal.find("plate part of a flange"), std::string::npos) << refusal;
    for (const std::string& refusal :
         codecheck::SectionRefusals(Member(With(kH400, 6, 0.001), kSteel, 16), codecheck::SectionMaterial::Steel))
        EXPECT_EQ(refusal.find("plate part of a flange"), std::string::npos) << refusal;
}

}  // namespace flange_part_bounds_test

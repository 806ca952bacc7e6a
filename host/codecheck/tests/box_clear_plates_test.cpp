// A steel box's web depth hw and flange width between its webs b8 at least the clear spans between
// its plates less the inner corner radii (the row "hw, b8 of a box ≥ its clear spans" of
// relation_rows_parts.cpp): real hollow sections written with or without r, hw and b8 as their
// flat widths or as EN 1993-1-1 Table 5.2's c = h − 3t, pass; a value typed in mm or cm, a hundred or
// a thousand times too small, is refused naming it, the plates it spans between and the bound, of
// every shape the steel modules read as a box.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace box_clear_plates_test {

using codecheck::SectionMaterial;
using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::RelationCase;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, hw 2, b 4, b8 6, tw 9, tf 10, t12 11, tf2 12, r 14.

// A welded box 1000 x 400 (shape 16): webs 8 mm between flanges 15 mm, r left out; its web plates
// are h − tf − tf2 = 1 − 0.015 − 0.015 = 0.97 m deep, its flanges b − tw − t12 = 0.4 − 0.016 = 0.384 m
// wide between the webs. Without r the bound takes a cold-formed corner's inner radius, 2.6 times the
// thicker wall: 2.6·0.015 = 0.039 m, so hw ≥ 0.97 − 0.078 = 0.892 m and b8 ≥ 0.384 − 0.078 = 0.306 m.
const Values kBox = {{1, 1.0}, {2, 0.97}, {4, 0.4}, {6, 0.384}, {9, 0.008}, {10, 0.015}, {11, 0.008}, {12, 0.015}};

// Hollow sections by their flat widths: a hot-finished RHS 200 x 100 x 8 (outer radius 1.5·t = 12 mm)
// has flats 200 − 24 = 176 and 100 − 24 = 76 mm, which EN 1993-1-1 Table 5.2's c = h − 3t gives as
// well; a cold-formed SHS 300 x 300 x 16 (outer radius 3·t = 48 mm) 300 − 96 = 204 mm, its c 252 mm;
// a cold-formed RHS 50 x 30 x 3.2 (outer radius 2·t = 6.4 mm) 50 − 12.8 = 37.2 and 17.2 mm. Without
// r their bounds are h − 2t − 5.2t: 200 − 57.6 = 142.4, 300 − 115.2 = 184.8, 50 − 23.04 = 26.96 mm;
// with r the outer radius, h − 2t − 2r: 200 − 16 − 24 = 160, 300 − 32 − 96 = 172 mm.
Values Hollow(double h, double b, double t, double hw, double b8)
{
    return {{1, h}, {2, hw}, {4, b}, {6, b8}, {9, t}, {10, t}};
}

const Values kRhsHot = Hollow(0.2, 0.1, 0.008, 0.176, 0.076);
const Values kShsCold = Hollow(0.3, 0.3, 0.016, 0.204, 0.204);
const Values kRhsSmall = Hollow(0.05, 0.03, 0.0032, 0.0372, 0.0172);

TEST(BoxClearPlates, RealHollowSectionsPassWithOrWithoutTheirCornerRadius)
{
    const RelationCase cases[] = {
        {"a welded box, its plates", Member(kBox, kSteel, 16), SectionMaterial::Steel, ""},
        {"a hot RHS without r, its flats", Member(kRhsHot, kSteel, 17), SectionMaterial::Steel, ""},
        {"a hot RHS with r, its flats", Member(With(kRhsHot, 14, 0.012), kSteel, 17), SectionMaterial::Steel, ""},
        {"a hot RHS without r, hw = h − 2·t − 2·r inside", Member(With(kRhsHot, 2, 0.168), kSteel, 17),
         SectionMaterial::Steel, ""},
        {"a cold SHS without r, its flats", Member(kShsCold, kSteel, 18), SectionMaterial::Steel, ""},
        {"a cold SHS with its 48 mm corner", Member(With(kShsCold, 14, 0.048), kSteel, 18), SectionMaterial::Steel,
         ""},
        {"a cold SHS without r, c = h − 3t", Member(With(With(kShsCold, 2, 0.252), 6, 0.252), kSteel, 31),
         SectionMaterial::Steel, ""},
        {"a small cold RHS without r", Member(kRhsSmall, kSteel, 78), SectionMaterial::Steel, ""},
    };
    section_door_members::ExpectRelationRefusals(cases, "no steel box has");
}

TEST(BoxClearPlates, APlateTypedInASmallerUnitIsRefused)
{
    const RelationCase cases[] = {
        {"the web depth in cm", Member(With(kBox, 2, 0.0097), kSteel, 16), SectionMaterial::Steel,
         "section.properties.hw = 0.0097 m cannot belong with section.properties.h = 1 m, section.properties.tf = "
         "0.015 m and section.properties.tf2 = 0.015 m: no steel box has a web depth (hw) below the clear span "
         "between its flanges, h − tf − tf2 − 2·0.039 = 0.892 m (r left out: a cold-formed corner's inner radius, up "
         "to 2.6 times its wall); the file takes m; --trust-units checks it as written"},
        {"the flange width in mm", Member(With(kBox, 6, 0.000384), kSteel, 16), SectionMaterial::Steel,
         "section.properties.b8 = 0.000384 m cannot belong with section.properties.b = 0.4 m, section.properties.tw "
         "= 0.008 m and section.properties.t12 = 0.008 m: no steel box has a flange width (b8) below the clear span "
         "between its webs, b − tw − t12 − 2·0.039 = 0.306 m (r left out: a cold-formed corner's inner radius, up to "
         "2.6 times its wall); the file takes m; --trust-units checks it as written"},
        {"a hollow section's web below its corners", Member(With(With(kRhsHot, 14, 0.012), 2, 0.1), kSteel, 17),
         SectionMaterial::Steel,
         "section.properties.hw = 0.1 m cannot belong with section.properties.h = 0.2 m, section.properties.tf = "
         "0.008 m and section.properties.r = 0.012 m: no steel box has a web depth (hw) below the clear span between "
         "its flanges, h − 2·tf − 2·r = 0.16 m; the file takes m; --trust-units checks it as written"},
        {"an I's web is another row's", Member(With(kBox, 2, 0.0097), kSteel, 2), SectionMaterial::Steel, ""},
        {"a timber section is not held", Member(With(kBox, 2, 0.0097), kTimber, 16), SectionMaterial::Timber, ""},
    };
    section_door_members::ExpectRelationRefusals(cases, "no steel box has");
}

// b8 × 0.01 of the hot RHS, 0.76 mm against its bound 100 − 16 − 41.6 = 42.4 mm, of every shape the
// steel modules read as a box (group 2 and group 3 of their tables); timber reads 31 to 53 as solid
// rectangles.
TEST(BoxClearPlates, EveryShapeTheModulesReadAsABoxHoldsItsFlangeWidth)
{
    const Values slipped = With(kRhsHot, 6, 0.00076);
    for (LONG shape : {16, 17, 18, 19, 31, 35, 42, 43, 53, 59, 76, 78}) {
        SCOPED_TRACE(shape);
        const RelationCase cases[] = {
            {"its flats", Member(kRhsHot, kSteel, shape), SectionMaterial::Steel, ""},
            {"b8 × 0.01", Member(slipped, kSteel, shape), SectionMaterial::Steel,
             "section.properties.b8 = 0.00076 m cannot belong with section.properties.b = 0.1 m and "
             "section.properties.tw = 0.008 m: no steel box has a flange width (b8) below the clear span between its "
             "webs, b − 2·tw − 2·0.0208 = 0.0424 m (r left out: a cold-formed corner's inner radius, up to 2.6 times "
             "its wall); the file takes m; --trust-units checks it as written"},
        };
        section_door_members::ExpectRelationRefusals(cases, "no steel box has");
    }
}

// At most the span between the centre lines of the plates that bound it: hw ≤ h − (tf + tf2)/2 =
// 1 − 0.015 = 0.985 m, b8 ≤ b − (tw + t12)/2 = 0.4 − 0.008 = 0.392 m, with 1 % room for printed
// values (0.985·1.01 = 0.99485 m). The welded box between its plates' centre lines and its web
// 0.994 m deep pass, and so does a welded box girder 2000 x 1000 of 40 mm flanges and 20 mm webs
// measured so (hw = 2 − 0.04 = 1.96 m, b8 = 1 − 0.02 = 0.98 m, the bounds themselves); its web 0.999
// m deep or written as its whole depth, its b8 as b, and the girder's hw as its h are refused.
TEST(BoxClearPlates, AWebOrFlangeBeyondTheCentreLinesOfItsPlatesIsRefused)
{
    const Values girder = {{1, 2.0}, {2, 1.96}, {4, 1.0}, {6, 0.98}, {9, 0.02}, {10, 0.04}};
    const RelationCase cases[] = {
        {"a welded box, its plates", Member(kBox, kSteel, 16), SectionMaterial::Steel, ""},
        {"its web and flange between the plates' centre lines",
         Member(With(With(kBox, 2, 0.985), 6, 0.392), kSteel, 16), SectionMaterial::Steel, ""},
        {"its web within the room", Member(With(kBox, 2, 0.994), kSteel, 16), SectionMaterial::Steel, ""},
        {"a box girder between its plates' centre lines", Member(girder, kSteel, 16), SectionMaterial::Steel, ""},
        {"its web its whole depth", Member(With(kBox, 2, 1.0), kSteel, 16), SectionMaterial::Steel,
         "section.properties.hw = 1 m cannot belong with section.properties.h = 1 m, section.properties.tf = 0.015 m "
         "and section.properties.tf2 = 0.015 m: no steel box has a web depth (hw) beyond the span between the centre "
         "lines of its flanges, h − (tf + tf2)/2 = 0.985 m; the file takes m; --trust-units checks it as written"},
        {"its web beyond the room", Member(With(kBox, 2, 0.999), kSteel, 16), SectionMaterial::Steel,
         "section.properties.hw = 0.999 m cannot belong with section.properties.h = 1 m, section.properties.tf = "
         "0.015 m and section.properties.tf2 = 0.015 m: no steel box has a web depth (hw) beyond the span between "
         "the centre lines of its flanges, h − (tf + tf2)/2 = 0.985 m; the file takes m; --trust-units checks it as "
         "written"},
        {"its flange between the webs as b", Member(With(kBox, 6, 0.4), kSteel, 16), SectionMaterial::Steel,
         "section.properties.b8 = 0.4 m cannot belong with section.properties.b = 0.4 m, section.properties.tw = "
         "0.008 m and section.properties.t12 = 0.008 m: no steel box has a flange width (b8) beyond the span "
         "between the centre lines of its webs, b − (tw + t12)/2 = 0.392 m; the file takes m; --trust-units checks "
         "it as written"},
        {"the girder's web as its depth", Member(With(girder, 2, 2.0), kSteel, 16), SectionMaterial::Steel,
         "section.properties.hw = 2 m cannot belong with section.properties.h = 2 m and section.properties.tf = 0.04 "
         "m: no steel box has a web depth (hw) beyond the span between the centre lines of its flanges, h − tf = "
         "1.96 m; the file takes m; --trust-units checks it as written"},
    };
    section_door_members::ExpectRelationRefusals(cases, "beyond the span");
}

}  // namespace box_clear_plates_test

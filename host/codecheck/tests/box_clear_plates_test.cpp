// A steel box's web depth and flange width between its webs at least the clear spans between its
// plates (box_clear_plates.h): a value typed in mm or cm, a hundred or a thousand times too small,
// is refused naming it, the plates it spans between and the bound.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/section_relations.h"
#include "host/codecheck/tests/section_door_members.h"

namespace box_clear_plates_test {

using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, hw 2, b 4, b8 6, tw 9, tf 10, t12 11, tf2 12, r 14.

// A welded box 1000 x 400 (shape 16): webs 8 mm between flanges 15 mm; its web plates are
// h − tf − tf2 = 1 − 0.015 − 0.015 = 0.97 m deep, its flanges b − tw − t12 = 0.4 − 0.016 = 0.384 m
// wide between the webs.
const Values kBox = {{1, 1.0}, {2, 0.97}, {4, 0.4}, {6, 0.384}, {9, 0.008}, {10, 0.015}, {11, 0.008}, {12, 0.015}};

// A hot-finished RHS 200 x 100 x 8 (shape 17), t12 and tf2 not given, its outer corner radius
// 1.5t = 12 mm: its flat web is 200 − 2·8 − 2·8 = 168 mm (inner radius t), above the bound
// h − 2·tf − 2·r = 0.2 − 0.016 − 0.024 = 0.16 m; its flat flange 100 − 32 = 68 mm, above
// b − 2·tw − 2·r = 0.1 − 0.016 − 0.024 = 0.06 m.
const Values kRhs = {{1, 0.2}, {2, 0.168}, {4, 0.1}, {6, 0.068}, {9, 0.008}, {10, 0.008}, {14, 0.012}};

TEST(BoxClearPlates, ABoxsWebDepthAndFlangeWidthSpanItsPlates)
{
    using codecheck::SectionMaterial;
    const section_door_members::RelationCase cases[] = {
        {"a welded box, its plates", Member(kBox, kSteel, 16), SectionMaterial::Steel, ""},
        {"a rolled hollow section, its flat parts", Member(kRhs, kSteel, 17), SectionMaterial::Steel, ""},
        {"the web depth in cm", Member(With(kBox, 2, 0.0097), kSteel, 16), SectionMaterial::Steel,
         "section.properties.hw = 0.0097 m cannot belong with section.properties.h = 1 m, section.properties.tf = "
         "0.015 m and section.properties.tf2 = 0.015 m: no steel box has a web depth (hw) below the clear span "
         "between its flanges, h − tf − tf2 = 0.97 m; the file takes m; --trust-units checks it as written"},
        {"the flange width in mm", Member(With(kBox, 6, 0.000384), kSteel, 16), SectionMaterial::Steel,
         "section.properties.b8 = 0.000384 m cannot belong with section.properties.b = 0.4 m, section.properties.tw "
         "= 0.008 m and section.properties.t12 = 0.008 m: no steel box has a flange width (b8) below the clear span "
         "between its webs, b − tw − t12 = 0.384 m; the file takes m; --trust-units checks it as written"},
        {"a hollow section's web below its corners", Member(With(kRhs, 2, 0.1), kSteel, 17), SectionMaterial::Steel,
         "section.properties.hw = 0.1 m cannot belong with section.properties.h = 0.2 m, section.properties.tf = "
         "0.008 m and section.properties.r = 0.012 m: no steel box has a web depth (hw) below the clear span between "
         "its flanges, h − 2·tf − 2·r = 0.16 m; the file takes m; --trust-units checks it as written"},
        {"an I's web is another rule's", Member(With(kBox, 2, 0.0097), kSteel, 2), SectionMaterial::Steel, ""},
        {"a timber section is not held", Member(With(kBox, 2, 0.0097), kTimber, 16), SectionMaterial::Timber, ""},
    };
    section_door_members::ExpectRelationRefusals(cases, "no steel box has");
}

}  // namespace box_clear_plates_test

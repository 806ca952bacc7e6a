// A box with overhanging flanges: the flange's part between the webs and its two overhangs make up
// its width (a row of relation_rows_parts.cpp); a part typed in mm or cm, or a hundred times too large, is
// refused naming the parts, the plates and the bound.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace overhanging_box_plates_test {

using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, b 4, b8 6, b6 8, tw 9, tf 10, t12 11, tf2 12, A 23.

// A welded box with flanges 250 x 12 mm (shape 61), webs 9 mm over the clear depth 376 mm, 200 mm
// apart between their middles: b6 + 2·b8 = 0.2 + 2·0.025 = 0.25 m = b. Measured clear of the webs
// the parts are 0.191 and 0.0205 m: b6 + 2·b8 = 0.232 m = b − tw − t12 = 0.25 − 0.009 − 0.009. Its
// area 2·0.25·0.012 + 2·0.376·0.009 = 0.012768 m², which its depth and width swapped would not
// keep (2·0.4·0.012 + 2·0.226·0.009 = 0.013668 m²).
const Values kBox = {{1, 0.4},  {4, 0.25},    {6, 0.025},   {8, 0.2},  {9, 0.009},
                     {10, 0.012}, {11, 0.009}, {12, 0.012}, {23, 0.012768}};

Values BoxWithout(LONG code)
{
    Values values = kBox;
    values.erase(code);
    return values;
}

constexpr const char* kMeasured = " (each to a web's middle, b6 + 2·b8 = b, or clear of the webs, b − tw − t12); the "
                                  "file takes m; --trust-units checks it as written";

TEST(OverhangingBoxPlates, AFlangesPartsMakeUpItsWidth)
{
    using codecheck::SectionMaterial;
    const section_door_members::RelationCase cases[] = {
        {"to the webs' middles", Member(kBox, kSteel, 61), SectionMaterial::Steel, ""},
        {"clear of the webs", Member(With(With(kBox, 8, 0.191), 6, 0.0205), kSteel, 61), SectionMaterial::Steel, ""},
        {"within the rounding room: 0.26 m", Member(With(kBox, 8, 0.21), kSteel, 61), SectionMaterial::Steel, ""},
        {"b6 in cm: 0.002 + 0.05 = 0.052 m", Member(With(kBox, 8, 0.002), kSteel, 61), SectionMaterial::Steel,
         std::string("section.properties.b6 = 0.002 m and section.properties.b8 = 0.025 m cannot belong with "
                     "section.properties.b = 0.25 m, section.properties.tw = 0.009 m and section.properties.t12 = "
                     "0.009 m: no box with overhanging flanges has its flange's part between the webs and its two "
                     "overhangs, b6 + 2·b8 = 0.052 m, below b − tw − t12 = 0.232 m") +
             kMeasured},
        {"b8 × 100: 0.2 + 5 = 5.2 m", Member(With(kBox, 6, 2.5), kSteel, 61), SectionMaterial::Steel,
         std::string("section.properties.b6 = 0.2 m and section.properties.b8 = 2.5 m cannot belong with "
                     "section.properties.b = 0.25 m: no box with overhanging flanges has its flange's part between "
                     "the webs and its two overhangs, b6 + 2·b8 = 5.2 m, above b = 0.25 m") +
             kMeasured},
        {"b8 not given, b6 within b", Member(BoxWithout(6), kSteel, 61), SectionMaterial::Steel, ""},
        {"b8 not given, b6 0.3 m above b", Member(With(BoxWithout(6), 8, 0.3), kSteel, 61), SectionMaterial::Steel,
         std::string("section.properties.b6 = 0.3 m cannot belong with section.properties.b = 0.25 m: no box with "
                     "overhanging flanges has its flange's part between the webs and its two overhangs, b6 = 0.3 m, "
                     "above b = 0.25 m") +
             kMeasured},
        {"another shape is not held", Member(With(kBox, 8, 0.002), kSteel, 16), SectionMaterial::Steel, ""},
        {"timber is not held", Member(With(kBox, 8, 0.002), kTimber, 61), SectionMaterial::Timber, ""},
    };
    section_door_members::ExpectRelationRefusals(cases, "no box with overhanging flanges");
}

}  // namespace overhanging_box_plates_test

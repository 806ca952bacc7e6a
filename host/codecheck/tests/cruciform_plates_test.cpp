// A steel cruciform's H depth and tees' span each one of its extents, its shear areas within the
// plates along them (rows of relation_rows_parts.cpp): a plate typed in mm or cm, a hundred or a
// thousand times too small, or the shear areas swapped, are refused naming the values the bound is
// taken from.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace cruciform_plates_test {

using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: ez1 16, ez2 17, ey1 18, ey2 19, A 23, Avy 24, Avz 25; the H's web depth 32, flange width 33, the tees' stems
// outside the H's web 34, their flange width 35; thicknesses: the H's web 36, flange 37, the
// stems 38, the tees' flanges 39.

// A welded cruciform 650 x 650 (shape 51): an H of 200 x 16 flanges and a 12 mm web, its web
// 650 − 2·16 = 618 mm between the flanges; tees of 200 x 16 flanges and 6 mm stems standing on
// the H's web, each (650 − 12 − 2·16)/2 = 303 mm long. The H's depth 0.618 + 2·0.016 = 0.65 m and
// the tees' span 2·0.303 + 0.012 + 2·0.016 = 0.65 m are its extents.
// Its area 2·0.2·0.016 + 0.618·0.012 + 2·0.2·0.016 + 2·0.303·0.006 = 0.0064 + 0.007416 + 0.0064 +
// 0.003636 = 0.023852 m²; Vz carried by the H's web and the tees' flanges, Avz = 0.007416 + 0.0064 =
// 0.013816 m², Vy by the H's flanges and the stems, Avy = 0.0064 + 0.003636 = 0.010036 m².
const Values kWelded = {{16, 0.325}, {17, 0.325}, {18, 0.325}, {19, 0.325}, {23, 0.023852}, {24, 0.010036},
                        {25, 0.013816}, {32, 0.618}, {33, 0.2},  {34, 0.303}, {35, 0.2},      {36, 0.012},
                        {37, 0.016},    {38, 0.006}, {39, 0.016}};

// The same H with shorter tees, (500 − 12 − 32)/2 = 228 mm stems: span 2·0.228 + 0.012 + 0.032 =
// 0.5 m across y (ey 0.25), the H's depth 0.65 m across z; and the other way round.
const Values kUnequal = With(With(With(kWelded, 34, 0.228), 18, 0.25), 19, 0.25);
const Values kUnequalTurned = With(With(With(With(kUnequal, 16, 0.25), 17, 0.25), 18, 0.325), 19, 0.325);

TEST(CruciformPlates, AnHsDepthAndItsTeesSpanAreItsExtents)
{
    using codecheck::SectionMaterial;
    const section_door_members::RelationCase cases[] = {
        {"a welded cruciform, its plates", Member(kWelded, kSteel, 51), SectionMaterial::Steel, ""},
        {"arms of two lengths", Member(kUnequal, kSteel, 51), SectionMaterial::Steel, ""},
        {"arms of two lengths, turned", Member(kUnequalTurned, kSteel, 51), SectionMaterial::Steel, ""},
        {"the stems in cm", Member(With(kWelded, 34, 0.00303), kSteel, 51), SectionMaterial::Steel,
         "section.properties.34 = 0.00303 m, section.properties.36 = 0.012 m, section.properties.39 = 0.016 m, "
         "section.properties.ey1 = 0.325 m, section.properties.ey2 = 0.325 m, section.properties.ez1 = 0.325 m and "
         "section.properties.ez2 = 0.325 m: no steel cruciform (an H and two tees) has the tees' span 2·34 + 36 + "
         "2·39 = 0.05006 m other than one of its extents within 5 %, ey1 + ey2 = 0.65 m or ez1 + ez2 = 0.65 m; the "
         "file takes m; --trust-units checks it as written"},
        {"the H's web depth in mm, the extents across y alone given",
         Member(With(With(With(kWelded, 32, 0.000618), 16, 0.0), 17, 0.0), kSteel, 51), SectionMaterial::Steel,
         "section.properties.32 = 0.000618 m, section.properties.37 = 0.016 m, section.properties.ey1 = 0.325 m and "
         "section.properties.ey2 = 0.325 m: no steel cruciform (an H and two tees) has the H's depth 32 + 2·37 = "
         "0.032618 m other than one of its extents within 5 %, ey1 + ey2 = 0.65 m; the file takes m; --trust-units "
         "checks it as written"},
        {"Avy and Avz swapped", Member(With(With(kWelded, 24, 0.013816), 25, 0.010036), kSteel, 51),
         SectionMaterial::Steel,
         "section.properties.Avy = 0.013816 m² cannot belong with section.properties.A = 0.023852 m², "
         "section.properties.32 = 0.618 m, section.properties.36 = 0.012 m, section.properties.35 = 0.2 m and "
         "section.properties.39 = 0.016 m: no steel cruciform (an H and two tees) has Avy above A − 32·36 − 2·35·39 = "
         "0.010036 m², the H's web and the tees' flanges carrying none of it; section.properties.Avy and "
         "section.properties.Avz swapped? --trust-units checks it as written"},
        {"an H's web over the whole depth, Avz 0.65·0.012 + 0.0064 = 0.0142 m², within 3 % of its bound 0.013816",
         Member(With(kWelded, 25, 0.0142), kSteel, 51), SectionMaterial::Steel, ""},
        {"another shape is another rule's", Member(With(kWelded, 34, 0.00303), kSteel, 50), SectionMaterial::Steel,
         ""},
        {"a timber section is not held", Member(With(kWelded, 34, 0.00303), kTimber, 51), SectionMaterial::Timber,
         ""},
    };
    section_door_members::ExpectRelationRefusals(cases, "no steel cruciform");
}

}  // namespace cruciform_plates_test

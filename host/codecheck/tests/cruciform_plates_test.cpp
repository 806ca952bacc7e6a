// A steel cruciform's H depth and tees' span each one of its extents (cruciform_plates.h): a plate
// typed in mm or cm, a hundred or a thousand times too small, is refused naming the plates of the
// sum, the extents and the sums.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/section_relations.h"
#include "host/codecheck/tests/section_door_members.h"

namespace cruciform_plates_test {

using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: ez1 16, ez2 17, ey1 18, ey2 19; the H's web depth 32, flange width 33, the tees' stems
// outside the H's web 34, their flange width 35; thicknesses: the H's web 36, flange 37, the
// stems 38, the tees' flanges 39.

// A welded cruciform 650 x 650 (shape 51): an H of 200 x 16 flanges and a 12 mm web, its web
// 650 − 2·16 = 618 mm between the flanges; tees of 200 x 16 flanges and 6 mm stems standing on
// the H's web, each (650 − 12 − 2·16)/2 = 303 mm long. The H's depth 0.618 + 2·0.016 = 0.65 m and
// the tees' span 2·0.303 + 0.012 + 2·0.016 = 0.65 m are its extents.
const Values kWelded = {{16, 0.325}, {17, 0.325}, {18, 0.325}, {19, 0.325}, {32, 0.618}, {33, 0.2},
                        {34, 0.303}, {35, 0.2},   {36, 0.012}, {37, 0.016}, {38, 0.006}, {39, 0.016}};

// The same H with shorter tees, (500 − 12 − 32)/2 = 228 mm stems: span 2·0.228 + 0.012 + 0.032 =
// 0.5 m across y (ey 0.25), the H's depth 0.65 m across z; and the other way round.
const Values kUnequal = With(With(With(kWelded, 34, 0.228), 18, 0.25), 19, 0.25);
const Values kUnequalTurned = With(With(With(With(kUnequal, 16, 0.25), 17, 0.25), 18, 0.325), 19, 0.325);

// The door's refusal of a cruciform's plates, or "" where it has none.
std::string CruciformRefusal(const host::MemberModel& model, codecheck::SectionMaterial material)
{
    for (const std::string& refusal : codecheck::SectionRefusals(model, material))
        if (refusal.find("no steel cruciform") != std::string::npos) return refusal;
    return "";
}

TEST(CruciformPlates, AnHsDepthAndItsTeesSpanAreItsExtents)
{
    using codecheck::SectionMaterial;
    const struct {
        const char* what;
        host::MemberModel member;
        SectionMaterial material;
        std::string refusal;
    } cases[] = {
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
        {"another shape is another rule's", Member(With(kWelded, 34, 0.00303), kSteel, 50), SectionMaterial::Steel,
         ""},
        {"a timber section is not held", Member(With(kWelded, 34, 0.00303), kTimber, 51), SectionMaterial::Timber,
         ""},
    };
    for (const auto& each : cases) EXPECT_EQ(CruciformRefusal(each.member, each.material), each.refusal) << each.what;
}

}  // namespace cruciform_plates_test

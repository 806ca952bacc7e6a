// The size of a section as a whole, by the rows of the door's table (field_rows_section.cpp): an
// area, a depth or width, a fibre distance and, of steel, a plate beyond any member's.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/section_view.h"
#include "host/codecheck/tests/section_door_members.h"
#include "host/objects/calc_member.h"

namespace section_sizes_test {

using codecheck::SectionMaterial;

using section_door_members::ExpectRefusedAs;
using section_door_members::FirstRefusal;
using section_door_members::Json;
using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Read;
using section_door_members::Values;
using section_door_members::With;

const Values kNeither = {{2, 2.1e11}};

// A solid rectangle of 1 x 2 m, A = 2 m², whose values belong together.
const Values kLargeRectangle = {{23, 2.0},  {21, 0.666667}, {22, 0.166667}, {18, 0.5},
                                {19, 0.5},  {16, 1.0},      {17, 1.0}};

TEST(SectionSizes, TheMaterialIsReadFromTheValuesOnlySteelOrOnlyTimberHas)
{
    const struct {
        Values material;
        SectionMaterial expected;
    } cases[] = {
        {kSteel, SectionMaterial::Steel},
        {kTimber, SectionMaterial::Timber},
        {With(kTimber, 11, 9.4e9), SectionMaterial::Timber},  // E005
        {kNeither, SectionMaterial::Either},
        {With(kSteel, 15, 2.4e7), SectionMaterial::Either},
        {{}, SectionMaterial::Either},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codecheck::SectionMaterialOf(Member({}, c.material), codecheck::kOtherCode), c.expected);
    host::MemberModel steelnl;
    steelnl.calcMember = std::make_shared<host::CalcMemberValues>();
    EXPECT_EQ(codecheck::SectionMaterialOf(steelnl, codecheck::kSteelnl), SectionMaterial::Steel);
    // A code of steel or of timber tells it whatever the values give.
    EXPECT_EQ(codecheck::SectionMaterialOf(Member({}, kTimber), codecheck::CodeBitOf("BS 5950:2000")),
              SectionMaterial::Steel);
    EXPECT_EQ(codecheck::SectionMaterialOf(Member({}, kNeither), codecheck::CodeBitOf("PN-B-03150")),
              SectionMaterial::Timber);
}

// Steel: an area up to 1 m², plates up to 0.25 m; timber: an area up to 5 m², no bound on its
// plates; either: the larger bound of each, none where one has none. Extents, each fibre distance,
// h and b up to 10 m.
TEST(SectionSizes, EachSizeIsBoundedByWhatItsMaterialReaches)
{
    // A 2 x 2 m section of 0.5 m², Iy = Iz = 0.3 m⁴ (within A·2² = 2), its plates 0.2 m apart.
    const Values hollow = {{23, 0.5}, {21, 0.3}, {22, 0.3}, {18, 1.0}, {19, 1.0}, {16, 1.0}, {17, 1.0},
                           {9, 0.2},  {10, 0.2}};
    const struct {
        const char* name;
        Values section;
        Values material;
        const char* refused;  // the start of the refusal; null: none
    } cases[] = {
        {"steel of 2 m²", kLargeRectangle, kSteel, "section.properties.A = 2 m² is above the area of any steel section"},
        {"steel of 1 m²", With(kLargeRectangle, 23, 1.0), kSteel, nullptr},
        {"timber of 2 m²", kLargeRectangle, kTimber, nullptr},
        {"timber of 5.2 m²", With(With(With(kLargeRectangle, 18, 1.5), 19, 1.5), 23, 5.2), kTimber,
         "section.properties.A = 5.2 m² is above the area of any timber section (5 m² at most)"},
        {"either of 2 m²", kLargeRectangle, kNeither, nullptr},
        {"either of 5.2 m²", With(With(With(kLargeRectangle, 18, 1.5), 19, 1.5), 23, 5.2), kNeither,
         "section.properties.A = 5.2 m² is above the area of any steel or timber section (5 m² at most)"},
        {"steel plates of 0.2 m", hollow, kSteel, nullptr},
        {"a steel web of 0.26 m", With(hollow, 9, 0.26), kSteel,
         "section.properties.tw = 0.26 m is above the plate thickness of any steel section (0.25 m at most)"},
        {"a steel flange of 0.26 m", With(hollow, 10, 0.26), kSteel, "section.properties.tf = 0.26 m is above"},
        {"a timber web of 0.26 m", With(hollow, 9, 0.26), kTimber, nullptr},
        {"plates of 0.26 m of either", With(hollow, 9, 0.26), kNeither, nullptr},
        {"an extent of 10 m", With(With(hollow, 16, 5.0), 17, 5.0), kSteel, nullptr},
        {"an extent of 10.2 m", With(With(hollow, 16, 5.1), 17, 5.1), kTimber,
         "section.properties.ez1 = 5.1 m and section.properties.ez2 = 5.1 m: ez1 + ez2 = 10.2 m is above the extent "
         "of any timber section (10 m at most)"},
        {"a width of 10.2 m", With(With(hollow, 18, 5.1), 19, 5.1), kSteel,
         "section.properties.ey1 = 5.1 m and section.properties.ey2 = 5.1 m: ey1 + ey2 = 10.2 m is above"},
        {"a depth h of 11 m without extents", {{1, 11.0}}, kSteel,
         "section.properties.h = 11 m is above the depth of any steel section (10 m at most)"},
        {"a width b of 11 m without extents", {{4, 11.0}}, kTimber, "section.properties.b = 11 m is above the width"},
        {"an extent beyond any number", With(hollow, 16, 1e308), kSteel,
         "section.properties.ez1 = 1e+308 m is above the fibre distance of any steel section (10 m at most)"},
        // Their sum is no number: each distance alone is held to the extent.
        {"two fibre distances beyond any number", With(With(hollow, 16, 1e308), 17, 1e308), kSteel,
         "section.properties.ez1 = 1e+308 m is above the fibre distance of any steel section (10 m at most)"},
        {"a fibre distance of 10.2 m", With(With(hollow, 18, 10.2), 19, 0.0), kTimber,
         "section.properties.ey1 = 10.2 m is above the fibre distance of any timber section (10 m at most)"},
        {"an area of 0: left out", With(kLargeRectangle, 23, 0.0), kSteel, nullptr},
        {"a negative area", With(kLargeRectangle, 23, -2.0), kSteel,
         "section.properties.A = -2 m² is below 0: the area of any steel section takes 0 (left out) or 1.25e-05 to "
         "1 m²"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(Member(c.section, c.material), c.refused);
    }
}

// Cold-formed hollow sections have outer corner radii up to 3.6 t above 10 mm of wall: a cold-formed
// SHS 300 x 300 x 16 has 48 mm (3 t), its area 4·t·(b − t) − (4 − π)·(ro² − ri²) = 4 · 0.016 ·
// 0.284 − 0.858407 · (0.048² − 0.032²) = 0.017077 m²; the thickest, of 25 mm walls, 90 mm. A
// radius beyond that is warned of, one typed in cm refused.
TEST(SectionSizes, AColdFormedCornerRadiusIsReal)
{
    const struct {
        double r;
        const char* refused;
        const char* warned;
    } cases[] = {
        {0.048, "", ""},
        {0.09, "", ""},
        {0.1, "",
         "section.properties.r = 0.1 m is above the root or corner radius of any steel section (0.001 to 0.09 m): "
         "written in cm? 0.1 cm is 0.001 m"},
        {4.8, "section.properties.r = 4.8 m is more than 2 times above the root or corner radius of any steel section "
              "(0.001 to 0.09 m): written in mm or cm? 4.8 mm is 0.0048 m, 4.8 cm is 0.048 m",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        const Json shs = section_door_members::MemberFile(
            {{1, 0.3}, {4, 0.3}, {9, 0.016}, {10, 0.016}, {14, c.r}, {16, 0.15}, {17, 0.15}, {18, 0.15}, {19, 0.15},
             {23, 0.017077}},
            kSteel, 16);
        const section_door_members::Said said = section_door_members::SaidOf(shs, "NS 3472:2001");
        EXPECT_EQ(said.refusals.rfind(c.refused, 0), 0u) << said.refusals;
        EXPECT_EQ(said.refusals.empty(), std::string(c.refused).empty()) << said.refusals;
        EXPECT_EQ(said.warnings, c.warned);
    }
}

// Block-glued glulam of halls and bridges: 480 x 2400 (A 1.152 m², Iy = 0.48·2.4³/12 = 0.55296 m⁴,
// Iz = 2.4·0.48³/12 = 0.0221184 m⁴) and 600 x 2000 (A 1.2 m², Iy 0.4, Iz 0.036 m⁴) are read without a
// word, up to 1.8 m² (600 x 3000); a section of 2.4 m² (800 x 3000) is warned of, the 600 x 2000
// typed in cm² refused.
TEST(SectionSizes, BlockGluedGlulamIsATimberSection)
{
    const auto rectangle = [](double b, double h, double perMetre) {
        const double b2 = b * perMetre, h2 = h * perMetre;
        return section_door_members::MemberFile({{1, h2}, {4, b2}, {23, b2 * h2}, {21, b2 * h2 * h2 * h2 / 12.0},
                                                 {22, h2 * b2 * b2 * b2 / 12.0}, {16, h2 / 2.0}, {17, h2 / 2.0},
                                                 {18, b2 / 2.0}, {19, b2 / 2.0}},
                                                kTimber, 43);
    };
    const struct {
        const char* name;
        Json member;
        const char* refused;
        const char* warned;
    } cases[] = {
        {"480 x 2400", rectangle(0.48, 2.4, 1.0), "", ""},
        {"600 x 2000", rectangle(0.6, 2.0, 1.0), "", ""},
        {"600 x 3000", rectangle(0.6, 3.0, 1.0), "", ""},
        {"800 x 3000", rectangle(0.8, 3.0, 1.0), "",
         "section.properties.A = 2.4 m² is above the area of any timber section (0.0005 to 1.8 m²)"},
        {"600 x 2000 in cm", rectangle(0.6, 2.0, 100.0),
         "section.properties.A = 12000 m² is above the area of any timber section (5 m² at most)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const section_door_members::Said said = section_door_members::SaidOf(c.member, "EC5");
        EXPECT_EQ(said.refusals.rfind(c.refused, 0), 0u) << said.refusals;
        EXPECT_EQ(said.refusals.empty(), std::string(c.refused).empty()) << said.refusals;
        EXPECT_EQ(said.warnings.rfind(c.warned, 0), 0u) << said.warnings;
        EXPECT_EQ(said.warnings.empty(), std::string(c.warned).empty()) << said.warnings;
    }
}

// The refusal names the smaller units that bring the value within what real members have, the
// likelier first (nearest the middle of the span on a log scale). Steel areas span 2.5e-5 to 1
// m², middle 0.005 m²; lengths 0.01 to 10 m, middle 0.316228 m; plates 0.001 to 0.25 m.
TEST(SectionSizes, TheRefusalNamesTheUnitsTheSizeSeemsWrittenIn)
{
    const struct {
        const char* name;
        Values section;
        const char* said;
    } cases[] = {
        // 7.64 cm² is 0.000764 m²; 7.64 mm², 7.64e-6 m², is below any steel section.
        {"an IPE 80 in cm", {{23, 7.64}},
         "section.properties.A = 7.64 m² is above the area of any steel section (1 m² at most); written in cm²? 7.64 "
         "cm² is 0.000764 m²; --trust-units checks it as written"},
        // 0.005381 m² lies nearer the middle than 0.5381 m².
        {"an IPE 300 in mm", {{23, 5381.0}},
         "section.properties.A = 5381 m² is above the area of any steel section (1 m² at most); written in mm² or "
         "cm²? 5381 mm² is 0.005381 m², 5381 cm² is 0.5381 m²; --trust-units checks it as written"},
        // 11 m read in cm is 0.11 m, in mm 0.011 m: the former nearer 0.316228 m.
        {"an extent of 11", {{16, 5.5}, {17, 5.5}},
         "section.properties.ez1 = 5.5 m and section.properties.ez2 = 5.5 m: ez1 + ez2 = 11 m is above the extent of "
         "any steel section (10 m at most); written in cm or mm? 11 cm is 0.11 m, 11 mm is 0.011 m; --trust-units "
         "checks it as written"},
        // 0.52 mm, 0.00052 m, is thinner than any plate.
        {"a flange in cm", {{10, 0.52}},
         "section.properties.tf = 0.52 m is above the plate thickness of any steel section (0.25 m at most); written "
         "in cm? 0.52 cm is 0.0052 m; --trust-units checks it as written"},
        // In cm² 1.2e6 m², in mm² 12000 m²: beyond any section, no unit named.
        {"an area beyond any unit", {{23, 1.2e10}},
         "section.properties.A = 1.2e+10 m² is above the area of any steel section (1 m² at most); the file takes m²; "
         "--trust-units checks it as written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstRefusal(Member(c.section, kSteel)), c.said);
    }
}

// A plate size lies within the rectangle of the extreme fibres, no longer than its diagonal (with
// 5 % room for rounding). The 100 x 200 rectangle: √(0.1² + 0.2²) = 0.223607 m, refused beyond
// 0.234787 m. Its area of 0.02 m² is at most 4·h·b.
TEST(SectionSizes, APlateSizeLiesWithinTheSectionsExtents)
{
    const Values rectangle = {{23, 0.02}, {21, 6.66667e-5}, {22, 1.66667e-5}, {18, 0.05}, {19, 0.05},
                              {16, 0.1},  {17, 0.1},        {1, 0.2},         {4, 0.1}};
    const struct {
        const char* name;
        Values section;
        const char* refused;
    } cases[] = {
        {"h of the rectangle", rectangle, nullptr},
        {"h within the room", With(rectangle, 1, 0.23), nullptr},
        {"a piece's width b up to the diagonal", With(rectangle, 4, 0.2236), nullptr},
        {"h beyond the room", With(rectangle, 1, 0.24),
         "section.properties.h = 0.24 m cannot belong with section.properties.ey1 = 0.05 m, section.properties.ey2 = "
         "0.05 m, section.properties.ez1 = 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = "
         "0.223607 m; the file takes m; --trust-units checks it as written"},
        // 100 m is beyond any width: its row refuses it first, naming both units that give a real one.
        {"b in mm", With(rectangle, 4, 100.0),
         "section.properties.b = 100 m is above the width of any steel or timber section (10 m at most); written in "
         "mm or cm? 100 mm is 0.1 m, 100 cm is 1 m; --trust-units checks it as written"},
        // 9 cm and 9 mm both lie within the section, 9 mm nearer the middle of 0.001 to 0.234787 m.
        {"b in cm", With(rectangle, 4, 9.0),
         "section.properties.b = 9 m cannot belong with section.properties.ey1 = 0.05 m, section.properties.ey2 = "
         "0.05 m, section.properties.ez1 = 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = "
         "0.223607 m; written in mm or cm? 9 mm is 0.009 m, 9 cm is 0.09 m; --trust-units checks it as written"},
        // 7 mm and 7 cm both fit; 0.007 m lies nearer the middle of 0.001 to 0.234787 m (0.0153).
        {"tw in mm", With(rectangle, 9, 7.0), "section.properties.tw = 7 m cannot belong with"},
        {"tf in mm", With(rectangle, 10, 7.0), "section.properties.tf = 7 m cannot belong with"},
        {"r in mm", With(rectangle, 14, 7.0), "section.properties.r = 7 m cannot belong with"},
        // No section of four pieces or fewer has an area above 4·h·b: b of 0.025 m reaches it.
        {"b a quarter of the rectangle's", With(rectangle, 4, 0.025), nullptr},
        {"b a hundred times too small", With(rectangle, 4, 1e-3),
         "section.properties.h = 0.2 m and section.properties.b = 0.001 m cannot belong with section.properties.A = "
         "0.02 m²: no cross-section has an area above 4·h·b = 0.0008 m², four pieces each within the rectangle of "
         "its depth and width; the file takes m; --trust-units checks it as written"},
        // A thousand times too small lies below any section's width: its row refuses it first.
        {"b a thousand times too small", With(rectangle, 4, 1e-4),
         "section.properties.b = 0.0001 m is more than 2 times below the width of any steel or timber section (0.001 "
         "to 5 m): the file takes m; --trust-units checks it as written"},
        {"h a hundred times too small, without extents", {{23, 0.02}, {1, 0.002}, {4, 0.1}},
         "section.properties.h = 0.002 m and section.properties.b = 0.1 m cannot belong with"},
        // Without its extents the plate is bounded by its size alone.
        {"no ey1", With(With(rectangle, 18, 0.0), 1, 9.0), nullptr},
        {"a negative h", With(rectangle, 1, -0.2), "section.properties.h = -0.2 m is below 0: the depth of any steel "
                                                   "or timber section takes 0 (left out) or 0.0005 to 10 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(Member(c.section, kNeither), c.refused);
    }
    EXPECT_NE(FirstRefusal(Member(With(rectangle, 9, 7.0), kNeither))
                  .find("; written in mm or cm? 7 mm is 0.007 m, 7 cm is 0.07 m; --trust-units checks it as written"),
              std::string::npos);
}

// A steelnl profile by its own fields: its web of 7.1 mm written in mm is beyond the IPE 300's
// √(0.3² + 0.15²) = 0.33541 m (7.1 mm and 7.1 cm both real plates, the former nearer the middle of
// 0.001 to 0.25 m), and its area of 53.81 cm² in cm² beyond any steel section (53.81 cm² and
// 53.81 mm², a 6 mm bar's, both real areas, the former nearer 0.005 m²).
TEST(SectionSizes, ASteelnlProfileIsBoundedByItsFields)
{
    Json member = section_door_members::SteelnlMemberFile();
    EXPECT_EQ(FirstRefusal(Read(member)), "");
    member["profile"]["webThickness"] = 7.1;
    // The row of a steel plate refuses it first: 7.1 mm and 7.1 cm both real plates, the former
    // nearer the middle of 0.001 to 0.25 m.
    EXPECT_EQ(FirstRefusal(Read(member)), "profile.webThickness = 7.1 m is above the plate thickness of any steel "
                                          "section (0.25 m at most); written in mm or cm? 7.1 mm is 0.0071 m, 7.1 cm "
                                          "is 0.071 m; --trust-units checks it as written");
    const std::vector<std::string> trusted = codecheck::AtTheDoor(Read(member), "steelnl", true).warnings;
    ASSERT_GE(trusted.size(), 2u);
    EXPECT_EQ(trusted[1].rfind("profile.webThickness = 7.1 m cannot belong with profile.fibreZ1 = 0.075 m, "
                               "profile.fibreZ2 = 0.075 m, profile.fibreY1 = 0.15 m and profile.fibreY2 = 0.15 m: no "
                               "cross-section has a size within it above the diagonal of the rectangle of its extreme "
                               "fibres √((fibreZ1 + fibreZ2)² + (fibreY1 + fibreY2)²) = 0.33541 m",
                               0),
              0u)
        << trusted[1];
    member["profile"]["webThickness"] = 0.0071;
    member["profile"]["area"] = 53.81;
    EXPECT_EQ(FirstRefusal(Read(member)), "profile.area = 53.81 m² is above the area of any steel section (1 m² at "
                                          "most); written in cm² or mm²? 53.81 cm² is 0.005381 m², 53.81 mm² is "
                                          "5.381e-05 m²; --trust-units checks it as written");
}

}  // namespace section_sizes_test

// The part of a steel flange the shear checks take the first moment of (a row of
// relation_rows_parts.cpp): b8 (b9 of an I's second flange) between a quarter and a half of its
// flange; one written in mm or cm is refused, naming it and the flange it belongs to.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace flange_part_bounds_test {

using section_door_members::ExpectRefusedAs;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, hw 2, h4 3, b 4, b2 5, b8 6, b9 7, tw 9, tf 10, t12 11, tf2 12, r 14, ez1 16, ez2 17,
// ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23.

// An IPE 200 (shape 10): half its flange, b8 = b/2 = 0.05 m; held between b/4 = 0.025 m and
// b/2 = 0.05 m, with 5 % room: 0.025/1.05 = 0.02381 and 0.0525 m.
const Values kIpe200 = {{1, 0.2},      {3, 0.1594},   {4, 0.1},      {6, 0.05},     {9, 0.0056},
                        {10, 0.0085},  {14, 0.012},   {16, 0.1},     {17, 0.1},     {18, 0.05},
                        {19, 0.05},    {20, 6.98e-8}, {21, 1.943e-5}, {22, 1.424e-6}, {23, 2.848e-3}};

// A welded girder 1245 deep, web 1200 x 10, flanges 400 x 25 and 300 x 20 (shape 47): the
// outstands b8 = (0.4 − 0.01)/2 = 0.195 m and b9 = (0.3 − 0.01)/2 = 0.145 m; b9 is held by b2,
// between 0.075 and 0.15 m.
const Values kGirder = {{1, 1.245},    {2, 1.2},       {3, 1.2},         {4, 0.4},         {5, 0.3},
                        {6, 0.195},    {7, 0.145},     {9, 0.01},        {10, 0.025},      {12, 0.02},
                        {16, 0.536964}, {17, 0.708036}, {18, 0.2},        {19, 0.2},        {20, 3.28333e-6},
                        {21, 0.00720788}, {22, 1.78433e-4}, {23, 0.028}};

// An I welded of two flanges 400 x 25, its web 1200 x 10 (shape 46), b2 left out: b9 =
// (0.4 − 0.01)/2 = 0.195 m is held by b, between b/4 = 0.1 and b/2 = 0.2 m.
const Values kEqualGirder = {{1, 1.25}, {4, 0.4}, {6, 0.195}, {7, 0.195}, {9, 0.01}, {10, 0.025}};

// A tee cut from a UB 127 x 76 x 13 (shape 26): b8 = (0.076 − 0.004)/2 = 0.036 m, held between
// 0.019 and 0.038 m.
const Values kTee = {{1, 0.0635},   {2, 0.0559},  {4, 0.076},   {6, 0.036},   {9, 0.004},   {10, 0.0076},
                     {14, 0.0076},  {16, 0.01266}, {17, 0.05084}, {18, 0.038},  {19, 0.038},  {20, 1.42e-8},
                     {21, 2.24e-7}, {22, 2.78e-7}, {23, 8.25e-4}};

// Two L 100 x 100 x 10 back to back 10 mm apart, laid as a tee (shape 70): b = 0.21 m, a leg
// b8 = 0.1 m, held between 0.0525 and 0.105 m. A = 2·19.2 cm², Iy = 2·177 cm⁴, Iz = 2·(177 +
// 19.2·(2.82 + 0.5)²) = 777 cm⁴, the legs' backs 28.2 mm from the centroid.
const Values kAnglePair = {{1, 0.1},     {2, 0.078},    {4, 0.21},    {6, 0.1},     {9, 0.01},
                           {10, 0.01},   {14, 0.012},   {16, 0.0282}, {17, 0.0718}, {18, 0.105},
                           {19, 0.105},  {20, 1.27e-7}, {21, 3.54e-6}, {22, 7.77e-6}, {23, 3.84e-3}};

constexpr const char* kTail = "; the file takes m; --trust-units checks it as written";

std::string Refusal(const char* value, const char* flange, const char* story)
{
    return std::string(value) + " cannot belong with " + flange + ": no " + story + kTail;
}

TEST(FlangePartBounds, AFlangesPartLiesBetweenAQuarterAndAHalfOfIt)
{
    const std::string ipeCm = Refusal("section.properties.b8 = 0.0005 m", "section.properties.b = 0.1 m",
                                      "steel I has the part of a flange on one side of its web below b/4 = 0.025 m "
                                      "or above b/2 = 0.05 m");
    const std::string ipeAbove = Refusal("section.properties.b8 = 0.053 m", "section.properties.b = 0.1 m",
                                         "steel I has the part of a flange on one side of its web below b/4 = 0.025 "
                                         "m or above b/2 = 0.05 m");
    const std::string ipeBelow = Refusal("section.properties.b8 = 0.0238 m", "section.properties.b = 0.1 m",
                                         "steel I has the part of a flange on one side of its web below b/4 = 0.025 "
                                         "m or above b/2 = 0.05 m");
    const std::string girderB9 = Refusal("section.properties.b9 = 0.00145 m", "section.properties.b2 = 0.3 m",
                                         "steel I has the part of a flange on one side of its web below b2/4 = "
                                         "0.075 m or above b2/2 = 0.15 m");
    const std::string equalB9 = Refusal("section.properties.b9 = 0.00195 m", "section.properties.b = 0.4 m",
                                        "steel I has the part of a flange on one side of its web below b/4 = 0.1 m "
                                        "or above b/2 = 0.2 m");
    const std::string teeMm = Refusal("section.properties.b8 = 0.0036 m", "section.properties.b = 0.076 m",
                                      "steel tee has the part of its flange on one side of its stem below b/4 = 0.019 "
                                      "m or above b/2 = 0.038 m");
    const std::string pairCm = Refusal("section.properties.b8 = 0.001 m", "section.properties.b = 0.21 m",
                                       "pair of angles laid as a tee has a leg along its width below b/4 = 0.0525 m "
                                       "or above b/2 = 0.105 m");
    const struct {
        const char* name;
        host::MemberModel model;
        const char* refused;  // the refusal, or its start; null: none
    } cases[] = {
        {"a rolled I, half its flange", Member(kIpe200, kSteel, 10), nullptr},
        {"its half flange in cm", Member(With(kIpe200, 6, 0.0005), kSteel, 10), ipeCm.c_str()},
        {"within the rounding room above b/2", Member(With(kIpe200, 6, 0.0525), kSteel, 10), nullptr},
        {"beyond it", Member(With(kIpe200, 6, 0.053), kSteel, 10), ipeAbove.c_str()},
        {"within the rounding room below b/4", Member(With(kIpe200, 6, 0.0239), kSteel, 10), nullptr},
        {"beyond it below", Member(With(kIpe200, 6, 0.0238), kSteel, 10), ipeBelow.c_str()},
        {"a welded girder, its outstands", Member(kGirder, kSteel, 47), nullptr},
        {"its second outstand in cm, held by b2", Member(With(kGirder, 7, 0.00145), kSteel, 47), girderB9.c_str()},
        {"an I without b2, its outstands", Member(kEqualGirder, kSteel, 46), nullptr},
        {"its second outstand in cm, held by b", Member(With(kEqualGirder, 7, 0.00195), kSteel, 46), equalB9.c_str()},
        {"a tee, its outstand", Member(kTee, kSteel, 26), nullptr},
        {"its outstand a tenth", Member(With(kTee, 6, 0.0036), kSteel, 26), teeMm.c_str()},
        {"a pair of angles laid as a tee, a leg", Member(kAnglePair, kSteel, 70), nullptr},
        {"its leg in cm", Member(With(kAnglePair, 6, 0.001), kSteel, 70), pairCm.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(c.model, c.refused);
    }
}

// Of timber, and of a shape whose b8 is no flange's part here (a single angle), nothing is held.
TEST(FlangePartBounds, OtherPartsAreNotHeld)
{
    for (const std::string& refusal :
         codecheck::SectionRefusals(Member(With(kIpe200, 6, 0.0005), kSteel, 10), codecheck::SectionMaterial::Timber))
        EXPECT_EQ(refusal.find("part of a flange"), std::string::npos) << refusal;
    for (const std::string& refusal :
         codecheck::SectionRefusals(Member(With(kAnglePair, 6, 0.001), kSteel, 1), codecheck::SectionMaterial::Steel))
        EXPECT_EQ(refusal.find("leg along its width"), std::string::npos) << refusal;
}

}  // namespace flange_part_bounds_test

// The shear areas of an I or a tee, each within its own part of the section (a row of
// relation_rows_parts.cpp): Avz, along the web, and Avy, along the flanges, swapped are refused
// naming both.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"

namespace shear_area_bounds_test {

using section_door_members::ExpectRefusedAs;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, b 4, b2 5, tw 9, tf 10, tf2 12, r 14, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21,
// Iz 22, A 23, Avy 24, Avz 25.
Values Swapped(Values values)
{
    std::swap(values[24], values[25]);
    return values;
}

// A rolled I 296 x 140 x 5.8 x 8.5, r 15 (shape 10), Avy = 2·b·tf = 2.38e-3 m², Avz = h·tw =
// 1.72e-3 m². By hand, hw = 0.296 − 2·0.0085 = 0.279 m:
//   h·tw = 0.296·0.0058 = 1.7168e-3; A − Σ b·tf + (tw + 2r)·Σ tf/2 = 4.192e-3 − 2.38e-3 +
//   0.0358·0.0085 = 2.1163e-3; 1.2·hw·tw = 1.2·0.279·0.0058 = 1.94184e-3: Avz at most 2.1163e-3,
//   refused above 1.05 times it, 2.22212e-3;
//   d = hw − 2·r = 0.249 m, A − d·tw = 4.192e-3 − 1.4442e-3 = 2.7478e-3 (tables of rolled sections
//   take the web's straight part off; EN 1993-1-1 6.2.6 the whole web, A − hw·tw = 2.5738e-3): Avy at
//   most that, refused above 2.88519e-3.
const Values kI296 = {{1, 0.296},   {4, 0.14},     {9, 0.0058},  {10, 0.0085}, {12, 0.0085}, {14, 0.015},
                      {16, 0.148},  {17, 0.148},   {18, 0.07},   {19, 0.07},   {20, 1.0e-7},  {21, 6.328e-5},
                      {22, 3.9e-6}, {23, 4.192e-3}, {24, 2.38e-3}, {25, 1.72e-3}};

constexpr const char* kI296Named =
    "section.properties.A = 0.004192 m², section.properties.h = 0.296 m, section.properties.b = 0.14 m, "
    "section.properties.tw = 0.0058 m, section.properties.tf = 0.0085 m, section.properties.tf2 = 0.0085 m and "
    "section.properties.r = 0.015 m: ";
constexpr const char* kAlongWeb =
    "no I or tee has a shear area along its web (Avz, of Vz) above 0.0021163 m², the largest of h·tw = 0.0017168 "
    "m², A − Σ b·tf + (tw + 2r)·Σ tf/2 = 0.0021163 m² (the area less the flanges beside the web) and 1.2·hw·tw = "
    "0.00194184 m² (hw = h − Σ tf, the web between the flanges)";

// A welded plate girder 4500 x 1200 x 30 x 120 (shape 46), fillets none: A = 2·1.2·0.12 + 4.26·0.03 =
// 0.4158 m²; its web's welded form 1.2·hw·tw = 1.2·4.26·0.03 = 0.15336 m² lies above h·tw = 0.135
// and A − 2·b·tf + tw·tf = 0.1314; its flanges 2·b·tf = 0.288 m² are A − hw·tw exactly.
const Values kGirder = {{1, 4.5},     {4, 1.2},      {9, 0.03},       {10, 0.12},     {16, 2.25},
                        {17, 2.25},   {18, 0.6},     {19, 0.6},       {20, 1.42074e-3}, {21, 1.57489},
                        {22, 0.0345696}, {23, 0.4158}, {24, 0.288},   {25, 0.15336}};

// A welded I 800 deep, its flanges 250 x 15 and 500 x 30 (shape 47), web 10: A = 0.00375 + 0.015 +
// 0.755·0.01 = 0.0263 m²; Avy = Σ b·tf = 0.01875 m² = A − hw·tw, Avz = 0.755·0.01 = 0.00755 m².
const Values kUnequal = {{1, 0.8},        {4, 0.25},     {5, 0.5},      {9, 0.01},   {10, 0.015}, {12, 0.03},
                         {16, 0.561464},  {17, 0.238536}, {18, 0.25},  {19, 0.25},  {20, 5.0329e-6},
                         {21, 2.47569e-3}, {22, 3.32094e-4}, {23, 0.0263}, {24, 0.01875}, {25, 0.00755}};

// A tee cut from a UB 127 x 76 x 13 (shape 26): Avy = b·tf = 0.076·0.0076 = 5.776e-4 m², Avz = h·tw
// = 0.0635·0.004 = 2.54e-4 m². hw = 0.0635 − 0.0076 = 0.0559 m: Avz at most the largest of 2.54e-4,
// 8.25e-4 − 5.776e-4 + 0.0192·0.0076/2 = 3.2036e-4 and 1.2·0.0559·0.004 = 2.6832e-4; Avy at most
// 8.25e-4 − 0.0559·0.004 = 6.014e-4.
const Values kTee = {{1, 0.0635},   {4, 0.076},    {9, 0.004},   {10, 0.0076}, {14, 0.0076}, {16, 0.01266},
                     {17, 0.05084}, {18, 0.038},   {19, 0.038},  {20, 1.42e-8}, {21, 2.24e-7}, {22, 2.78e-7},
                     {23, 8.25e-4}, {24, 5.776e-4}, {25, 2.54e-4}};

// IPE 300 (EN 10365: h 300, b 150, tw 7.1, tf 10.7, r 15, A 53.81 cm²) written with Avy = A − d·tw:
// d = 300 − 21.4 − 30 = 248.6 mm, Avy = 5381 − 248.6·7.1 = 3615.9 mm², at the bound.
const Values kIpe300 = {{1, 0.3},      {4, 0.15},     {9, 0.0071},  {10, 0.0107}, {14, 0.015},  {16, 0.15},
                        {17, 0.15},    {18, 0.075},   {19, 0.075},  {20, 2.01e-7}, {21, 8.356e-5}, {22, 6.038e-6},
                        {23, 5.381e-3}, {24, 3.616e-3}, {25, 2.568e-3}};

// An RHS 40 x 20 x 2 (shape 31), no I or tee: its shear areas are held to its area alone.
const Values kRhs = {{1, 0.04},   {4, 0.02},   {9, 0.002},   {10, 0.002},   {14, 0.002},   {16, 0.02},
                     {17, 0.02},  {18, 0.01},  {19, 0.01},   {20, 3.45e-8}, {21, 4.05e-8}, {22, 1.34e-8},
                     {23, 2.14e-4}, {24, 0.8e-4}, {25, 1.6e-4}};

TEST(ShearAreaBounds, AnIsOrATeesShearAreasLieWithinTheirOwnPartsOfTheSection)
{
    const std::string i296 = std::string("section.properties.Avy = 0.00172 m² and section.properties.Avz = 0.00238 m² "
                                         "cannot belong with ") + kI296Named + kAlongWeb +
                             "; section.properties.Avy and section.properties.Avz swapped? --trust-units checks it "
                             "as written";
    const std::string beyond = std::string("section.properties.Avy = 0.00238 m² and section.properties.Avz = 0.00223 "
                                           "m² cannot belong with ") + kI296Named + kAlongWeb +
                               "; the file takes m²; --trust-units checks it as written";
    const struct {
        const char* name;
        host::MemberModel model;
        const char* refused;  // the refusal, or its start; null: none
    } cases[] = {
        {"the I as its table gives it", Member(kI296, kSteel, 10), nullptr},
        {"the I's Avy and Avz swapped", Member(Swapped(kI296), kSteel, 10), i296.c_str()},
        {"its Avz within the rounding room", Member(With(kI296, 25, 2.22e-3), kSteel, 10), nullptr},
        // Avz does not swap back with an Avy that fits its own bound: the pair is not said swapped.
        {"its Avz beyond it", Member(With(kI296, 25, 2.23e-3), kSteel, 10), beyond.c_str()},
        {"its Avy as A − d·tw", Member(With(kI296, 24, 2.7478e-3), kSteel, 10), nullptr},
        {"its Avy within the rounding room", Member(With(kI296, 24, 2.88e-3), kSteel, 10), nullptr},
        {"its Avy beyond it", Member(With(kI296, 24, 2.89e-3), kSteel, 10),
         "section.properties.Avy = 0.00289 m² and section.properties.Avz = 0.00172 m² cannot belong with "
         "section.properties.A = 0.004192 m², section.properties.h = 0.296 m, section.properties.b = 0.14 m, "
         "section.properties.tw = 0.0058 m, section.properties.tf = 0.0085 m, section.properties.tf2 = 0.0085 m and "
         "section.properties.r = 0.015 m: no I or tee has a shear area along its flanges (Avy, of Vy) above A − d·tw "
         "= 0.0027478 m² (the area less the web's straight part, d = 0.249 m); the file takes m²; --trust-units "
         "checks it as written"},
        {"an IPE 300, its Avy A − d·tw", Member(kIpe300, kSteel, 20), nullptr},
        {"the IPE's Avy as its whole area", Member(With(kIpe300, 24, 5.381e-3), kSteel, 20),
         "section.properties.Avy = 0.005381 m² and section.properties.Avz = 0.002568 m² cannot belong with "
         "section.properties.A = 0.005381 m²"},
        {"a welded girder at its web's welded form", Member(kGirder, kSteel, 46), nullptr},
        {"the girder's swapped", Member(Swapped(kGirder), kSteel, 46), "section.properties.Avy = 0.15336 m² and "
                                                                      "section.properties.Avz = 0.288 m² cannot belong"},
        {"unequal flanges, the wider second", Member(kUnequal, kSteel, 47), nullptr},
        {"a tee", Member(kTee, kSteel, 26), nullptr},
        {"the tee's swapped", Member(Swapped(kTee), kSteel, 26),
         "section.properties.Avy = 0.000254 m² and section.properties.Avz = 0.0005776 m² cannot belong with "
         "section.properties.A = 0.000825 m², section.properties.h = 0.0635 m, section.properties.b = 0.076 m, "
         "section.properties.tw = 0.004 m, section.properties.tf = 0.0076 m and section.properties.r = 0.0076 m: no "
         "I or tee has a shear area along its web (Avz, of Vz) above 0.00032036 m²"},
        {"a hollow section's swapped", Member(Swapped(kRhs), kSteel, 31), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(c.model, c.refused);
    }
}

}  // namespace shear_area_bounds_test

// The door's bounds tested where they lie, each worked by hand from the plates: a value just inside
// a row's room passes, one just outside is refused with the row's words, and the real sections
// nearest the bound pass. The rows: "Iy within the plates'" (4.5 % room either way) and "Wply ≤ ∫
// |z − zc| dA of the plates" (3 %) of a box (relation_rows_plates.cpp), "It ≤ A·t²/3, t the
// thickest plate" (100 %) of an open section (relation_rows_sizes.cpp).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace door_bound_pairs_test {

using codecheck::SectionMaterial;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, b 4, tw 9, tf 10, r 14, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23,
// Wply 26, Wplz 27.

// The welded box column 400 x 400 of section_door_members.h (kWeldedBox), webs tw 20 and flanges
// tf 12 mm, at its own plates Iy 5.386121e-4 m⁴ and Wply 3.27616e-3 m³. r left out, its corners
// are read as a welded box's (sharp), a hot-finished one's (outer 1.5·t, inner t) or a cold-formed
// one's (outer 2·t to 3.6·t, inner t to 2.6·t), t = min(tw, tf) = 0.012 m.
// A corner of radius ρ is a spot of (1 − π/4)·ρ² = 0.2146018·ρ² at 0.22337·ρ from its faces: the
// outer ones taken out 0.2 − 0.22337·ρ from the centroid, the inner ones put back 0.188 − 0.22337·ρ.
// Sharp corners give the most, Iy 5.386121e-4 m⁴ and Wply 3.27616e-3 m³; the cold-formed 3.6·t =
// 0.0432 and 2.6·t = 0.0312 the least Iy:
//   5.386121e-4 − 4·0.2146018·0.0432²·0.1903504² + 4·0.2146018·0.0312²·0.1810309²
//   = 5.386121e-4 − 5.80455e-5 + 2.73847e-5 = 5.07951e-4 m⁴.
// With its room, Iy lies from 5.07951e-4/1.045 = 4.86078e-4 to 5.386121e-4·1.045 = 5.62850e-4 m⁴
// and Wply up to 3.27616e-3·1.03 = 3.37444e-3 m³.
const Values& kBox = section_door_members::kWeldedBox;

// A cold-formed SHS 100 x 100 x 10 written without r (EN 10219-2 by its formulas): Iy 411.1 cm⁴,
// 0.836 of its plates' sharp (0.1⁴ − 0.08⁴)/12 = 4.92e-6 m⁴, the lowest share of the cold-formed
// hollow sections of the corpus; Wply 105.2 cm³.
const Values kShsCold = {{1, 0.1},      {4, 0.1},       {9, 0.01},       {10, 0.01},      {16, 0.05},
                         {17, 0.05},    {18, 0.05},     {19, 0.05},      {21, 4.111e-6},  {22, 4.111e-6},
                         {23, 0.003257}, {26, 0.0001052}, {27, 0.0001052}};

// IPE 300: A 53.81 cm², It 20.12 cm⁴, tf 10.7 mm its thickest plate. A·tf²/3 = 0.005381·0.0107²/3 =
// 2.05357e-7 m⁴ (its It 0.98 of it); with the room, 2·2.05357e-7 = 4.10714e-7 m⁴.
const Values kIpe300 = {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}, {14, 0.015}, {20, 2.012e-7}, {23, 0.005381}};

// A tee cut from an HE 260 A (A 86.82 cm², It 52.37 cm⁴): A 43.41 cm², It 52.37/2 = 26.19 cm⁴, tf
// 12.5 mm; A·tf²/3 = 0.004341·0.0125²/3 = 2.26094e-7 m⁴, its It 1.16 times that.
const Values kTeeHe260a = {{1, 0.125}, {4, 0.26},     {9, 0.0075},  {10, 0.0125},
                           {14, 0.024}, {20, 2.619e-7}, {23, 0.004341}};

constexpr const char* kTrust = "--trust-units checks it as written";

// "... cannot belong with the box's plates: no box ... of these plates has RELATION (r left out: ...); HINT".
std::string BoxRefused(const char* value, const char* relation, const char* hint)
{
    return std::string(value) +
           " cannot belong with section.properties.h = 0.4 m, section.properties.b = 0.4 m, section.properties.tw = "
           "0.02 m and section.properties.tf = 0.012 m: no box or rectangular hollow section of these plates has " +
           relation + " (r left out: the corners of welded, hot-finished and cold-formed sections); " + hint + kTrust;
}

constexpr const char* kIySpan = "a second moment about y outside 0.000507951 to 0.000538612 m⁴ with 4.5 % room";

// The first of the section's refusals that says mark, "" where none does.
std::string RefusalSaying(const host::MemberModel& member, const char* mark)
{
    for (const std::string& refusal : codecheck::SectionRefusals(member, SectionMaterial::Steel))
        if (refusal.find(mark) != std::string::npos) return refusal;
    return "";
}

struct Pair {
    const char* bound;
    const char* mark;           // what the row's refusals say
    host::MemberModel inside;   // just inside the room
    host::MemberModel outside;  // just outside it
    std::string refusal;        // the row's words of outside
};

TEST(DoorBoundPairs, JustInsideARoomPassesAndJustOutsideIsRefused)
{
    const Pair pairs[] = {
        {"a box's Iy above its plates'", "has a second moment about y", Member(With(kBox, 21, 5.62e-4), kSteel, 16),
         Member(With(kBox, 21, 5.64e-4), kSteel, 16),
         BoxRefused("section.properties.Iy = 0.000564 m⁴", kIySpan, "a plate written in mm or cm? the file takes m⁴; ")},
        {"a box's Iy below its plates'", "has a second moment about y", Member(With(kBox, 21, 4.87e-4), kSteel, 16),
         Member(With(kBox, 21, 4.85e-4), kSteel, 16),
         BoxRefused("section.properties.Iy = 0.000485 m⁴", kIySpan, "the file takes m⁴; ")},
        {"a box's Wply above its plates'", "has a plastic modulus above", Member(With(kBox, 26, 3.37e-3), kSteel, 16),
         Member(With(kBox, 26, 3.38e-3), kSteel, 16),
         BoxRefused("section.properties.Wply = 0.00338 m³",
                    "a plastic modulus above ∫ |z − zc| dA about its centroid, 0.00327616 m³, with 3 % room",
                    "a plate written in mm or cm? the file takes m³; ")},
        {"an I's It above A·tf²/3", "has a torsion constant above", Member(With(kIpe300, 20, 4.1e-7), kSteel, 20),
         Member(With(kIpe300, 20, 4.12e-7), kSteel, 20),
         std::string("section.properties.It = 4.12e-07 m⁴ cannot belong with section.properties.A = 0.005381 m² and "
                     "section.properties.tf = 0.0107 m: no open section of plates (an I, a tee, a channel, an angle) "
                     "has a torsion constant above A·tf²/3 = 2.05357e-07 m⁴ (Σ b·t³/3 of its plates) with 100 % room "
                     "for fillets and roots; the file takes m⁴; ") +
             kTrust},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.bound);
        EXPECT_EQ(RefusalSaying(pair.inside, pair.mark), "");
        EXPECT_EQ(RefusalSaying(pair.outside, pair.mark), pair.refusal);
    }
}

TEST(DoorBoundPairs, TheRealSectionsNearestTheBoundsPass)
{
    const struct {
        const char* section;
        host::MemberModel member;
    } reals[] = {
        {"the welded box at its plates", Member(kBox, kSteel, 16)},
        {"a cold-formed SHS written without r", Member(kShsCold, kSteel, 16)},
        {"IPE 300", Member(kIpe300, kSteel, 20)},
        {"a tee of HE 260 A", Member(kTeeHe260a, kSteel, 26)},
    };
    for (const auto& real : reals)
        EXPECT_EQ(codecheck::SectionRefusals(real.member, SectionMaterial::Steel), std::vector<std::string>{})
            << real.section;
}

}  // namespace door_bound_pairs_test

// A row's refusal says its room from the row's margin, by the one formatter the door's table says
// it with (RoomText): each row that states its room, given a member beyond it, says its own margin,
// and another margin where the row is given another.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace relation_room_texts_test {

using codecheck::RelationRow;
using codecheck::SectionMaterial;
using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

TEST(RelationRoomTexts, TheRoomIsItsMarginInPercent)
{
    EXPECT_EQ(codecheck::RoomText(0.045), "4.5 %");
    EXPECT_EQ(codecheck::RoomText(codecheck::relation_rows::kRounding), "5 %");
    EXPECT_EQ(codecheck::RoomText(1.0), "100 %");
}

// Codes: h 1, b 4, tw 9, tf 10, r 14, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23,
// Wply 26, Wplz 27; a cruciform's plates 32 to 39.

const Values& kBox = section_door_members::kWeldedBox;
// L 100 x 100 x 10 about its principal axes (shape 2): Iu 280 and Iv 73.0 cm⁴; half as much again.
const Values kAngleTurned = {{1, 0.1}, {4, 0.1}, {9, 0.01}, {10, 0.01}, {14, 0.012}, {21, 4.2e-6}, {22, 1.1e-6}};
// A welded cruciform 650 x 650 (cruciform_plates_test.cpp), its tees' stems typed in cm.
const Values kCruciform = {{16, 0.325}, {17, 0.325}, {18, 0.325}, {19, 0.325}, {32, 0.618}, {33, 0.2},
                           {34, 0.00303}, {35, 0.2}, {36, 0.012}, {37, 0.016}, {38, 0.006}, {39, 0.016}};
// A timber rectangle 100 x 240 (b·h 0.024 m², Iy 1.152e-4 m⁴), two such pieces 40 mm apart, a round
// post of 200 mm (π/4·0.2² = 0.0314159 m², π·0.2⁴/64 = 7.85398e-5 m⁴): each value 25 % or more off.
const Values kRectangle = {{1, 0.24}, {4, 0.1}};
const Values kPieces = {{1, 0.24}, {4, 0.1}, {9, 0.04}};
const Values kRound = {{1, 0.2}, {4, 0.2}};
// IPE 300: A·tf²/3 = 2.05357e-7 m⁴ (door_bound_pairs_test.cpp).
const Values kIpe300 = {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}, {14, 0.015}, {23, 0.005381}};
// A CHS 17.2 x 1.8 typed in cm: π·(1.72 − 0.18)·0.18 = 0.870849 "m²".
const Values kTubeInCm = {{1, 1.72}, {4, 1.72}, {9, 0.18}, {23, 0.870849}};

struct Case {
    std::string_view row;
    host::MemberModel member;
    SectionMaterial material;
};

// The breaches the row, given margin, says of the member's views.
std::vector<std::string> Breaches(RelationRow row, double margin, const Case& c)
{
    row.margin = margin;
    std::vector<codecheck::Breach> breaches;
    for (const codecheck::SectionView& view : codecheck::SectionViews(c.member, c.material)) {
        const codecheck::DescribedSection described = codecheck::Describe(view);
        codecheck::BreaksRow(row, codecheck::RelationInput{view, described, c.material}, &breaches);
    }
    std::vector<std::string> heads;
    for (const codecheck::Breach& breach : breaches) heads.push_back(breach.head);
    return heads;
}

const RelationRow* RowNamed(std::string_view name)
{
    for (const RelationRow& row : codecheck::RelationRows())
        if (row.name == name) return &row;
    return nullptr;
}

// The row's breaches of the member, at its own margin and at 0.6 of it: each says " ROOM" of the
// margin it was given, none the other's.
void ExpectRoomFollowsMargin(const Case& c)
{
    SCOPED_TRACE(std::string(c.row));
    const RelationRow* row = RowNamed(c.row);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->margin, 0.0);
    const double other = 0.6 * row->margin;
    for (const auto& [given, notGiven] : {std::pair{row->margin, other}, std::pair{other, row->margin}}) {
        const std::vector<std::string> heads = Breaches(*row, given, c);
        ASSERT_FALSE(heads.empty()) << "margin " << given;
        for (const std::string& head : heads) {
            EXPECT_NE(head.find(" " + codecheck::RoomText(given)), std::string::npos) << head;
            EXPECT_EQ(head.find(" " + codecheck::RoomText(notGiven)), std::string::npos) << head;
        }
    }
}

TEST(RelationRoomTexts, EachRowThatStatesItsRoomSaysItsMargin)
{
    const Case cases[] = {
        {"A within the plates' area", Member(With(kBox, 23, 0.03), kSteel, 16), SectionMaterial::Steel},
        {"ez1, ez2 of the plates' centroid", Member(With(With(kBox, 16, 0.25), 17, 0.15), kSteel, 16),
         SectionMaterial::Steel},
        {"ey1, ey2 of the plates' centroid", Member(With(With(kBox, 18, 0.25), 19, 0.15), kSteel, 16),
         SectionMaterial::Steel},
        {"Iy within the plates'", Member(With(kBox, 21, 6.0e-4), kSteel, 16), SectionMaterial::Steel},
        {"Iz within the plates'", Member(With(kBox, 22, 7.5e-4), kSteel, 16), SectionMaterial::Steel},
        {"Iy + Iz of an angle within its plates'", Member(kAngleTurned, kSteel, 2), SectionMaterial::Steel},
        {"Wply ≤ ∫ |z − zc| dA of the plates", Member(With(kBox, 26, 3.6e-3), kSteel, 16), SectionMaterial::Steel},
        {"Wplz ≤ ∫ |y − yc| dA of the plates", Member(With(kBox, 27, 4.2e-3), kSteel, 16), SectionMaterial::Steel},
        {"32 + 2·37 and 2·34 + 36 + 2·39 each an extent", Member(kCruciform, kSteel, 51), SectionMaterial::Steel},
        {"It ≤ A·t²/3, t the thickest plate", Member(With(kIpe300, 20, 5.0e-7), kSteel, 20), SectionMaterial::Steel},
        {"a steel tube's wall ≤ 0.15 m", Member(kTubeInCm, kSteel, 34), SectionMaterial::Steel},
        {"b·h = A, b = ey1 + ey2, h = ez1 + ez2", Member(With(kRectangle, 23, 0.03), kTimber, 43),
         SectionMaterial::Timber},
        {"2·b·h = A, 2·b + tw = ey1 + ey2, h = ez1 + ez2", Member(With(kPieces, 23, 0.06), kTimber, 44),
         SectionMaterial::Timber},
        {"π/4·b·h = A, b = ey1 + ey2, h = ez1 + ez2", Member(With(kRound, 23, 0.04), kTimber, 54),
         SectionMaterial::Timber},
        {"Iy = b·h³/12, Iz = h·b³/12", Member(With(kRectangle, 21, 1.5e-4), kTimber, 43), SectionMaterial::Timber},
        {"Iy = 2·b·h³/12", Member(With(kPieces, 21, 3.0e-4), kTimber, 44), SectionMaterial::Timber},
        {"Iy = Iz = π·d⁴/64", Member(With(kRound, 21, 1.0e-4), kTimber, 54), SectionMaterial::Timber},
        {"tw of two pieces ≤ 6·b", Member(With(kPieces, 9, 4.0), kTimber, 44), SectionMaterial::Timber},
    };
    for (const Case& c : cases) ExpectRoomFollowsMargin(c);
}

}  // namespace relation_room_texts_test

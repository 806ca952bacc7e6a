// Bounds by what a section is: a timber rectangle of one piece, two pieces or a round section whose
// b, h, area and extents agree, whether or not the file gives its fibre distances; steel solid bars,
// flats and round tubes within what the largest real ones reach.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace section_family_bounds_test {

using section_door_members::ExpectRefusedAs;
using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

struct Case {
    const char* name;
    host::MemberModel model;
    const char* refused;  // the refusal, or its start; null: none
};

void ExpectRefusals(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(c.model, c.refused);
    }
}

// A glulam column 90 x 240 (shape 43): A = 0.09 x 0.24 = 0.0216 m², the file without its fibre
// distances, as the format allows. Its b typed in cm is 100 times its area's, as a 90 x 90
// post's h. Its area within 5 % of b·h (0.0216 x 1.05 = 0.02268) is rounding. (A width or depth
// above 10 "m" is refused by its size first.)
TEST(RectangleBounds, ATimberRectanglesWidthAndDepthAgreeWithItsArea)
{
    const Values column = {{1, 0.24}, {4, 0.09}, {23, 0.0216}};
    ExpectRefusals({
        {"the column in m", Member(column, kTimber, 43), nullptr},
        {"b in cm",
         Member(With(column, 4, 9.0), kTimber, 43),
         "section.properties.b = 9 m and section.properties.h = 0.24 m cannot belong with section.properties.A = "
         "0.0216 m²: a timber rectangle of one piece (shape 43) has b·h = A within 5 %, here 2.16 m² against 0.0216 "
         "m²; b written in cm? 9 cm is 0.09 m; --trust-units checks it as written"},
        // b in cm brings it back too, but to 0.9 mm, no timber's width.
        {"a 90 x 90 post's h in cm", Member({{1, 9.0}, {4, 0.09}, {23, 0.0081}}, kTimber, 31),
         "section.properties.b = 0.09 m and section.properties.h = 9 m cannot belong with section.properties.A = "
         "0.0081 m²: a timber rectangle of one piece (shape 31) has b·h = A within 5 %, here 0.81 m² against 0.0081 "
         "m²; h written in cm? 9 cm is 0.09 m; --trust-units checks it as written"},
        {"an area within the room", Member(With(column, 23, 0.02267), kTimber, 43), nullptr},
        {"an area beyond it", Member(With(column, 23, 0.02269), kTimber, 43),
         "section.properties.b = 0.09 m and section.properties.h = 0.24 m cannot belong with section.properties.A = "
         "0.02269 m²: a timber rectangle of one piece (shape 43) has b·h = A within 5 %, here 0.0216 m² against "
         "0.02269 m²; the file takes m; "},
        {"an area below b·h", Member(With(column, 23, 0.0205), kTimber, 43), "section.properties.b = 0.09 m and"},
        {"b in cm without an area", Member({{1, 0.24}, {4, 9.0}}, kTimber, 43), nullptr},
        // As two pieces the column's area would be 2 b h, so no one value in cm brings it back.
        {"b in cm of two pieces", Member(With(column, 4, 9.0), kTimber, 44),
         "section.properties.b = 9 m and section.properties.h = 0.24 m cannot belong with section.properties.A = "
         "0.0216 m²: a timber section of two pieces b x h, tw apart, (shape 44) has 2·b·h = A within 5 %, here 4.32 "
         "m² against 0.0216 m²; the file takes m; --trust-units checks it as written"},
        {"b in cm of a steel box", Member(With(column, 4, 9.0), kSteel, 31), nullptr},
        {"b in cm of no known material", Member(With(column, 4, 9.0), {}, 43), nullptr},
    });
}

// A timber rectangle's second moments are its b and h: the column 90 x 240 has Iy = 0.09·0.24³/12 =
// 1.0368e-4 m⁴ and Iz = 0.24·0.09³/12 = 1.458e-5 m⁴, its torsion constant It = 0.263·0.24·0.09³ =
// 4.6e-5 m⁴ (β 0.263 for h/b 2.67). Iz and It swapped, or Iy and Iz, are refused as swapped; two
// pieces are held about y alone (2·b·h³/12 = 2.0736e-4 m⁴), a round post of 200 mm to π·d⁴/64 =
// 7.854e-5 m⁴.
TEST(RectangleBounds, ATimberSectionsSecondMomentsAreItsBAndH)
{
    const Values column = {{1, 0.24}, {4, 0.09}, {23, 0.0216}, {21, 1.0368e-4}, {22, 1.458e-5}, {20, 4.6e-5}};
    const Values post = {{1, 0.2}, {4, 0.2}, {23, 0.0314159}, {21, 7.854e-5}, {22, 7.854e-5}};
    ExpectRefusals({
        {"the column as written", Member(column, kTimber, 43), nullptr},
        {"its Iy within the room", Member(With(column, 21, 1.0886e-4), kTimber, 43), nullptr},
        {"two pieces, their Iz the module's", Member(With(With(With(column, 23, 0.0432), 21, 2.0736e-4), 22, 1e-3),
                                                     kTimber, 44),
         nullptr},
        {"a round post", Member(post, kTimber, 54), nullptr},
        {"Iz and It swapped", Member(With(With(column, 22, 4.6e-5), 20, 1.458e-5), kTimber, 43),
         "section.properties.Iz = 4.6e-05 m⁴ cannot belong with section.properties.b = 0.09 m and "
         "section.properties.h = 0.24 m: a timber rectangle of one piece (shape 43) has Iz = h·b³/12 within 5 %, "
         "here 4.6e-05 m⁴ against 1.458e-05 m⁴"},
        {"Iy beyond the room", Member(With(column, 21, 1.09e-4), kTimber, 43),
         "section.properties.Iy = 0.000109 m⁴ cannot belong with section.properties.b = 0.09 m and "
         "section.properties.h = 0.24 m: a timber rectangle of one piece (shape 43) has Iy = b·h³/12 within 5 %, "
         "here 0.000109 m⁴ against 0.00010368 m⁴"},
        {"two pieces' Iy as one piece's", Member(With(With(column, 23, 0.0432), 21, 1.0368e-4), kTimber, 44),
         "section.properties.Iy = 0.00010368 m⁴ cannot belong with section.properties.b = 0.09 m and "
         "section.properties.h = 0.24 m: a timber section of two pieces b x h, tw apart, (shape 44) has Iy = "
         "2·b·h³/12 within 5 %"},
    });
    const std::vector<std::string> swapped =
        codecheck::SectionRefusals(Member(With(With(column, 22, 4.6e-5), 20, 1.458e-5), kTimber, 43),
                                   codecheck::SectionMaterial::Timber);
    ASSERT_FALSE(swapped.empty());
    EXPECT_NE(swapped.front().find("section.properties.Iz and section.properties.It swapped?"), std::string::npos)
        << swapped.front();
}

// Where the file gives them, the fibre distances are the rectangle's half width and half depth:
// ey1 and ey2 typed in cm beside a b in m, 9 "m" against 0.09 m, are within every bound of
// proportion and size (the area 0.0216 within 9 x 0.24) but not the rectangle's.
TEST(RectangleBounds, ATimberRectanglesWidthAndDepthAreItsExtents)
{
    const Values column = {{1, 0.24}, {4, 0.09}, {23, 0.0216}, {18, 0.045}, {19, 0.045}, {16, 0.12}, {17, 0.12}};
    ExpectRefusals({
        {"the column in m", Member(column, kTimber, 43), nullptr},
        {"ey1 and ey2 in cm", Member(With(With(column, 18, 4.5), 19, 4.5), kTimber, 43),
         "section.properties.b = 0.09 m cannot belong with section.properties.ey1 = 4.5 m and section.properties.ey2 "
         "= 4.5 m: a timber rectangle of one piece (shape 43) has b = ey1 + ey2 within 5 %, here 0.09 m against 9 m; "
         "ey1 + ey2 written in cm? 9 cm is 0.09 m; --trust-units checks it as written"},
        {"ez1 and ez2 of another rectangle", Member(With(With(column, 16, 0.2), 17, 0.2), kTimber, 35),
         "section.properties.h = 0.24 m cannot belong with section.properties.ez1 = 0.2 m and section.properties.ez2 "
         "= 0.2 m: a timber rectangle of one piece (shape 35) has h = ez1 + ez2 within 5 %"},
    });
}

// Two pieces b x h side by side, tw apart (shape 44): a column of two 100 x 240 pieces 40 mm apart has
// A = 2 x 0.1 x 0.24 = 0.048 m², a width ey1 + ey2 = 2 x 0.1 + 0.04 = 0.24 m and a depth ez1 + ez2 =
// 0.24 m. Its piece's b in cm is 100 times from the area; b and h swapped keep the area but not
// the extents. A round post of 80 mm (54, 56, 60): A = π 0.08²/4 = 0.00502655 m²; its diameter in
// cm gives π 8²/4 = 50.2655 "m²".
TEST(RectangleBounds, TwoPiecesAndARoundTimberAgreeWithTheirSizes)
{
    const Values pieces = {{1, 0.24}, {4, 0.1}, {9, 0.04}, {23, 0.048}};
    const Values extents = {{18, 0.12}, {19, 0.12}, {16, 0.12}, {17, 0.12}};
    Values withExtents = pieces;
    withExtents.insert(extents.begin(), extents.end());
    const Values post = {{1, 0.08}, {4, 0.08}, {23, 0.00502655}};
    ExpectRefusals({
        {"two pieces in m", Member(withExtents, kTimber, 44), nullptr},
        {"two pieces without fibre distances", Member(pieces, kTimber, 44), nullptr},
        {"the piece's b in cm, no fibre distances", Member(With(pieces, 4, 10.0), kTimber, 44),
         "section.properties.b = 10 m and section.properties.h = 0.24 m cannot belong with section.properties.A = "
         "0.048 m²: a timber section of two pieces b x h, tw apart, (shape 44) has 2·b·h = A within 5 %, here 4.8 m² "
         "against 0.048 m²; b written in cm? 10 cm is 0.1 m; --trust-units checks it as written"},
        {"the piece's b and h swapped", Member(With(With(withExtents, 4, 0.24), 1, 0.1), kTimber, 44),
         "section.properties.b = 0.24 m and section.properties.tw = 0.04 m cannot belong with section.properties.ey1 "
         "= 0.12 m and section.properties.ey2 = 0.12 m: a timber section of two pieces b x h, tw apart, (shape 44) "
         "has 2·b + tw = ey1 + ey2 within 5 %, here 0.52 m against 0.24 m"},
        {"a round post", Member(post, kTimber, 56), nullptr},
        {"a round post of shape 60", Member(post, kTimber, 60), nullptr},
        {"its diameter in cm", Member(With(With(post, 1, 8.0), 4, 8.0), kTimber, 54),
         "section.properties.b = 8 m and section.properties.h = 8 m cannot belong with section.properties.A = "
         "0.00502655 m²: a round timber section (shape 54) has π/4·b·h = A within 5 %, here 50.2655 m² against "
         "0.00502655 m²; the file takes m; --trust-units checks it as written"},
    });
}

// Two pieces are checked by their pieces: a piece's b or h left out or 0 is none, whatever the
// user trusts. The gap between two 100 mm pieces lies from 0 (pieces side by side) to 6·b = 0.6 m
// (the free distance between the shafts of a spaced column with gussets; 3·b with packs), refused
// beyond it with 100 % room, 12·b = 1.2 m: a 40 mm gap typed in cm is 4 m, 40 times b.
TEST(RectangleBounds, TwoPiecesAreHeldByTheirPiecesAndTheGapBetweenThem)
{
    const Values pieces = {{1, 0.24}, {4, 0.1}, {9, 0.04}, {23, 0.048}};
    Values leftOut = pieces;
    leftOut.erase(4);
    ExpectRefusals({
        {"pieces side by side", Member(With(pieces, 9, 0.0), kTimber, 44), nullptr},
        {"a gusset column's widest gap", Member(With(pieces, 9, 0.6), kTimber, 44), nullptr},
        {"twice that", Member(With(pieces, 9, 1.2), kTimber, 44), nullptr},
        {"the gap in cm", Member(With(pieces, 9, 4.0), kTimber, 44),
         "section.properties.tw = 4 m cannot belong with section.properties.b = 0.1 m: the gap between the two pieces "
         "of a timber section (shape 44) is at most 6·b, the free distance between the shafts of a spaced column with "
         "gussets (3·b with packs); beyond 12·b = 1.2 m, with 100 % room, two pieces are two members; written in cm "
         "or mm? 4 cm is 0.04 m, 4 mm is 0.004 m; --trust-units checks it as written"},
        {"a piece's width 0", Member(With(pieces, 4, 0.0), kTimber, 44),
         "section.properties.b = 0 m: a timber section of two pieces b x h, tw apart (shape 44), is checked by its "
         "pieces, and b, each piece's width, is left out or not above 0: it takes the piece's size in m (a 50 mm piece "
         "is 0.05)"},
        {"a piece's width left out", Member(leftOut, kTimber, 44), "section.properties.b = 0 m: a timber section of two"},
        {"a piece's depth 0", Member(With(pieces, 1, 0.0), kTimber, 44),
         "section.properties.h = 0 m: a timber section of two pieces b x h, tw apart (shape 44), is checked by its "
         "pieces, and h, each piece's depth, is left out or not above 0: it takes the piece's size in m (a 200 mm piece "
         "is 0.2)"},
        {"one piece of width 0", Member(With(pieces, 4, 0.0), kTimber, 43), nullptr},
    });
    // A piece of no width is none in any unit; a gap in cm may be checked as written.
    const host::MemberModel noWidth = Member(With(pieces, 4, 0.0), kTimber, 44);
    EXPECT_EQ(codecheck::AtTheDoor(noWidth, "", true).refusals.size(), 1u);
    EXPECT_TRUE(codecheck::AtTheDoor(Member(With(pieces, 9, 4.0), kTimber, 44), "", true).refusals.empty());
}

// A solid bar fills at least 3/4 of the rectangle of its extents and has at most 0.3 m²: a round
// bar of 600 mm has π 0.6²/4 = 0.282743 m², a 500 mm square 0.25 m². A 10 mm round bar typed in
// cm has π 1²/4 = 0.785398 "m²"; a 10 x 2 flat typed in cm 0.2 "m²", within, but its 2 mm are
// 0.2 "m", above the 0.15 m of the thickest flat (a wide flat 1250 x 80, a plate hanger 600 x 150).
TEST(SteelFamilyBounds, ASolidBarOrAFlatIsWithinTheLargestRealOne)
{
    const auto bar = [](double h, double b, double area) { return Values{{1, h}, {4, b}, {23, area}}; };
    ExpectRefusals({
        {"a 10 mm round bar", Member(bar(0.01, 0.01, 7.85398e-5), kSteel, 56), nullptr},
        {"a 600 mm round bar", Member(bar(0.6, 0.6, 0.282743), kSteel, 56), nullptr},
        {"a 500 mm square", Member(bar(0.5, 0.5, 0.25), kSteel, 43), nullptr},
        {"a 10 mm round bar in cm", Member(bar(1.0, 1.0, 0.785398), kSteel, 56),
         "section.properties.A = 0.785398 m² is above the area of any solid steel bar (0.3 m² at most): it fills 79 % "
         "of its extents h·b = 1 m², as only a solid bar does; written in cm²? 0.785398 cm² is 7.85398e-05 m²; "
         "--trust-units checks it as written"},
        {"the bar in cm by its fibre distances",
         Member({{23, 0.785398}, {16, 0.5}, {17, 0.5}, {18, 0.5}, {19, 0.5}}, kSteel, 56),
         "section.properties.A = 0.785398 m² is above the area of any solid steel bar (0.3 m² at most): it fills 79 % "
         "of its extents (ez1 + ez2)·(ey1 + ey2) = 1 m²"},
        {"a wide flat 1250 x 80", Member(bar(0.08, 1.25, 0.1), kSteel, 43), nullptr},
        {"a plate hanger 600 x 150", Member(bar(0.6, 0.15, 0.09), kSteel, 43), nullptr},
        {"a 10 x 2 flat in cm", Member(bar(1.0, 0.2, 0.2), kSteel, 43),
         "section.properties.b = 0.2 m is above the thickness of any steel flat (0.15 m at most): it fills 100 % of "
         "its extents h·b = 0.2 m² and is 5 times as wide as thick, as only a flat is; written in cm? 0.2 cm is "
         "0.002 m; --trust-units checks it as written"},
        {"a square of 0.2 m is no flat", Member(bar(0.2, 0.2, 0.04), kSteel, 43), nullptr},
        {"the round bar in cm of timber", Member(bar(1.0, 1.0, 0.785398), kTimber, 56), nullptr},
        // The stockiest rolled column fills 0.165 / (0.6 x 0.476) = 58 % of its extents.
        {"HD 400 x 1299", Member({{1, 0.6}, {4, 0.476}, {9, 0.1}, {10, 0.14}, {23, 0.16528}}, kSteel, 10), nullptr},
    });
}

// A round tube of diameter h and wall tw has A = π (h − tw) tw: a CHS 17.2 x 1.8 typed in cm,
// π (1.72 − 0.18) 0.18 = 0.870849 "m²", has a wall of 0.18 "m", above the 0.15 m of the thickest
// (an offshore leg's can, 2032 x 120: π 1.912 x 0.12 = 0.720792 m²).
TEST(SteelFamilyBounds, ARoundTubesWallIsWithinTheThickestRealOne)
{
    const auto tube = [](double d, double t, double area) { return Values{{1, d}, {4, d}, {9, t}, {23, area}}; };
    ExpectRefusals({
        {"a CHS 17.2 x 1.8", Member(tube(0.0172, 0.0018, 8.70849e-5), kSteel, 34), nullptr},
        {"a can 2032 x 120", Member(tube(2.032, 0.12, 0.720792), kSteel, 34), nullptr},
        {"the CHS in cm", Member(tube(1.72, 0.18, 0.870849), kSteel, 34),
         "section.properties.tw = 0.18 m is above the wall of any steel tube (0.15 m at most): section.properties.A = "
         "0.870849 m² lies within 5 % of π·(h − tw)·tw = 0.870849 m², as a round tube's area does; written in cm? "
         "0.18 cm is 0.0018 m; --trust-units checks it as written"},
        {"the CHS in cm by its flange thickness", Member({{1, 1.72}, {10, 0.18}, {23, 0.870849}}, kSteel, 34),
         "section.properties.tf = 0.18 m is above the wall of any steel tube"},
        // Not a CHS in cm by its family, its area not its ring's: the tube its plates describe
        // holds it, π·(1.72 − 0.18)·0.18 = 0.870849 m².
        {"a wall of 0.18 m of another area", Member(tube(1.72, 0.18, 0.6), kSteel, 34),
         "section.properties.A = 0.6 m² cannot belong with section.properties.h = 1.72 m, section.properties.b = 1.72 "
         "m and section.properties.tw = 0.18 m: no tube of these plates has an area outside 0.870849 m² with 2 % "
         "room; the file takes m²; --trust-units checks it as written"},
    });
}

}  // namespace section_family_bounds_test

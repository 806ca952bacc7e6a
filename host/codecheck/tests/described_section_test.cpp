// The section a view's plates describe (described_section.h), against values worked by hand from
// the plates and the published values the product standards' formulas give.
#include "host/codecheck/read/described_section.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace described_section_test {

using codecheck::DescribedSection;
using codecheck::Interval;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

DescribedSection DescribedOf(const Values& values, LONG shape)
{
    return codecheck::Describe(codecheck::SectionViews(Member(values, kSteel, shape), codecheck::SectionMaterial::Steel)
                                   .front());
}

// The span holds the value within a relative tolerance.
void ExpectHolds(const std::optional<Interval>& span, double value, const char* what)
{
    ASSERT_TRUE(span.has_value()) << what;
    EXPECT_LE(span->low, value * (1.0 + 1e-5)) << what;
    EXPECT_GE(span->high, value * (1.0 - 1e-5)) << what;
}

// Codes: h 1, b 4, b2 5, tw 9, tf 10, t12 11, tf2 12, r 14, A 23.

// A welded girder of flanges 350 x 20 (b, tf) and 500 x 30 (b2, tf2), web 1200 x 10, h 1250 (shape
// 47), r left out (welds from none up to a fillet of the 10 mm web). Without welds, from the face
// of flange 1:
//   A = 0.007 + 0.012 + 0.015 = 0.034 m²; its centroid (0.007·0.01 + 0.012·0.62 + 0.015·1.235)/0.034
//     = 0.765735 m: ez1 = 0.765735, ez2 = 0.484265 m;
//   Iy = 0.35·0.02³/12 + 0.007·0.755735² + 0.01·1.2³/12 + 0.012·0.145735² + 0.5·0.03³/12 + 0.015·0.469265²
//      = 0.00399813 + 0.00169486 + 0.00330428 = 0.00899727 m⁴;
//   Iz = (0.02·0.35³ + 0.03·0.5³ + 1.2·0.01³)/12 = 0.000384058 m⁴.
// The other way up (b ↔ b2, tf ↔ tf2) its centroid lies 0.484265 m from flange 1's face.
const Values kGirder = {{1, 1.25}, {4, 0.35}, {5, 0.5}, {9, 0.01}, {10, 0.02}, {12, 0.03}};

TEST(DescribedSection, AWeldedGirdersCentroidLiesNearItsLargerFlange)
{
    const DescribedSection built = DescribedOf(kGirder, 47);
    ExpectHolds(built.area, 0.034, "A");
    EXPECT_DOUBLE_EQ(built.area->low, 0.034);
    ExpectHolds(built.fibres[2], 0.765735, "ez1");
    ExpectHolds(built.fibres[3], 0.484265, "ez2");
    ExpectHolds(built.iy, 0.00899727, "Iy");
    ExpectHolds(built.iz, 0.000384058, "Iz");
    EXPECT_FALSE(built.setAlongZ);

    const Values otherWayUp = With(With(With(With(kGirder, 4, 0.5), 5, 0.35), 10, 0.03), 12, 0.02);
    const DescribedSection turned = DescribedOf(otherWayUp, 47);
    ExpectHolds(turned.fibres[2], 0.484265, "ez1");
    ExpectHolds(turned.fibres[3], 0.765735, "ez2");
}

// An IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15 mm) by the formulas of EN 10365 (fillets of
// (1 − π/4)·r² at 0.2234·r from the faces): A = 2·0.15·0.0107 + 0.2786·0.0071 + 4·0.214602·0.015² =
// 0.0053812 m², Iy = (0.15·0.3³ − 0.1429·0.2786³)/12 + 0.03·r⁴ + 4·0.214602·r²·(0.2786/2 −
// 0.22337·r)²… = 8.3556e-5 m⁴, its published 53.81 cm² and 8356 cm⁴. Left out, r spans 0 to
// 3·7.1 = 21.3 mm: its parallel flanges' area 0.0051881 to 0.0055775 m² (tapered flanges, tf given
// b/4 from their edges, lie a little below).
TEST(DescribedSection, ARolledIsRootRadiusLeftOutSpansThoseOfRealSections)
{
    const Values ipe = {{1, 0.3}, {4, 0.15}, {9, 0.0071}, {10, 0.0107}, {14, 0.015}};
    const DescribedSection given = DescribedOf(ipe, 20);
    ExpectHolds(given.area, 0.0053812, "A");
    EXPECT_NEAR(given.area->high, 0.0053812, 1e-7);
    ExpectHolds(given.iy, 8.3556e-5, "Iy");
    EXPECT_EQ(std::string(given.spanWords), "its flanges parallel or tapered as rolled");

    Values withoutR = ipe;
    withoutR.erase(14);
    const DescribedSection leftOut = DescribedOf(withoutR, 20);
    // 2·0.15·0.0107 + 0.2786·0.0071 = 0.00518806; 4·0.214602·0.0213² = 0.000389453 more.
    ExpectHolds(leftOut.area, 0.00518806, "A without fillets");
    EXPECT_NEAR(leftOut.area->high, 0.00557751, 1e-8);
}

// A hot-finished RHS 200 x 100 x 8 with r its outer corner radius 1.5·t = 12 mm (inner t): EN
// 10210-2, A = 2t(B + H − 2t) − (4 − π)(ro² − ri²) = 0.016·0.284 − 0.858407·(0.000144 − 0.000064) =
// 0.00447533 m², published 44.8 cm². A CHS 21.3 x 2.3: A = π·(21.3 − 2.3)·2.3 = 137.288 mm², I =
// π·(21.3⁴ − 16.7⁴)/64 = 6285.9 mm⁴, published 1.37 cm² and 0.63 cm⁴.
TEST(DescribedSection, HollowSectionsByTheFormulasOfTheirStandards)
{
    const DescribedSection rhs = DescribedOf({{1, 0.2}, {4, 0.1}, {9, 0.008}, {10, 0.008}, {14, 0.012}}, 17);
    ExpectHolds(rhs.area, 0.00447533, "A of the RHS");
    const DescribedSection chs = DescribedOf({{1, 0.0213}, {4, 0.0213}, {9, 0.0023}}, 34);
    ExpectHolds(chs.area, 1.37288e-4, "A of the CHS");
    ExpectHolds(chs.iy, 6.2859e-9, "Iy of the CHS");
    ExpectHolds(chs.fibres[0], 0.01065, "ey1 of the CHS");
}

// The CHS 21.3 x 2.3 above with its wall written as tf alone: a tw left out reaches every steel
// module as tf (plates_left_out.h), so the wall is described by tf whatever the module reads it as,
// A = 137.288 mm² as above; a wall written as neither describes nothing.
TEST(DescribedSection, ATubesWallWrittenAsTfAloneIsItsWall)
{
    const auto described = [](const Values& values, unsigned code) {
        const host::MemberModel member = Member(values, kSteel, 36);
        return codecheck::Describe(codecheck::SectionViews(member, codecheck::SectionMaterial::Steel, code).front());
    };
    const unsigned codes[] = {codecheck::kSteeljp, codecheck::kSteelru, codecheck::kSteelno, codecheck::kSteeluk, 0};
    for (const unsigned code : codes) {
        ExpectHolds(described({{1, 0.0213}, {4, 0.0213}, {10, 0.0023}}, code).area, 1.37288e-4, "A of the CHS");
        ExpectHolds(described({{1, 0.0213}, {4, 0.0213}, {9, 0.0}, {10, 0.0023}}, code).area, 1.37288e-4,
                    "A of the CHS, tw written 0");
        EXPECT_FALSE(described({{1, 0.0213}, {4, 0.0213}}, code).Described()) << code;
    }
}

// An L 100 x 100 x 10, r 10 mm, toes rounded to 5 mm (shape 1, its heel at ey2 and ez2): A = t·(2b −
// t) + (1 − π/4)·(r² − 2·(r/2)²) = 0.0019 + 0.214602·0.00005 = 0.00191073 m²; its centroid from the
// heel's faces (0.001·0.005 + 0.0009·0.055)/0.0019 = 0.02868 m, the root fillet and the toes' rounding
// take it 0.3 mm nearer, ≈ 0.0284 m; published 19.2 cm² and e 2.82 cm.
TEST(DescribedSection, AnAnglesHeelLiesOnItsSecondFibres)
{
    const DescribedSection angle = DescribedOf({{1, 0.1}, {4, 0.1}, {9, 0.01}, {10, 0.01}, {14, 0.01}}, 1);
    ExpectHolds(angle.area, 0.00191073, "A");
    ASSERT_TRUE(angle.fibres[1] && angle.fibres[3]);
    EXPECT_NEAR(angle.fibres[1]->low, 0.0284, 0.0003);
    EXPECT_NEAR(angle.fibres[3]->low, 0.0284, 0.0003);
    EXPECT_FALSE(angle.iy.has_value());
    // Of the angle whose legs lie in other axes (2), its area and polar moment alone.
    const DescribedSection turned = DescribedOf({{1, 0.1}, {4, 0.1}, {9, 0.01}, {10, 0.01}, {14, 0.01}}, 2);
    EXPECT_TRUE(turned.polar.has_value());
    EXPECT_FALSE(turned.fibres[1].has_value());
}

// A pair of UPN 200 back to back (shape 39, b 0.15 their whole width), its gap and r left out:
// eight readings, r from none to the largest root with flanges parallel or tapered, each with no
// gap and with a 20 mm one. Parallel and without roots, each channel is its web 0.2·0.0085 =
// 0.0017 m² and its flanges 2·(b/2 − gap/2 − tw)·tf: without a gap 2·0.0665·0.0115 = 0.0015295 m²,
// the pair 0.006459 m²; 20 mm apart 2·0.0565·0.0115 = 0.0012995 m², the pair 0.005999 m².
TEST(DescribedSection, APairIsDescribedFromEachReadingOfWhatItLeavesOut)
{
    const DescribedSection pair = DescribedOf({{1, 0.2}, {4, 0.15}, {9, 0.0085}, {10, 0.0115}}, 39);
    ASSERT_TRUE(pair.Described());
    ExpectHolds(pair.area, 0.006459, "A without a gap");
    ExpectHolds(pair.area, 0.005999, "A 20 mm apart");
}

// Too few plates describe nothing: a tee without tf, a box without tw.
TEST(DescribedSection, OnlyWhatTheGivenPlatesDescribeIsDescribed)
{
    const Values tee = {{1, 0.0635}, {4, 0.076}, {9, 0.004}, {10, 0.0076}};
    EXPECT_TRUE(DescribedOf(tee, 26).Described());
    Values teeWithoutTf = tee;
    teeWithoutTf.erase(10);
    EXPECT_FALSE(DescribedOf(teeWithoutTf, 26).Described());
    const Values box = {{1, 0.2}, {4, 0.1}, {9, 0.008}, {10, 0.008}};
    EXPECT_TRUE(DescribedOf(box, 17).Described());
    Values boxWithoutTw = box;
    boxWithoutTw.erase(9);
    EXPECT_FALSE(DescribedOf(boxWithoutTw, 17).Described());
}

}  // namespace described_section_test

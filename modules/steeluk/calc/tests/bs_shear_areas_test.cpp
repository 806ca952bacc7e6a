// The BS shear areas and their plastic moduli by family and shape, worked by hand over one set of
// section values: h 0.4, d 0.35, B 0.2, B2 0.15, tw 0.01, T 0.02, T2 0.015, A 0.012 and the host's
// areas 0.005 (24) and 0.004 (25).
#include <gtest/gtest.h>

#include "common/steelsect/section_groups.h"
#include "modules/steeluk/calc/bs_shear_areas.h"

namespace {

// Holds the shear area and shear area moduli tables to hand-worked numbers over one shared set of
// section values. Plates builds that set afresh on each call, so a test can overwrite widths
// without affecting the others. The areas are reached from a shape code through MapShapeToFamily,
// which puts the mapping under test too, while the moduli are asked for by family and shape
// directly. ShearAreas can return no result, so its value is read only after a presence check
// where the rows are walked; ShearAreaModuli returns a plain pair, with zeros for families that
// have none.
steelsect::SectionData Plates()
{
    steelsect::SectionData s;
    s.h = 0.4;
    s.d = 0.35;
    s.b = 0.2;
    s.b2 = 0.15;
    s.tw = 0.01;
    s.tf = 0.02;
    s.tf2 = 0.015;
    s.A = 0.012;
    s.Av24 = 0.005;
    s.Av25 = 0.004;
    return s;
}

TEST(BsShearAreas, ByShapeCodeThenByFamily)
{
    struct Row {
        SHORT shape;
        double AvY;
        double AvZ;
        const char* working;
    };
    const Row rows[] = {
        {10, 0.008, 0.004, "shape 10: 2 B T = 2 0.2 0.02, h tw = 0.4 0.01"},
        {16, 0.008, 0.004, "shape 16 (box family 5) by its code"},
        {39, 0.008, 0.004, "shape 39 (family 9) by its code"},
        {77, 0.008, 0.004, "shape 77 (family 5) by its code"},
        {20, 0.008, 0.004, "family 4"},
        {37, 0.008, 0.004, "family 8"},
        {30, 0.008, 0.004, "family 10"},
        {5, 0.008, 0.016, "family 2: 2 h T = 2 0.4 0.02"},
        {26, 0.004, 0.004, "family 7: B T = 0.2 0.02"},
        {32, 0.004, 0.004, "family 6"},
        {31, 0.004, 0.008, "family 11: A B/(B+h) = 0.012 0.2/0.6, A h/(B+h) = 0.012 0.4/0.6 (2A/3 at h = 2B)"},
        {44, 0.004, 0.008, "family 15 as 11"},
        {34, 0.0072, 0.0072, "family 12: 0.6 A"},
        {36, 0.0072, 0.0072, "family 13 (circular hollow): 0.6 A both ways"},
        {46, 0.0072, 0.0072, "family 16"},
        {42, 0.008, 0.008, "family 14: 2 h tw = 2 0.4 0.01"},
        {47, 0.008, 0.0035, "family 17: d tw = 0.35 0.01"},
        {50, 0.008, 0.0035, "family 19"},
        {48, 0.00625, 0.0035, "family 18: B T + B2 T2 = 0.004 + 0.15 0.015"},
        {49, 0.004, 0.0035, "family 20: B T"},
        {6, 0.0036, 0.0144, "family 3: 0.9 B T, 1.8 h T = 1.8 0.4 0.02"},
        {1, 0.004, 0.008, "family 1: B T, h T = 0.4 0.02"},
        {0, 0.005, 0.004, "family 0 has no row: the host's areas 24 and 25"},
    };
    const steelsect::SectionData s = Plates();
    for (const Row& row : rows) {
        // The shape goes in beside its mapped family because some codes are picked out by shape. A
        // row therefore fails if either the mapping or the formula changes.
        const auto areas = steeluk::ShearAreas(steelsect::MapShapeToFamily(row.shape), row.shape, s);
        // Must come before the dereferences below. An empty result ends the whole test here, so
        // later rows are not tried.
        ASSERT_TRUE(areas.has_value()) << row.working;
        EXPECT_NEAR(areas->AvY, row.AvY, 1e-12) << row.working;
        EXPECT_NEAR(areas->AvZ, row.AvZ, 1e-12) << row.working;
    }
}

// The rectangular hollow formulas divide by B + h: made-up widths give no areas, never NaN.
TEST(BsShearAreas, HollowFormulaWithoutWidthsGivesNone)
{
    steelsect::SectionData s = Plates();
    s.b = 0.0;
    s.h = 0.0;
    EXPECT_FALSE(steeluk::ShearAreas(11, 31, s).has_value());
    // Neither width is zero now, but B + h = -0.4 + 0.4 is, so testing each width for zero would
    // not be enough.
    s.b = -0.4;
    s.h = 0.4;
    EXPECT_FALSE(steeluk::ShearAreas(15, 44, s).has_value());
    // The other families do not divide: zero widths give zero areas.
    EXPECT_EQ(steeluk::ShearAreas(13, 36, s)->AvY, 0.6 * s.A);
}

TEST(BsShearAreaModuli, ByFamilyWithTheIShapesFirst)
{
    struct Row {
        // Given by hand rather than mapped, so a row can pair a family with a shape of its
        // choosing: family 11 with shape 12 expects 0.0004 and 0, where family 11 with shape 31
        // expects 0.0008 and 0.0004.
        SHORT family;
        SHORT shape;
        double SvZ;
        double SvY;
        const char* working;
    };
    const Row rows[] = {
        {4, 20, 0.0004, 0.0, "tw h^2/4 = 0.01 0.16/4"},
        {6, 32, 0.0004, 0.0, "family 6"},
        {7, 26, 0.0004, 0.0, "family 7"},
        {8, 37, 0.0004, 0.0, "family 8"},
        {10, 30, 0.0004, 0.0, "family 10"},
        {11, 12, 0.0004, 0.0, "shapes 10 to 15 take the first row whatever the family"},
        {5, 16, 0.0008, 0.0, "family 5: tw h^2/2"},
        {9, 39, 0.0008, 0.0, "family 9"},
        {11, 31, 0.0008, 0.0004, "family 11: tw h^2/2, T B^2/2 = 0.02 0.04/2"},
        {14, 42, 0.0006125, 0.0004, "family 14: tw d^2/2 = 0.01 0.1225/2"},
        {15, 44, 0.0006125, 0.0004, "family 15"},
        {17, 47, 0.00030625, 0.0, "family 17: tw d^2/4"},
        {18, 48, 0.00030625, 0.0, "family 18"},
        {19, 50, 0.00030625, 0.0, "family 19"},
        {20, 49, 0.00030625, 0.0, "family 20"},
        {12, 34, 0.0, 0.0, "family 12 has none"},
        {1, 1, 0.0, 0.0, "family 1 has none"},
        {-1, 41, 0.0, 0.0, "no family"},
    };
    const steelsect::SectionData s = Plates();
    for (const Row& row : rows) {
        const steeluk::ShearAreaModuliPair sv = steeluk::ShearAreaModuli(row.family, row.shape, s);
        // The moduli are of the order of 1e-4, so 1e-15 leaves room for rounding only.
        EXPECT_NEAR(sv.SvZ, row.SvZ, 1e-15) << row.working;
        EXPECT_NEAR(sv.SvY, row.SvY, 1e-15) << row.working;
    }
}

}  // namespace

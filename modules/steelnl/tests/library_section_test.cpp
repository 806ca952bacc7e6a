// The library section from the host profile: the shape-code mapping and flags, the name, the
// plastic moduli of the plated shapes worked by hand, and the section's values in mm.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_defaults.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"
#include "modules/steelnl/host_narrowing.h"
#include "modules/steelnl/library_section.h"
#include "modules/steelnl/plastic_moduli.h"
#include "modules/steelnl/tests/member_records.h"

namespace {

using namespace nenlib;

// Values stored as float32 agree with the hand value to a few units in its last place.
constexpr float kFloatRel = 1e-6f;

struct MappingRow {
    std::initializer_list<SHORT> shapes;
    int16_t type;
};

TEST(LibrarySectionType, EveryListedShapeCodeMapsToItsType)
{
    const MappingRow rows[] = {
        {{1, 2}, 6},
        {{3, 4}, 7},
        {{11, 13, 15}, 3},
        {{12}, 4},
        {{14}, 5},
        {{20, 21, 22, 23, 24, 30, 94}, 2},
        {{25}, 1},
        {{26, 27, 28, 29, 33, 96}, 10},
        {{31, 35, 47, 92, 1201}, 11},
        {{32}, 9},
        {{36, 93, 101, 103}, 12},
        {{37, 38, 42, 45, 97}, 8},
        {{43}, 15},
        {{44}, 16},
        {{0, 5, 16, 34, 91, 95, 100, 200, 1000, 1200, -1}, 0},
    };
    for (const MappingRow& row : rows)
        for (SHORT shape : row.shapes) EXPECT_EQ(LibrarySectionType(shape, "HD 320"), row.type) << shape;
}

TEST(LibrarySectionType, Shape10IsHDOnlyWhenTheNameBeginsWithHD)
{
    const struct {
        const char* name;
        int16_t type;
    } cases[] = {{"HD 320x300", 17}, {"HD", 17}, {"HEB HD", 3}, {" HD 320", 3}, {"hd 320", 3}, {"H", 3}, {"", 3}};
    for (const auto& c : cases) EXPECT_EQ(LibrarySectionType(10, c.name), c.type) << c.name;
}

TEST(LibrarySectionType, FabricationAndShapeFlagByShapeCode)
{
    const struct {
        SHORT shape;
        int16_t fabrication, flag;
    } cases[] = {{1, 1, 1},    {46, 1, 1},   {47, 2, 0},   {48, 1, 1},    {200, 1, 1},  {201, 2, 1},
                 {1000, 2, 1}, {1001, 1, 0}, {1100, 1, 0}, {1101, 2, 1},  {1201, 2, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SectionFabrication(c.shape), c.fabrication) << c.shape;
        EXPECT_EQ(SectionShapeFlag(c.shape), c.flag) << c.shape;
    }
}

struct ModuliCase {
    const char* name;
    SHORT shape;
    PROF_ProfData profile;
    double wplY, wplZ;
};

PROF_ProfData Plates(double h, double hw, double b, double b2, double tw, double tf, double tf2)
{
    PROF_ProfData p;
    p.Depth = h;
    p.WebDepth = hw;
    p.Width = b;
    p.Width2 = b2;
    p.WebThickness = tw;
    p.FlangeThickness = tf;
    p.FlangeThickness2 = tf2;
    return p;
}

PROF_ProfData Elastic(double iy, double y1, double y2, double wplY)
{
    PROF_ProfData p;
    p.Iy = iy;
    p.FibreY1 = y1;
    p.FibreY2 = y2;
    p.WplY = wplY;
    p.Iz = 1.0e-5;
    p.FibreZ1 = p.FibreZ2 = 0.1;
    return p;
}

class PlasticModuli : public testing::TestWithParam<ModuliCase> {};

TEST_P(PlasticModuli, WorkedByHand)
{
    const ModuliCase& c = GetParam();
    double y = -1.0, z = -1.0;
    ComputePlasticModuli(c.profile, c.shape, &y, &z);
    EXPECT_NEAR(y, c.wplY, c.wplY * 1e-9 + 1e-15);
    EXPECT_NEAR(z, c.wplZ, c.wplZ * 1e-9 + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlasticModuli, testing::Values(
    // welded I, hw 300, tf 10, b 200, tw 8 mm: y = b·tf·(hw + tf) + tw·hw²/4 = 6.2e-4 + 1.8e-4;
    // z = tf·b²/2 + hw·tw²/4 = 2.0e-4 + 4.8e-6
    ModuliCase{"welded_i_94", 94, Plates(0.32, 0.3, 0.2, 0.0, 0.008, 0.01, 0.0), 8.0e-4, 2.048e-4},
    // three plates, axis in the web: top 200 × 15, web 300 × 10, bottom 100 × 10 mm; half the area
    // 3500 mm² lies below 250 mm of web; first moments about it: 3000·57.5 + 500·25 + 2500·125 +
    // 1000·255 = 752500 mm³; z = 10²·300/4 + 200²·15/4 + 100²·10/4 = 182500 mm³
    ModuliCase{"three_plates_axis_in_web", 95, Plates(0.325, 0.3, 0.2, 0.1, 0.01, 0.015, 0.01), 7.525e-4, 1.825e-4},
    // bottom flange 300 × 20 holds more than web 200 × 10 and top 100 × 10: the axis lies 15 mm
    // above its underside; 300·15²/2 + 300·5²/2 + 2000·105 + 1000·210 = 457500 mm³;
    // z = 10²·200/4 + 100²·10/4 + 300²·20/4 = 5000 + 25000 + 450000 mm³
    ModuliCase{"three_plates_axis_in_bottom_flange", 95, Plates(0.23, 0.2, 0.1, 0.3, 0.01, 0.01, 0.02), 4.575e-4,
               4.8e-4},
    // welded box, walls 10 mm, b 200, hw 280: y = b·tf·(hw + tf) + 2·tf·hw²/4 = 5.8e-4 + 3.92e-4;
    // z = (b + tf)·hw·tf + tf·b²/2 = 5.88e-4 + 2.0e-4
    ModuliCase{"box_92", 92, Plates(0.3, 0.28, 0.2, 0.0, 0.0, 0.01, 0.0), 9.72e-4, 7.88e-4},
    // square tube b 100, t 5: (100³ − 90³)/6 = 45166.67 mm³
    ModuliCase{"tube_36", 36, Plates(0.1, 0.0, 0.1, 0.0, 0.005, 0.0, 0.0), 4.516666666666667e-5,
               4.516666666666667e-5},
    // no plated formula and no host value: the elastic modulus 8e-5 / 0.2 = 4e-4
    ModuliCase{"elastic_without_host_value", 20, Elastic(8.0e-5, 0.2, 0.2, 0.0), 4.0e-4, 1.0e-4},
    // the nearer fibre gives the smaller modulus: 8e-5 / 0.25 = 3.2e-4
    ModuliCase{"elastic_of_the_farther_fibre", 20, Elastic(8.0e-5, 0.2, 0.25, 5e-13), 3.2e-4, 1.0e-4},
    ModuliCase{"host_value", 20, Elastic(8.0e-5, 0.2, 0.2, 4.5e-4), 4.5e-4, 1.0e-4},
    // a fibre distance of 0 gives no finite modulus: 0, which the validation reports
    ModuliCase{"fibres_0", 20, Elastic(8.0e-5, 0.0, 0.0, 0.0), 0.0, 1.0e-4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlasticModuli, OnlyTheAskedModulusIsSet)
{
    const PROF_ProfData p = Plates(0.32, 0.3, 0.2, 0.0, 0.008, 0.01, 0.0);
    double z = -1.0;
    ComputePlasticModuli(p, 94, nullptr, &z);
    EXPECT_NEAR(z, 2.048e-4, 1e-15);
    double y = -1.0;
    ComputePlasticModuli(p, 94, &y, nullptr);
    EXPECT_NEAR(y, 8.0e-4, 1e-15);
}

class LibrarySectionTest : public testing::Test {
protected:
    LibrarySectionTest()
    {
        ResizeSectionArray(1, &model.Sections);
        ResizeSectionArray(1, &model.InitialSections);
        InitLibrarySettings(&context, &model.Settings);
        InitSectionRecord(&context, 0, model.Sections, model.InitialSections, &model.Settings);
        // a rolled I 300 × 150, web 7.1, flanges 10.7 mm
        profile = MemberRecords().Param.Profile;
        profile.SectionName = "IPE 300";
    }

    const NLIB_Section& Fill(SHORT options = 0)
    {
        FillLibrarySection(&context, profile, options, narrow, &model);
        return model.Sections[0];
    }

    NLIB_Context context{kVariantNen};
    HostNarrowing narrow;
    NLIB_Model model{};
    NLIB_ModelArrays owner{model};
    PROF_ProfData profile;
};

TEST_F(LibrarySectionTest, ValuesInMillimetres)
{
    const NLIB_Section& s = Fill();
    EXPECT_STREQ(s.Name, "IPE 300");
    EXPECT_EQ(s.Type, 2);
    EXPECT_EQ(s.Valid, 1);
    EXPECT_EQ(s.MinClass, 3);
    EXPECT_EQ(s.Fabrication, 1);
    EXPECT_FLOAT_EQ(s.H, 300.0f);
    EXPECT_FLOAT_EQ(s.H2, 300.0f);
    EXPECT_FLOAT_EQ(s.B, 150.0f);
    EXPECT_FLOAT_EQ(s.T1, 7.1f);
    EXPECT_FLOAT_EQ(s.T2, 10.7f);
    EXPECT_FLOAT_EQ(s.R1, 15.0f);
    EXPECT_FLOAT_EQ(s.Area, 5380.0f);
    EXPECT_FLOAT_EQ(s.EY, 150.0f);
    EXPECT_FLOAT_EQ(s.EZ, 75.0f);
    EXPECT_FLOAT_EQ(s.Props[kPropIy], 8.356e7f);
    EXPECT_FLOAT_EQ(s.Props[kPropIz], 6.04e6f);
    EXPECT_EQ(s.Props[kPropIyCrossed], 0.0f);  // only for the host's angle shapes
    EXPECT_FLOAT_EQ(s.Props[kPropIt], 2.01e5f);
    EXPECT_NEAR(s.Props[kPropRadiusY], 124.62583f, kFloatRel * 124.6f);  // √(8.356e7 / 5380) = √15531.599
    EXPECT_NEAR(s.Props[kPropWelY1], 557066.67f, kFloatRel * 5.6e5f);    // 8.356e7 / 150
    EXPECT_NEAR(s.Props[kPropWelY2], 557066.67f, kFloatRel * 5.6e5f);
    EXPECT_NEAR(s.Props[kPropWelZ1], 80533.333f, kFloatRel * 8.1e4f);    // 6.04e6 / 75
    EXPECT_FLOAT_EQ(s.Props[kPropWplY], 6.28e5f);
    EXPECT_FLOAT_EQ(s.Props[kPropHalfWplY], 3.14e5f);  // doubly symmetric: half of Wpl
    EXPECT_FLOAT_EQ(s.Props[kPropHalfWplZ], 6.25e4f);
    EXPECT_EQ(std::memcmp(&model.InitialSections[0], &s, sizeof s), 0);
    EXPECT_EQ(model.CheckLineCount, 0);
}

TEST_F(LibrarySectionTest, FibresOfTwoSidesAndPlasticDesign)
{
    profile.FibreY1 = 0.1;  // moduli 8.356e-5 / 0.2 (farther) and / 0.1 (nearer)
    profile.FibreY2 = 0.2;
    const NLIB_Section& s = Fill(0x1);
    EXPECT_EQ(s.MinClass, 1);
    EXPECT_FLOAT_EQ(s.Props[kPropWelY1], 4.178e5f);
    EXPECT_FLOAT_EQ(s.Props[kPropWelY2], 8.356e5f);
    EXPECT_FLOAT_EQ(s.EY, 100.0f);
}

TEST_F(LibrarySectionTest, AngleShapesKeepTheCrossedValuesAndABoxItsRadiiInR2R3)
{
    profile.ShapeCode = 3;
    const NLIB_Section& angle = Fill();
    EXPECT_EQ(angle.Type, 7);
    EXPECT_FLOAT_EQ(angle.Props[kPropIyCrossed], 8.356e7f);
    EXPECT_FLOAT_EQ(angle.Props[kPropIzCrossed], 6.04e6f);
    profile.ShapeCode = 31;
    profile.Radius2 = 0.01;
    const NLIB_Section& box = Fill();
    EXPECT_EQ(box.Type, 11);
    EXPECT_FLOAT_EQ(box.R2, 15.0f);
    EXPECT_FLOAT_EQ(box.R3, 10.0f);
}

TEST_F(LibrarySectionTest, ANameOf60CharactersIsCutTo47AndAZero)
{
    profile.SectionName = std::string(60, 'X');
    const NLIB_Section& s = Fill();
    EXPECT_EQ(std::string(s.Name), std::string(47, 'X'));
    EXPECT_EQ(s.Name[47], '\0');
}

TEST_F(LibrarySectionTest, TheNameIsNormalised)
{
    profile.ShapeCode = 12;
    profile.SectionName = "HE300B";
    EXPECT_STREQ(Fill().Name, "HEB300");
}

TEST_F(LibrarySectionTest, AnUnmappedShapeOrNoAreaIsNotValidWithMessage44)
{
    const struct {
        SHORT shape;
        double area;
    } cases[] = {{200, 5.38e-3}, {20, 0.0}, {20, -1e-3}};
    for (const auto& c : cases) {
        profile.ShapeCode = c.shape;
        profile.Area = c.area;
        EXPECT_EQ(Fill().Valid, 0);
        ASSERT_EQ(model.CheckLineCount, 1);
        EXPECT_EQ(model.CheckLines[0].Value, 44.0f);
        EXPECT_EQ(model.CheckLines[0].Status, kStatusMessage);
    }
}

TEST_F(LibrarySectionTest, AnAreaOf0GivesRadiiOf0)
{
    profile.Area = 0.0;
    const NLIB_Section& s = Fill();
    EXPECT_EQ(s.Props[kPropRadiusY], 0.0f);
    EXPECT_EQ(s.Props[kPropRadiusZ], 0.0f);
}

}  // namespace

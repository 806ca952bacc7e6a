// The value lines, the four verification lines and the state answers over records filled by
// hand, with the English language library and the host's units (mm, kN, kNm, MPa).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/codefw/calc/buckling_left_out.h"
#include "modules/steeluk/results/tests/uk_results_host.h"
#include "modules/steeluk/results/value_lines.h"

namespace uk_lines_test {
namespace {

using steeluk::RES_Results;
using steeluk_test::UkResultsHost;

std::string ValueLine(UkResultsHost& h, const char* key)
{
    std::string line = "stale";
    EXPECT_EQ(h.tables.GetValueLine(key, line), 1) << key;
    return line;
}

TEST(UkValueLines, ShapesOfTheLines)
{
    UkResultsHost h;
    h.SetForces(250e3, 80e3, 0, 0, 0);
    h.Record().FactorMy = 0.85;
    h.Record().PcyResistance = 1900e3;
    EXPECT_EQ(ValueLine(h, "ForN"), "Fc = 250 kN");
    EXPECT_EQ(ValueLine(h, "MomMy"), "My = 80 kNm");
    EXPECT_EQ(ValueLine(h, "Coefmy"), "my = 0.85");
    EXPECT_EQ(ValueLine(h, "BuckPcy"), "Pcy = 1900 kN");
    // Absent items give empty lines: no Mz, no Fvz.
    EXPECT_EQ(ValueLine(h, "MomMz"), "");
    EXPECT_EQ(ValueLine(h, "ForFvz"), "");
    // Keys that differ only in case are different keys.
    h.Record().PcY = 230e6;
    EXPECT_EQ(ValueLine(h, "Buckpcy"), "pcy = 230 MPa");
    std::string line = "stale";
    EXPECT_EQ(h.tables.GetValueLine("buckPcy", line), 0);
    EXPECT_EQ(line, "");
    EXPECT_EQ(steeluk::ValueLineRows().size(), 44u);
}

TEST(UkValueLines, ShearResistanceLine)
{
    UkResultsHost h;
    h.Record().PvZ = 600e3;
    h.Record().Vb = 450e3;
    // With Vb the shear-buckling row shows, Fvz or not; without it the shear capacity of a
    // present Fvz.
    EXPECT_EQ(ValueLine(h, "ForPvz"), "Vb = 450 kN");
    h.Forces().shearZ = 100e3;
    EXPECT_EQ(ValueLine(h, "ForPvz"), "Vb = 450 kN");
    h.Record().Vb = 0.0;
    EXPECT_EQ(ValueLine(h, "ForPvz"), "Pvz = 600 kN");
    h.Forces().shearZ = 0.0;
    EXPECT_EQ(ValueLine(h, "ForPvz"), "");
}

TEST(UkValueLines, LateralLengthAndSectionClass)
{
    UkResultsHost h;
    h.Record().LengthLT = 3.0;
    h.Record().LengthLTKind = 1;
    EXPECT_EQ(ValueLine(h, "LatBuckLd"), "LE = 3 m");
    h.Record().LengthLTKind = 2;
    EXPECT_EQ(ValueLine(h, "LatBuckLd"), "LE = 3 m");
    h.Record().LengthLTKind = 0;
    EXPECT_EQ(ValueLine(h, "LatBuckLd"), "");
    h.Record().SectionClass = 3;
    EXPECT_EQ(ValueLine(h, "SectClass"), "Section class = 3");
}

// A point not checkable shows the host's forces but no zeros of its reset record.
TEST(UkValueLines, NotCheckablePointShowsOnlyTheForces)
{
    UkResultsHost h;
    h.SetForces(250e3, 80e3, 0, 0, 0);
    h.Record().Status = steeluk::kStatusNotCheckable;
    EXPECT_EQ(ValueLine(h, "ForN"), "Fc = 250 kN");
    EXPECT_EQ(ValueLine(h, "MomMy"), "My = 80 kNm");
    for (const char* key : {"MomMymax", "MomMLT", "ForPc", "MomMcy", "SectClass", "BuckPcy", "LatBuckMb"})
        EXPECT_EQ(ValueLine(h, key), "") << key;
    EXPECT_EQ(h.ValueKey("MatFy"), "");
}

// Line 1 by GoverningUFS; a ratio equal to the limit shows '>', just below it '<'.
TEST(UkVerifLines, SectionStrength)
{
    UkResultsHost h;
    h.Record().GoverningUFS = 3;
    h.Record().UfsMy = 0.75;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "My/Mcy = 0.75 < 1   (4.8.3.2) ");
    h.Record().UfsMy = 1.0;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "My/Mcy = 1 > 1   (4.8.3.2) ");
    h.Record().UfsMy = 0.999;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "My/Mcy = 0.999 < 1   (4.8.3.2) ");
    // A ratio that is no number is never below the limit.
    h.Record().UfsMy = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "My/Mcy =  > 1   (4.8.3.2) ");
    // The line is built even when its item is absent (the tension formula at N = 0).
    h.Record().GoverningUFS = 6;
    h.Record().UfsNMy = 0.0;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "Ft/Pt + My/Mcy = 0 < 1   (4.8.2.2)");
    h.Record().GoverningUFS = 0;
    h.Record().GoverningShear = 1;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "");
    h.Record().GoverningShear = 0;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "No section-strength check is required");
    h.Record().GoverningUFS = 9;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), "");
}

TEST(UkVerifLines, ShearLinesOfBothAxes)
{
    UkResultsHost h;
    h.Record().UfsVy = 0.5;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine2), "Fvy/Pvy = 0.5 < 1   (4.2.3)    ");
    h.Record().UfsVy = 1e-6;
    h.Record().UfsVz = 0.25;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine2), "Fvz/Pvz = 0.25 < 1   (4.2.3)");
    h.Record().UfsVy = 0.5;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine2), "Fvy/Pvy = 0.5 < 1   (4.2.3)    Fvz/Pvz = 0.25 < 1   (4.2.3)");
    h.Record().UfsVy = 0.0;
    h.Record().UfsVz = 1e-6;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine2), "");
}

TEST(UkVerifLines, BucklingAndLateralTorsional)
{
    UkResultsHost h;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), "No member-buckling check is required");
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine4), "");
    h.Record().GoverningLTB = 3;
    h.Record().UfbNzMyMzA = 1.25;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), "");
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine4),
              "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz = 1.25 > 1   (4.8.3.3.2c)");
    h.Record().GoverningUFB = 12;
    h.Record().UfbNMyMz = 0.5;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), "Fc/Pcyz + my*Mymax/Mey + mz*Mzmax/Mez = 0.5 < 1   (4.8.3.3.1)");
    h.Record().GoverningUFB = 13;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), "");
    h.Record().GoverningLTB = 7;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine4), "");
}

// An axis left out of buckling on purpose: a line of its own after the four, and the note after
// the formula of each check whose resistance about that axis is the section's Pc; a check that
// reads the other axis alone, or neither, has none.
TEST(UkVerifLines, AxisLeftOutOfBuckling)
{
    using codefw::LeftOut;
    const struct {
        const char* what;
        LeftOut y;
        LeftOut z;
        SHORT governingUfb;
        SHORT governingLtb;
        const char* line3;
        const char* line4;
        const char* line5;
        const char* line6;
    } cases[] = {
        {"z factor 0", LeftOut::No, LeftOut::FactorZero, 5, 3,
         "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy + 0.5*myz*Mzmax/Mcz = 0.5 < 1   (4.8.3.3.2c)",
         "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz (Pcz is the section's Pc: buckling about z not asked) = "
         "0.75 < 1   (4.8.3.3.2c)",
         "", "buckling about z: not asked (factor 0)"},
        {"y without buckling type", LeftOut::NoBucklingType, LeftOut::No, 5, 1,
         "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy + 0.5*myz*Mzmax/Mcz (Pcy is the section's Pc: buckling about y "
         "not asked) = 0.5 < 1   (4.8.3.3.2c)",
         "mlt*Mlt/Mb = 0.25 < 1   (4.3.6.2)", "buckling about y: not asked (no buckling type)", ""},
        {"both, the governing check of both resistances", LeftOut::FactorZero, LeftOut::FactorZero, 6, 0,
         "(1+0.5*Fc/Pcy)/(1-Fc/Pcy)*my*Mymax/Mcy + (1+Fc/Pcz)/(1-Fc/Pcz)*mz*Mzmax/Mcz (Pcy is the section's Pc: "
         "buckling about y not asked) (Pcz is the section's Pc: buckling about z not asked) = 0.625 < 1   "
         "(4.8.3.3.2c)",
         "", "buckling about y: not asked (factor 0)", "buckling about z: not asked (factor 0)"},
        {"neither", LeftOut::No, LeftOut::No, 5, 3,
         "Fc/Pcy + (1+0.5*Fc/Pcy)*my*Mymax/Mcy + 0.5*myz*Mzmax/Mcz = 0.5 < 1   (4.8.3.3.2c)",
         "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz = 0.75 < 1   (4.8.3.3.2c)", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UkResultsHost h;
        h.Record().Flags = codefw::LeftOutFlags(c.y, c.z);
        h.Record().GoverningUFB = c.governingUfb;
        h.Record().GoverningLTB = c.governingLtb;
        h.Record().UfbNyMyMzA = 0.5;
        h.Record().UfbNMyMzA = 0.625;
        h.Record().UfbMy = 0.25;
        h.Record().UfbNzMyMzA = 0.75;
        EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), c.line3);
        EXPECT_EQ(h.Line(&RES_Results::GetVerifLine4), c.line4);
        EXPECT_EQ(h.ValueKey("VerifLine5"), c.line5);
        EXPECT_EQ(h.ValueKey("VerifLine6"), c.line6);
    }
}

// A limit other than 1 shows as the host formats it.
TEST(UkVerifLines, RatioLimitOfTheCase)
{
    UkResultsHost h;
    h.Record().RatioLimit = 0.9;
    h.Record().GoverningUFB = 1;
    h.Record().UfbN = 0.95;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), "Fc/min(Pcy,Pcz) = 0.95 > 0.9   (4.8.3.3.1)");
}

TEST(UkVerifLines, NotCheckablePointShowsItsReasonOnly)
{
    UkResultsHost h;
    h.Record().Status = steeluk::kStatusNotCheckable;
    h.Record().SetNotCheckableReason(21729);
    h.Record().GoverningUFS = 3;
    h.Record().UfsMy = 0.5;
    h.Record().UfsVy = 0.5;
    h.Record().GoverningUFB = 1;
    h.Record().GoverningLTB = 1;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1),
              "Not checkable: the section is slender and the BS 5950 checks have no effective section for its "
              "shape or its proportions");
    for (auto op : {&RES_Results::GetVerifLine2, &RES_Results::GetVerifLine3, &RES_Results::GetVerifLine4})
        EXPECT_EQ(h.Line(op), "");
}

SHORT BuckTypeY(UkResultsHost& h)
{
    SHORT type = -1;
    h.tables.GetBuckTypeY(type);
    return type;
}

TEST(UkStateAnswers, BucklingTypesNeedCompressionAndTheSwitch)
{
    UkResultsHost h;
    h.Def().params.SuppCondY = 0;
    h.Def().params.SuppCondZ = 4;
    h.Forces().axial = -5.0;  // tension: 9 even with the switch on and condition 0
    EXPECT_EQ(BuckTypeY(h), 9);
    h.Forces().axial = 0.0;
    EXPECT_EQ(BuckTypeY(h), 9);
    h.Forces().axial = 1e-9;
    EXPECT_EQ(BuckTypeY(h), 0);
    SHORT z = -1;
    h.tables.GetBuckTypeZ(z);
    EXPECT_EQ(z, 4);
    h.Record().BucklingY = 0;
    EXPECT_EQ(BuckTypeY(h), 9);
    h.Record().BucklingY = 1;
    h.Record().Status = steeluk::kStatusNotCheckable;
    EXPECT_EQ(BuckTypeY(h), 9);
}

TEST(UkStateAnswers, LateralBucklingType)
{
    UkResultsHost h;
    auto type = [&h] {
        SHORT t = -1;
        h.tables.GetLatBuckType(t);
        return t;
    };
    h.Def().params.LaterBuck = 1;
    EXPECT_EQ(type(), 1);
    h.Record().Flags = 4;
    EXPECT_EQ(type(), 2);
    h.Record().Flags = 0;
    h.Def().params.LaterBuck = 2;
    EXPECT_EQ(type(), 2);
}

}  // namespace
}  // namespace uk_lines_test

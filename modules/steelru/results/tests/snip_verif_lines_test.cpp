// Verification lines 1 to 6 over records filled by hand. Language string n reads "S<n>"; the
// admissible ratio is 1 unless a case says otherwise; the formulas and clauses are the items'.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steelru/results/tests/snip_lines_fixture.h"

namespace {

using steelru::CODE_Result;
using steelru::RES_Results;
using steelru_test::LineCase;
using VerifLineTest = steelru_test::SnipLinesTest;

// Web and flange both checked, both ratios below 1.
void Plates(CODE_Result& r)
{
    r.WebLimits[4] = 2.2;
    r.WebLimits[5] = 0.5;
    r.StrengthRatios[11] = 0.6;
    r.StrengthRatios[12] = 0.5;
    r.SectionFamily = 1;
    r.StressState = 5;
}

const std::vector<LineCase> kLine1 = {
    {"both plates", Plates,
     "S21262: (hef/t)/Lam,uw = 0.6 < 1.0;    S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    S21286"},
    {"web only", [](CODE_Result& r) { Plates(r), r.WebLimits[5] = 0.0; },
     "S21262: (hef/t)/Lam,uw = 0.6 < 1.0  [7]    S21286"},
    {"flange only", [](CODE_Result& r) { Plates(r), r.WebLimits[4] = 0.0; },
     "S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    S21286"},
    {"neither plate", [](CODE_Result& r) { Plates(r), r.WebLimits[4] = r.WebLimits[5] = 0.0; }, ""},
    // m = 1.0 is not below 1.0, yet neither ratio is above it: no conclusion.
    {"both exactly 1", [](CODE_Result& r) { Plates(r), r.StrengthRatios[11] = r.StrengthRatios[12] = 1.0; },
     "S21262: (hef/t)/Lam,uw = 1 > 1.0;    S21297: (bef/tf)/Lam,uf = 1 > 1.0  [7]    "},
    {"flange over, rolled I", [](CODE_Result& r) { Plates(r), r.StrengthRatios[12] = 1.25; },
     "S21262: (hef/t)/Lam,uw = 0.6 < 1.0;    S21297: (bef/tf)/Lam,uf = 1.25 > 1.0  [7]    S21300"},
    {"flange over, family 11", [](CODE_Result& r) { Plates(r), r.StrengthRatios[12] = 1.25, r.SectionFamily = 11; },
     "S21262: (hef/t)/Lam,uw = 0.6 < 1.0;    S21297: (bef/tf)/Lam,uf = 1.25 > 1.0  [7]    "},
    {"web over", [](CODE_Result& r) { Plates(r), r.StrengthRatios[11] = 1.25; },
     "S21262: (hef/t)/Lam,uw = 1.25 > 1.0;    S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    S21285"},
    {"web over, family 7", [](CODE_Result& r) { Plates(r), r.StrengthRatios[11] = 1.25, r.SectionFamily = 7; },
     "S21262: (hef/t)/Lam,uw = 1.25 > 1.0;    S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    S21300"},
    {"web over 6 in bending about y", [](CODE_Result& r) { Plates(r), r.StrengthRatios[11] = 6.5, r.StressState = 1; },
     "S21262: (hef/t)/Lam,uw = 6.5 > 1.0;    S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    S21300"},
    {"web over 6 with N and My", [](CODE_Result& r) { Plates(r), r.StrengthRatios[11] = 6.5; },
     "S21262: (hef/t)/Lam,uw = 6.5 > 1.0;    S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    S21285"},
    // No conclusion that reads as satisfied for a ratio that is no number.
    {"ratio not finite", [](CODE_Result& r) { Plates(r), r.StrengthRatios[11] = std::nan(""); },
     "S21262: (hef/t)/Lam,uw =  > 1.0;    S21297: (bef/tf)/Lam,uf = 0.5 < 1.0  [7]    "},
};

TEST_F(VerifLineTest, Line1LocalStability) { Check(&RES_Results::GetVerifLine1, kLine1); }

// Each index names its own element of the strength ratios: 1 -> [1], 2 -> [0], 16 -> [9] ...
const std::vector<LineCase> kLine2 = {
    {"no check", [](CODE_Result&) {}, "S21035"},
    {"only a shear case", [](CODE_Result& r) { r.StrengthCase = 2, r.StrengthAux[1] = 0.5; }, ""},
    {"Nt", [](CODE_Result& r) { r.StrengthIndex = 1, r.StrengthRatios[1] = 0.25; },
     "(N/An) / (Ry*gc1/gn) = 0.25 < 1   [5.1-(5)]"},
    {"Nc", [](CODE_Result& r) { r.StrengthIndex = 2, r.StrengthRatios[0] = 0.429796; },
     "(N/A) / (Ry*gc1/gn) = 0.429796 < 1   [5.3-(7)]"},
    {"My above the limit", [](CODE_Result& r) { r.StrengthIndex = 3, r.StrengthRatios[2] = 1.25; },
     "(My/Wyn,min) / (Ry*gc1/gn) = 1.25 > 1   [5.12-(28)]"},
    {"My equal to the limit",
     [](CODE_Result& r) { r.StrengthIndex = 3, r.StrengthRatios[2] = 0.95, r.RatioLimit = 0.95; },
     "(My/Wyn,min) / (Ry*gc1/gn) = 0.95 > 0.95   [5.12-(28)]"},
    {"Mypl", [](CODE_Result& r) { r.StrengthIndex = 10, r.StrengthRatios[15] = 0.5; },
     "(My/(c1y*Wyn,min)) / (Ry*gc1/gn) = 0.5 < 1   [5.18-(39)]"},
    {"MisesLoc about y", [](CODE_Result& r) { r.StrengthIndex = 16, r.StrengthRatios[9] = 0.5; },
     "sqrt((Sig/Sigcry)^2 + (Tz,mid/Tcrz)^2)/(gc1/gn) = 0.5 < 1   [7.4-(74)]"},
    {"MyplLoc", [](CODE_Result& r) { r.StrengthIndex = 17, r.StrengthRatios[21] = 0.5; },
     "My/(Ry*gc1*hef^2*tw*(Af/Aw+alfa)/gn) = 0.5 < 1   [7.5-(78)]"},
    {"MisesLoc about z", [](CODE_Result& r) { r.StrengthIndex = 18, r.StrengthRatios[10] = 0.5; },
     "sqrt((Sig/Sigcrz)^2 + (Ty,mid/Tcry)^2)/(gc1/gn) = 0.5 < 1   [7.4-(74)]"},
    {"MzplLoc", [](CODE_Result& r) { r.StrengthIndex = 19, r.StrengthRatios[22] = 0.5; },
     "Mz/(Ry*gc1*hef^2*tw*(Af/Aw+alfa)/gn) = 0.5 < 1   [7.5-(78)]"},
    {"index beyond the table", [](CODE_Result& r) { r.StrengthIndex = 20; }, ""},
    {"ratio not finite", [](CODE_Result& r) { r.StrengthIndex = 3, r.StrengthRatios[2] = std::nan(""); },
     "(My/Wyn,min) / (Ry*gc1/gn) =  > 1   [5.12-(28)]"},
};

TEST_F(VerifLineTest, Line2GoverningStrength) { Check(&RES_Results::GetVerifLine2, kLine2); }

const std::vector<LineCase> kLine3 = {
    {"no shear case", [](CODE_Result& r) { r.StrengthAux[0] = 0.5; }, ""},
    {"Qy and Qz", [](CODE_Result& r) { r.StrengthCase = 1, r.StrengthAux[0] = 0.25, r.StrengthAux[1] = 0.5; },
     "Ty,mid / (Rs*gc1/gn) = 0.25 < 1   [5.18-(41)];    Tz,mid / (Rs*gc1/gn) = 0.5 < 1   [5.18-(41)]"},
    {"Qy alone keeps its separator", [](CODE_Result& r) { r.StrengthCase = 1, r.StrengthAux[0] = 0.25; },
     "Ty,mid / (Rs*gc1/gn) = 0.25 < 1   [5.18-(41)];    "},
    {"Qz alone", [](CODE_Result& r) { r.StrengthCase = 2, r.StrengthAux[1] = 0.709779; },
     "Tz,mid / (Rs*gc1/gn) = 0.709779 < 1   [5.18-(41)]"},
    {"Qy of exactly 1e-6 is not shown",
     [](CODE_Result& r) { r.StrengthCase = 2, r.StrengthAux[0] = 1e-6, r.StrengthAux[1] = 0.5; },
     "Tz,mid / (Rs*gc1/gn) = 0.5 < 1   [5.18-(41)]"},
    {"plastic Qy and Qz",
     [](CODE_Result& r) { r.StrengthCase = 4, r.StrengthRatios[13] = 0.25, r.StrengthRatios[14] = 0.5; },
     "Ty,max / (Rs*gc1/gn) = 0.25 < 1   [5.12-(29)]    Tz,max / (Rs*gc1/gn) = 0.5 < 1   [5.12-(29)]"},
    {"plastic Qz at the limit", [](CODE_Result& r) { r.StrengthCase = 3, r.StrengthRatios[14] = 1.0; },
     "Tz,max / (Rs*gc1/gn) = 1 > 1   [5.12-(29)]"},
};

TEST_F(VerifLineTest, Line3Shear) { Check(&RES_Results::GetVerifLine3, kLine3); }

// The column of the example: lambda_y 36.327 of 150, lambda_z 111.98 of 123.85.
void Slender(CODE_Result& r)
{
    r.SlendernessChecked = 1;
    r.LambdaY = 36.327;
    r.LimitSlendernessY = 150.0;
    r.LambdaZ = 111.98;
    r.LimitSlendernessZ = 123.85;
    r.Stresses[4] = 105.3e6;
}

constexpr const char* kBothAxes = "Lamy = 36.327 < Lamy,max = 150          Lamz = 111.98 < Lamz,max = 123.85";

const std::vector<LineCase> kLine4 = {
    {"not checked", [](CODE_Result& r) { Slender(r), r.SlendernessChecked = 0; }, "", 300000.0},
    {"compression, both axes", Slender, kBothAxes, 300000.0},
    {"compression, z only", [](CODE_Result& r) { Slender(r), r.BucklingOnY = 0; },
     "Lamz = 111.98 < Lamz,max = 123.85", 300000.0},
    {"compression, y only", [](CODE_Result& r) { Slender(r), r.BucklingOnZ = 0; }, "Lamy = 36.327 < Lamy,max = 150",
     300000.0},
    {"tension shows both whatever the switches", [](CODE_Result& r) { Slender(r), r.BucklingOnZ = 0; }, kBothAxes,
     -100000.0},
    {"N of exactly 1e-6 is no compression", [](CODE_Result& r) { Slender(r), r.BucklingOnZ = 0; }, kBothAxes, 1e-6},
    {"z at its limit", [](CODE_Result& r) { Slender(r), r.LambdaZ = 123.85, r.BucklingOnY = 0; },
     "Lamz = 123.85 > Lamz,max = 123.85", 300000.0},
};

TEST_F(VerifLineTest, Line4LimitSlenderness) { Check(&RES_Results::GetVerifLine4, kLine4); }

// Each index names its own element: 1 -> [1], 2 -> [0]; the gross area where no area was reduced.
const std::vector<LineCase> kLine5 = {
    {"no check", [](CODE_Result&) {}, "S21035"},
    {"only the slenderness", [](CODE_Result& r) { r.SlendernessChecked = 1; }, ""},
    {"only a second check", [](CODE_Result& r) { r.StabilityCase = 1, r.StabilityAux[0] = 0.5; }, ""},
    {"N", [](CODE_Result& r) { r.StabilityIndex = 1, r.StabilityRatios[1] = 0.935904; },
     "(N/(min(Fiy,Fiz)*A)) / (Ry*gc2/gn) = 0.935904 < 1   [5.3-(7)]"},
    {"My", [](CODE_Result& r) { r.StabilityIndex = 2, r.StabilityRatios[0] = 1.5; },
     "(My/(Fib*Wcy)) / (Ry*gc2/gn) = 1.5 > 1   [5.15-(34)]"},
    {"NMz with phi_e", [](CODE_Result& r) { r.StabilityIndex = 4, r.StabilityRatios[3] = 0.5; },
     "(N/(Fiez*A)) / (Ry*gc2/gn) = 0.5 < 1   [5.27-(51)]"},
    {"NMy, absolute form", [](CODE_Result& r) { r.StabilityIndex = 5, r.StabilityRatios[4] = 0.5; },
     "(Abs(N/An - My/(dy*Wynt)) / (Ry*gc2/gn) = 0.5 < 1   [5.28-(54)]"},
    {"index beyond the table", [](CODE_Result& r) { r.StabilityIndex = 7; }, ""},
};

TEST_F(VerifLineTest, Line5GoverningStability) { Check(&RES_Results::GetVerifLine5, kLine5); }

const std::vector<LineCase> kLine6 = {
    {"no case", [](CODE_Result& r) { r.StabilityAux[0] = 0.5; }, ""},
    {"NMyz with c", [](CODE_Result& r) { r.StabilityCase = 1, r.StabilityAux[0] = 0.5; },
     "(N/(c*Fiz*A)) / (Ry*gc2/gn) = 0.5 < 1   [5.30-(56)]"},
    {"NMzy with c", [](CODE_Result& r) { r.StabilityCase = 2, r.StabilityAux[1] = 0.75; },
     "(N/(c*Fiy*A)) / (Ry*gc2/gn) = 0.75 < 1   [5.30-(56)]"},
    {"NMzy", [](CODE_Result& r) { r.StabilityCase = 4, r.StabilityAux[3] = 0.75; },
     "(N/(Fiy*A)) / (Ry*gc2/gn) = 0.75 < 1   [5.32-(61)]"},
    {"biaxial", [](CODE_Result& r) { r.StabilityCase = 5, r.StabilityAux[4] = 1.5; },
     "(N/(Fieyz*A)) / (Ry*gc2/gn) = 1.5 > 1   [5.34-(62)]"},
    {"case beyond the table", [](CODE_Result& r) { r.StabilityCase = 6, r.StabilityAux[4] = 1.5; }, ""},
};

TEST_F(VerifLineTest, Line6SecondStability) { Check(&RES_Results::GetVerifLine6, kLine6); }

// A point not checkable says why in line 1 and shows no check in the others.
TEST_F(VerifLineTest, NotCheckablePointShowsItsReasonOnly)
{
    LoadLanguage({{21700, "Not checkable: %s"}});
    Rec().Status = steelru::kStatusNotCheckable;
    Rec().SetNotCheckableReason(21724);
    Rec().StrengthIndex = 3;
    Rec().StrengthRatios[2] = 0.5;
    Rec().StabilityIndex = 1;
    Rec().StabilityRatios[1] = 0.5;
    EXPECT_EQ(Line(&RES_Results::GetVerifLine1), "Not checkable: S21724");
    for (auto op : {&RES_Results::GetVerifLine2, &RES_Results::GetVerifLine3, &RES_Results::GetVerifLine4,
                    &RES_Results::GetVerifLine5, &RES_Results::GetVerifLine6})
        EXPECT_EQ(Line(op), "");
}

}  // namespace

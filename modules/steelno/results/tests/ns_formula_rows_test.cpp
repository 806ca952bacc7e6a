// The check rows' labels, formulas and clauses by the sign of N, the section class, the family
// and the force case, and the verdict of the governing ratio by the status.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "modules/steelno/calc/ns_reasons.h"
#include "common/codefw/testing/item_text_cases.h"
#include "modules/steelno/results/tests/ns_items_host.h"

namespace {

using steelno_test::NsItemsHost;

using FormulaRowCase = codefwtest::ItemTextCase<NsItemsHost>;

// Section class, force case and N; the axial resistances NcD 20 and NtD 30.
std::function<void(NsItemsHost&)> FormulaState(SHORT sectionClass, SHORT forceCase, double n)
{
    return [=](NsItemsHost& h) {
        h.Record().SectionClass = sectionClass;
        h.Record().ForceCase = forceCase;
        h.Record().NcD = 20.0;
        h.Record().NtD = 30.0;
        h.Forces().axial = n;
    };
}

std::function<void(NsItemsHost&)> FormulaFamily(SHORT family)
{
    return [=](NsItemsHost& h) { h.Record().SectionFamily = family; };
}

std::function<void(NsItemsHost&)> FormulaExponents(SHORT sectionClass, SHORT forceCase, double n, double alpha, double beta)
{
    return [=](NsItemsHost& h) {
        FormulaState(sectionClass, forceCase, n)(h);
        h.Record().ExpAlpha = alpha;
        h.Record().ExpBeta = beta;
    };
}

const FormulaRowCase kRowCases[] = {
    // Item 84 by the sign of N (threshold 0).
    {"axial without N", FormulaState(1, 8, 0.0), 84, 4, "Nf/Ntd"},
    {"axial clause without N", FormulaState(1, 8, 0.0), 84, 5, "(NS 12.2.2)"},
    {"axial in compression", FormulaState(1, 4, 1e-9), 84, 4, "Nf/Ncd"},
    {"axial clause in compression", FormulaState(1, 4, 1e-9), 84, 5, "(NS 12.2.3)"},
    {"bending row", FormulaState(1, 1, 0.0), 85, 4, "Mfy/Md,y"},
    {"bending clause", FormulaState(1, 1, 0.0), 86, 5, "(NS 12.2.4)"},
    // Rule A: plastic classes against Nd (NcD in compression, NtD in tension).
    {"class 1 below Nd", FormulaState(1, 5, 10.0), 87, 4, "Mfy/MNd,y"},
    {"class 1 at Nd", FormulaState(1, 5, 20.0), 87, 4, "n^2 + my"},
    {"class 2 in tension below NtD", FormulaState(2, 5, -25.0), 87, 4, "Mfy/MNd,y"},
    {"class 2 in tension above NtD", FormulaState(2, 5, -31.0), 87, 4, "n^2 + my"},
    {"class 3", FormulaState(3, 5, 10.0), 87, 4, "n + my"},
    {"class 4 without N", FormulaState(4, 5, 0.0), 87, 4, "Nf/Ntd + (Mfy+Nf*eNy)/Md,y"},
    {"class 4 in compression", FormulaState(4, 5, 1.0), 87, 4, "Nf/Ncd + (Mfy+Nf*eNy)/Md,y"},
    {"class 1 about z above Nd", FormulaState(1, 6, 30.0), 88, 4, "n^2 + mz"},
    {"class 1 about z below Nd", FormulaState(1, 6, 19.0), 88, 4, "Mfz/MNd,z"},
    {"class 3 about z", FormulaState(3, 6, 1.0), 88, 4, "n + mz"},
    {"class 4 about z in tension", FormulaState(4, 6, -1.0), 88, 4, "Nf/Ntd + (Mfz+Nf*eNz)/Md,z"},
    {"class 4 about z in compression", FormulaState(4, 6, 1.0), 88, 4, "Nf/Ncd + (Mfz+Nf*eNz)/Md,z"},
    {"N and M clause", FormulaState(1, 5, 1.0), 88, 5, "(NS 12.2.7)"},
    // Rule B: biaxial bending.
    {"biaxial label in case 3", FormulaState(2, 3, 0.0), 89, 1, "UFS[My_Mz]"},
    {"biaxial label in case 7", FormulaState(2, 7, 1.0), 89, 1, "UFS[N_My_Mz]"},
    {"case 3, class 2, exponents 2 and 1", FormulaExponents(2, 3, 0.0, 2.0, 1.0), 89, 4, "(Mfy/Md,y)^2 + (Mfz/Md,z)^1"},
    {"case 3, exponent no number", FormulaExponents(1, 3, 0.0, NAN, 1.0), 89, 4, "(Mfy/Md,y)^ + (Mfz/Md,z)^1"},
    {"case 3, class 3", FormulaState(3, 3, 0.0), 89, 4, "my + mz"},
    {"case 3, class 4", FormulaState(4, 3, 0.0), 89, 4, "my + mz"},
    {"case 7, class 1 at Nd", FormulaState(1, 7, 20.0), 89, 4, "n + my + mz"},
    {"case 7, class 1 below Nd", FormulaExponents(1, 7, 10.0, 2.0, 1.5), 89, 4, "(Mfy/MNd,y)^2 + (Mfz/MNd,z)^1.5"},
    {"case 7, class 3", FormulaState(3, 7, 10.0), 89, 4, "n + my + mz"},
    {"case 7, class 4 in compression", FormulaState(4, 7, 1.0), 89, 4, "Nf/Ncd + (Mfy+Nf*eNy)/Md,y + (Mfz+Nf*eNz)/Md,z"},
    {"case 7, class 4 in tension", FormulaState(4, 7, -1.0), 89, 4, "Nf/Ntd + (Mfy+Nf*eNy)/Md,y + (Mfz+Nf*eNz)/Md,z"},
    {"shear row", FormulaState(1, 1, 0.0), 91, 4, "Vfz/Vd,z"},
    {"shear clause", FormulaState(1, 1, 0.0), 90, 5, "(NS 12.2.5)"},
    // Rule C: the long form for families with a reduced web.
    {"family 17", FormulaFamily(17), 92, 4, "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy))"},
    {"family 4", FormulaFamily(4), 92, 4, "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy))"},
    {"family 16", FormulaFamily(16), 92, 4, "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2))"},
    {"no family", FormulaFamily(-1), 92, 4, "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2))"},
    {"bending and shear clause", FormulaFamily(4), 93, 5, "(NS 12.2.6)"},
    {"N, My and Vz clause", FormulaFamily(4), 94, 5, "(NS 12.2.8)"},
    {"flexural buckling", FormulaState(1, 4, 1.0), 96, 4, "Nf/min(Nkd,y;Nkd,z)"},
    {"lateral buckling clause", FormulaState(1, 1, 0.0), 97, 5, "(NS 12.3.4)"},
    // Rule D by the force case, class 4 apart.
    {"member label in case 5", FormulaState(1, 5, 1.0), 99, 1, "UFB[N_My]"},
    {"member label in case 6", FormulaState(1, 6, 1.0), 99, 1, "UFB[N_My_Mz]"},
    {"case 5, class 4", FormulaState(4, 5, 1.0), 99, 4, "Nf/Nkd + (ky*Mfy+Nf*eNy)/Md,y"},
    {"case 5, class 1", FormulaState(1, 5, 1.0), 99, 4, "nmax + ky*my"},
    {"case 6, class 2", FormulaState(2, 6, 1.0), 99, 4, "nmax + kz*mz"},
    {"case 6, class 4", FormulaState(4, 6, 1.0), 99, 4, "Nf/Nkd + (kz*Mfz+Nf*eNz)/Md,z"},
    {"case 7, class 3", FormulaState(3, 7, 1.0), 99, 4, "nmax + ky*my + kz*mz"},
    {"case 7, class 4", FormulaState(4, 7, 1.0), 99, 4, "Nf/Nkd + (ky*Mfy+Nf*eNy)/Md,y + (kz*Mfz+Nf*eNz)/Md,z"},
    {"member clause", FormulaState(1, 5, 1.0), 99, 5, "(NS 12.3.5)"},
    // Rule E: tension or no N first, then the force case.
    {"lateral member without N, class 4", FormulaState(4, 5, 0.0), 100, 4, "Meff/XLT*Md,y"},
    {"its clause", FormulaState(4, 5, 0.0), 100, 5, "[EC3 5.5.3]"},
    {"lateral member in tension", FormulaState(1, 7, -1.0), 100, 4, "Meff/XLT*Md,y"},
    {"case 5, class 1", FormulaState(1, 5, 1.0), 100, 4, "n/Xz + kLT*my/XLT"},
    {"case 5, class 4", FormulaState(4, 5, 1.0), 100, 4, "Nf/Nkd,z + (kLT*Mfy+Nf*eNy)/(XLT*Md,y)"},
    {"case 7, class 2", FormulaState(2, 7, 1.0), 100, 4, "n/Xz + kLT*my/XLT + kz*mz"},
    {"case 7, class 4", FormulaState(4, 7, 1.0), 100, 4,
     "Nf/Nkd,z + (kLT*Mfy+Nf*eNy)/(XLT*Md,y) + (kz*Mfz+Nf*eNz)/Md,z"},
    {"clause in compression", FormulaState(1, 5, 1.0), 100, 5, "(NS 12.3.5)"},
    {"label in case 7", FormulaState(1, 7, 1.0), 100, 1, "UFB[N_My_Mz]"},
    // No unit in the check rows; the result row.
    {"no unit", FormulaState(1, 5, 1.0), 87, 3, ""},
    {"result label", FormulaState(1, 5, 1.0), 102, 1, "UF"},
    {"result has no unit", FormulaState(1, 5, 1.0), 102, 3, ""},
    {"result description", FormulaState(1, 5, 1.0), 102, 4, "Governing utilisation: the largest ratio of the checks"},
};

TEST(NsFormulaRows, Choices)
{
    codefwtest::ExpectItemTexts(kRowCases);
}

// The ratio shows in column 2 with the unit service's six digits.
TEST(NsFormulaRows, RatioColumn)
{
    NsItemsHost host;
    host.Record().UfsNMy = 0.6429684;
    host.Record().Ratio = 0.6429684;
    EXPECT_EQ(host.Text(87, 2), "0.642968");
    EXPECT_EQ(host.Text(102, 2), "0.642968");
    host.Record().Ratio = std::numeric_limits<double>::infinity();
    EXPECT_EQ(host.Text(102, 2), "");
}

struct FormulaVerdictCase {
    const char* name;
    LONG status;
    double ratio;
    double checkRatio;  // UfsN
    LONG reason;
    std::string expected;
};

const double kFormulaNaN = std::numeric_limits<double>::quiet_NaN();
const double kFormulaInf = std::numeric_limits<double>::infinity();

const FormulaVerdictCase kVerdictCases[] = {
    {"passed", 1, 0.8, 0.8, 0, "Satisfied"},
    {"failed", 0, 1.2, 1.2, 0, "Not satisfied"},
    {"limit slenderness", -1, 0.5, 0.5, 0, "Limit slenderness exceeded"},
    {"not checkable with its reason", -2, 0.0, 0.0, steelno::kReasonUnsupportedShape,
     "Not checkable: the NS 3472 checks have no rule for the shape of the section"},
    {"status 2", 2, 0.5, 0.5, 0, ""},
    {"status -3", -3, 0.5, 0.5, 0, ""},
    {"passed with a ratio that is no number", 1, kFormulaNaN, 0.5, 0,
     "Not checkable: a check could not be evaluated for the forces at the point"},
    {"passed with a check ratio of infinity", 1, 0.5, kFormulaInf, 0,
     "Not checkable: a check could not be evaluated for the forces at the point"},
    {"failed with a ratio that is no number", 0, kFormulaNaN, 0.5, 0, "Not satisfied"},
};

TEST(NsFormulaRows, VerdictByTheStatus)
{
    for (const FormulaVerdictCase& c : kVerdictCases) {
        NsItemsHost host;
        host.Forces().axial = 1e5;
        host.Record().Status = c.status;
        host.Record().Ratio = c.ratio;
        host.Record().UfsN = c.checkRatio;
        host.Record().SetNotCheckableReason(c.reason);
        ASSERT_EQ(host.Present(102), 1) << c.name;
        EXPECT_EQ(host.Text(102, 5), c.expected) << c.name;
    }
}

// Without the language library the literals stay and the strings are empty.
TEST(NsFormulaRows, WithoutLanguageLibrary)
{
    NsItemsHost host;
    FormulaState(1, 5, 10.0)(host);
    host.FreeLanguage();
    EXPECT_EQ(host.Text(87, 4), "Mfy/MNd,y");
    EXPECT_EQ(host.Text(87, 5), "");
    EXPECT_EQ(host.Text(100, 5), "");
    EXPECT_EQ(host.Text(102, 5), "");
}

}  // namespace

/*
 * Chooses the labels, formulas, clauses and verdict shown beside the check results; the ratios
 * themselves are only read. The functions take the force case, section class and family from the
 * one result record, and the sign of N from AxialForce. Classes 1 and 2 count as plastic and may
 * also depend on whether N stays below the axial resistance, while class 4 has texts with the
 * shift moments Nf*eN. FinalVerdict stands apart: it goes by the status and lets a pass stand only
 * when the listed ratios are finite.
 */
#include "modules/steelno/results/ns_formula_rows.h"

#include <cmath>
#include <string>

#include "common/codefw/not_checkable.h"
#include "common/codefw/results/result_item.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/results/ns_items_rules.h"
#include "modules/steelno/results/ns_results.h"

namespace steelno::items {

namespace {

using TAB_Record = codefw::TAB_Record;

// Ids of language strings for LoadText; the clause texts themselves are in the language library.
constexpr int kFormulaMemberClause = 469;
constexpr int kFormulaTensionClause = 458;
constexpr int kFormulaCompressionClause = 459;

// The ratios every check row shows, and the governing one: a verdict needs all of them numbers.
constexpr double CODE_Result::*kFormulaRatios[] = {
    &CODE_Result::Ratio,   &CODE_Result::UfsN,    &CODE_Result::UfsMy,    &CODE_Result::UfsMz,
    &CODE_Result::UfsNMy,  &CODE_Result::UfsNMz,  &CODE_Result::UfsBiax,  &CODE_Result::UfsVy,
    &CODE_Result::UfsVz,   &CODE_Result::UfsMyVz, &CODE_Result::UfsMzVy,  &CODE_Result::UfsNMyVz,
    &CODE_Result::UfbN,    &CODE_Result::UfbMy,   &CODE_Result::UfbMyMz,  &CODE_Result::UfbNM,
    &CODE_Result::UfbNMLt,
};

const CODE_Result& FormulaRecord(TAB_Record& results) { return NsRecord(results); }
// The test is strict, so a force of 0 takes the tension side, and so does one that is not a
// number.
bool FormulaCompressed(TAB_Record& results) { return AxialForce(results) > 0.0; }
bool FormulaPlastic(const CODE_Result& r) { return r.SectionClass == 1 || r.SectionClass == 2; }

// Nd: the axial resistance for the sign of N.
double FormulaAxialResistance(TAB_Record& results)
{
    return FormulaCompressed(results) ? FormulaRecord(results).NcD : FormulaRecord(results).NtD;
}

// abs(N) < Nd; no number on either side is not below.
bool FormulaBelowAxialResistance(TAB_Record& results)
{
    // N carries a sign, so its magnitude is compared. With N = -300 and NtD = 500 the result is
    // true; with N = 500 and NcD = 500 it is false, since equality already counts as the limit.
    return std::fabs(AxialForce(results)) < FormulaAxialResistance(results);
}

// The texts of one axis of the axial force with one moment.
struct FormulaAxisTexts {
    const char* reduced;       // classes 1, 2 below Nd
    const char* plasticLimit;  // classes 1, 2 at or above Nd
    const char* elastic;       // class 3
    const char* compression;   // class 4, N > 0
    const char* tension;       // class 4, N <= 0
};

constexpr FormulaAxisTexts kFormulaAxisY{"Mfy/MNd,y", "n^2 + my", "n + my", "Nf/Ncd + (Mfy+Nf*eNy)/Md,y",
                                         "Nf/Ntd + (Mfy+Nf*eNy)/Md,y"};
constexpr FormulaAxisTexts kFormulaAxisZ{"Mfz/MNd,z", "n^2 + mz", "n + mz", "Nf/Ncd + (Mfz+Nf*eNz)/Md,z",
                                         "Nf/Ntd + (Mfz+Nf*eNz)/Md,z"};

// For the y axis in class 2, N = 400 against NcD = 500 gives "Mfy/MNd,y", and N = 600 gives "n^2 +
// my". Class 4 with N = 0 gives the Ntd text. A class outside 1 to 4 also ends in the class 4
// texts.
std::string FormulaAxialBending(TAB_Record& results, const FormulaAxisTexts& texts)
{
    const CODE_Result& r = FormulaRecord(results);
    if (FormulaPlastic(r)) return FormulaBelowAxialResistance(results) ? texts.reduced : texts.plasticLimit;
    if (r.SectionClass == 3) return texts.elastic;
    return FormulaCompressed(results) ? texts.compression : texts.tension;
}

// "(My/<y>)^α + (Mz/<z>)^β" with the exponents as the unit service writes them.
std::string FormulaExponents(TAB_Record& results, const char* first, const char* second)
{
    const CODE_Result& r = FormulaRecord(results);
    // Each exponent is appended directly, so first and second must both end in "^". Exponents 2
    // and 1 after "(Mfy/Md,y)^" and " + (Mfz/Md,z)^" read "(Mfy/Md,y)^2 + (Mfz/Md,z)^1", apart
    // from the number format of the unit service.
    return first + codefw::ValueText(results, 0, r.ExpAlpha) + second + codefw::ValueText(results, 0, r.ExpBeta);
}

// Families whose shear area is reduced by Av^2/(4 tw Wy) in bending with shear.
bool FormulaWebShearFamily(SHORT family)
{
    // A family that is not listed gets the shorter formula without any notice, so a new family
    // needs a decision here.
    switch (family) {
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 15:
    case 17:
    case 19:
    case 21: return true;
    default: return false;
    }
}

// One force case's formula in class 4 and in the other classes.
struct FormulaByClass {
    const char* classFour;
    const char* others;
};

const char* FormulaOfClass(const CODE_Result& r, const FormulaByClass& texts)
{
    // Any class other than 4 takes the second text, even one outside 1 to 3; FormulaAxialBending
    // sends such a class to its class 4 texts instead.
    return r.SectionClass == 4 ? texts.classFour : texts.others;
}

std::string FormulaNotCheckable(TAB_Record& results, LONG reason)
{
    return results.NotCheckableText(reason);
}

bool FormulaRatiosAreNumbers(const CODE_Result& r)
{
    // One infinity or NaN is enough to fail. A ratio added to the check rows must also join
    // kFormulaRatios, or its bad value would not stop a pass.
    for (const auto field : kFormulaRatios)
        if (!std::isfinite(r.*field)) return false;
    return true;
}

}  // namespace

std::string AxialFormula(TAB_Record& results) { return FormulaCompressed(results) ? "Nf/Ncd" : "Nf/Ntd"; }

std::string AxialClause(TAB_Record& results)
{
    // Uses the same sign test as AxialFormula, so the clause and the formula of the row agree.
    return results.LoadText(FormulaCompressed(results) ? kFormulaCompressionClause : kFormulaTensionClause);
}

std::string AxialBendingFormulaY(TAB_Record& results) { return FormulaAxialBending(results, kFormulaAxisY); }
std::string AxialBendingFormulaZ(TAB_Record& results) { return FormulaAxialBending(results, kFormulaAxisZ); }

std::string BiaxialLabel(TAB_Record& results)
{
    return FormulaRecord(results).ForceCase == 3 ? "UFS[My_Mz]" : "UFS[N_My_Mz]";
}

std::string BiaxialFormula(TAB_Record& results)
{
    const CODE_Result& r = FormulaRecord(results);
    // Force case 3 has no axial term, so neither the sign of N nor the axial resistance is
    // consulted, and classes 3 and 4 share the linear sum.
    if (r.ForceCase == 3)
        return FormulaPlastic(r) ? FormulaExponents(results, "(Mfy/Md,y)^", " + (Mfz/Md,z)^") : "my + mz";
    if (FormulaPlastic(r)) {
        // At the axial resistance the moment resistance reduced by N is used up, so MNd can no
        // longer serve as a divisor and the linear sum is shown. In class 1 with NcD = 500, N =
        // 600 ends here, while N = 400 goes on to the exponents.
        if (!FormulaBelowAxialResistance(results)) return "n + my + mz";
        return FormulaExponents(results, "(Mfy/MNd,y)^", " + (Mfz/MNd,z)^");
    }
    if (r.SectionClass == 3) return "n + my + mz";
    return FormulaCompressed(results) ? "Nf/Ncd + (Mfy+Nf*eNy)/Md,y + (Mfz+Nf*eNz)/Md,z"
                                      : "Nf/Ntd + (Mfy+Nf*eNy)/Md,y + (Mfz+Nf*eNz)/Md,z";
}

std::string BendingShearFormula(TAB_Record& results)
{
    // Both texts carry the factor 1-(2*Vfz/Vd,z-1)^2. At Vfz/Vd,z = 0.5 it is 1 and nothing is
    // lost; at 0.75 it is 1 - 0.25 = 0.75.
    return FormulaWebShearFamily(FormulaRecord(results).SectionFamily)
               ? "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy))"
               : "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2))";
}

std::string MemberLabel(TAB_Record& results)
{
    return FormulaRecord(results).ForceCase == 5 ? "UFB[N_My]" : "UFB[N_My_Mz]";
}

std::string MemberFormula(TAB_Record& results)
{
    static constexpr FormulaByClass kMy{"Nf/Nkd + (ky*Mfy+Nf*eNy)/Md,y", "nmax + ky*my"};
    static constexpr FormulaByClass kMz{"Nf/Nkd + (kz*Mfz+Nf*eNz)/Md,z", "nmax + kz*mz"};
    static constexpr FormulaByClass kBoth{"Nf/Nkd + (ky*Mfy+Nf*eNy)/Md,y + (kz*Mfz+Nf*eNz)/Md,z",
                                          "nmax + ky*my + kz*mz"};
    const CODE_Result& r = FormulaRecord(results);
    // Case 5 shows only the My term and case 6 only the Mz term; any other force case falls to the
    // text with both moments.
    switch (r.ForceCase) {
    case 5: return FormulaOfClass(r, kMy);
    case 6: return FormulaOfClass(r, kMz);
    default: return FormulaOfClass(r, kBoth);
    }
}

std::string MemberLateralFormula(TAB_Record& results)
{
    static constexpr FormulaByClass kMy{"Nf/Nkd,z + (kLT*Mfy+Nf*eNy)/(XLT*Md,y)", "n/Xz + kLT*my/XLT"};
    static constexpr FormulaByClass kBoth{"Nf/Nkd,z + (kLT*Mfy+Nf*eNy)/(XLT*Md,y) + (kz*Mfz+Nf*eNz)/Md,z",
                                          "n/Xz + kLT*my/XLT + kz*mz"};
    // Tested first because without compression the text depends on neither the class nor the force
    // case.
    if (!FormulaCompressed(results)) return "Meff/XLT*Md,y";
    const CODE_Result& r = FormulaRecord(results);
    // Only case 5 leaves out the Mz term here.
    return FormulaOfClass(r, r.ForceCase == 5 ? kMy : kBoth);
}

std::string MemberLateralClause(TAB_Record& results)
{
    // Follows the sign test of MemberLateralFormula. The clause without compression is a fixed
    // string and so reads the same in every language.
    return FormulaCompressed(results) ? results.LoadText(kFormulaMemberClause) : std::string("[EC3 5.5.3]");
}

std::string FinalVerdict(TAB_Record& results)
{
    const CODE_Result& r = FormulaRecord(results);
    // The failed statuses return before the ratios are looked at, so a ratio that is not a number
    // cannot hide a failure. A pass with, say, UfbMy infinite becomes the not-checkable text with
    // kReasonNotEvaluable, whereas a point already marked not checkable brings its own reason from
    // the record.
    switch (r.Status) {
    case kStatusLimitFailed: return results.LoadText(kTextLimitExceeded);
    case kStatusFailed: return results.LoadText(kTextNotSatisfied);
    case kStatusPassed:
        // A pass needs ratios that are numbers.
        if (!FormulaRatiosAreNumbers(r)) return FormulaNotCheckable(results, kReasonNotEvaluable);
        return results.LoadText(kTextSatisfied);
    case kStatusNotCheckable: return FormulaNotCheckable(results, r.NotCheckableReason());
    default: return {};
    }
}

}  // namespace steelno::items

/*
 * Turns a steel grade and a thickness into strengths, and a grade class into a full set of
 * material values. MaterialFromGradeClass maps the class to a grade and calls
 * SteelGradeProperties, which reads the strengths through SteelGradeTable and adds the elastic
 * constants. The constant tables are the only shared data, so calls may come in any order.
 * Failures travel back as status codes with zero strengths.
 */
#include "modules/steelnl/checklib/steel_grades.h"

#include <cmath>

#include "modules/steelnl/checklib/nlib_numeric.h"

namespace nenlib {
namespace {

constexpr float kSteelE = 210000.0f;
constexpr float kSteelNu = 0.3f;
constexpr float kSteelAlpha = 1.2e-5f;
constexpr float kSteelDensity = 7850.0f;
constexpr float kMatchTolerance = 0.01f;

struct GradeRow {
    float grade;
    float fy[3];
    float fu[3];
};

constexpr float kThicknessLimits[3] = {40.0f, 100.0f, 250.0f};

constexpr GradeRow kGrades[] = {
    {235.0f, {235.0f, 215.0f, 175.0f}, {360.0f, 340.0f, 320.0f}},
    {275.0f, {275.0f, 255.0f, 205.0f}, {430.0f, 410.0f, 380.0f}},
    {355.0f, {355.0f, 325.0f, 275.0f}, {510.0f, 490.0f, 450.0f}},
};

const GradeRow* FindGrade(float grade)
{
    for (const GradeRow& row : kGrades) {
        if (std::fabs(grade - row.grade) <= kMatchTolerance) {
            return &row;
        }
    }
    return nullptr;
}

int FindThicknessBand(float thickness)
{
    // The first limit that holds wins, so the limits must ascend: 60 mm fails 40.01, passes 100.01
    // and gives band 1. Zero or negative thickness lands in band 0; NaN fails each test and gives
    // -1.
    for (int band = 0; band < 3; ++band) {
        // in single precision, so that 40.01 mm falls in the first band
        const float limit = kThicknessLimits[band] + kMatchTolerance;
        if (thickness <= limit) {
            return band;
        }
    }
    return -1;
}

void SetPair(float value, float factor, float& plain, float& factored)
{
    plain = value;
    factored = factor > 1e-12f ? FiniteOr(static_cast<double>(value) / factor, 0.0f) : 0.0f;
}

}  // namespace

int16_t SteelGradeTable(float grade, float thickness, float* fy, float* fu)
{
    const GradeRow* row = FindGrade(grade);
    const int band = FindThicknessBand(thickness);
    int16_t status = 0;
    // The two codes add up, so an unknown grade at 300 mm gives 1 + 2 = 3, still below the codes 4
    // and 5 of SteelGradeProperties.
    if (!row) {
        status += kGradeUnknown;
    }
    if (band < 0) {
        status += kThicknessBeyondTable;
    }
    // Guards the reads below: only at status 0 is row non-null and band a valid index.
    const bool found = status == 0;
    if (fy) {
        *fy = found ? row->fy[band] : 0.0f;
    }
    if (fu) {
        *fu = found ? row->fu[band] : 0.0f;
    }
    return status;
}

int16_t SteelGradeProperties(float grade, float factor, float thickness, int32_t code, NLIB_GradeValues* values)
{
    // Stay 0 for codes that never reach the table, so the strengths written below are always
    // defined.
    float fy = 0.0f;
    float fu = 0.0f;
    int16_t status = kGradeCodeUnknown;
    if (code == kGradeCodeNen || code == kGradeCodeEn10025) {
        status = SteelGradeTable(grade, thickness, &fy, &fu);
    } else if (code == kGradeCodeOther || code == kGradeCodeEn10113) {
        status = kGradeTableMissing;
    }
    if (values) {
        SetPair(fy, factor, values->Fy, values->FyFactored);
        SetPair(fu, factor, values->Fu, values->FuFactored);
        SetPair(kSteelE, factor, values->E, values->EFactored);
        SetPair(ShearModulus(kSteelE, kSteelNu), factor, values->G, values->GFactored);
        SetPair(kSteelNu, factor, values->Nu, values->NuFactored);
        SetPair(kSteelAlpha, factor, values->Alpha, values->AlphaFactored);
    }
    return status;
}

// Takes the first class whose limit covers fy, so 240 gives class 2. Only the strength counts:
// grade 355 at 200 mm has fy 275 and also gives class 2.
int16_t GradeClassOfStrength(float fy)
{
    if (fy < 0.001f) {
        return 0;
    }
    constexpr float kClassLimits[3] = {235.001f, 275.001f, 355.001f};
    for (int16_t grade = 0; grade < 3; ++grade) {
        if (fy <= kClassLimits[grade]) {
            return static_cast<int16_t>(grade + 1);
        }
    }
    return 0;
}

float ShearModulus(float E, float nu)
{
    // For steel (0.3 + 1) * 2 = 2.6, so G = 210000 / 2.6 = 80769.2.
    const double divisor = (static_cast<double>(nu) + 1.0) * 2.0;
    return divisor > 1e-12 ? FiniteOr(E / divisor, 0.0f) : 0.0f;
}

int16_t MaterialFromGradeClass(const NLIB_Context* context, int16_t gradeClass, float thickness,
                               NLIB_GradeValues* values, float* density)
{
    // Returns before anything is written, so values and density keep what the caller had in them.
    if (!IsNenVariant(context)) {
        return 0;
    }
    const float grade = gradeClass == 3 ? 355.0f : (gradeClass == 2 ? 275.0f : 235.0f);
    // With factor 1 each factored value equals its plain one. Class 3 at 60 mm gives fy 325 and fu
    // 490.
    const int16_t status = SteelGradeProperties(grade, 1.0f, thickness, kGradeCodeEn10025, values);
    if (density) {
        *density = kSteelDensity;
    }
    return status;
}

}  // namespace nenlib

// The steel grades of NEN 6770: strengths by thickness, and the material values derived from them.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"

namespace nenlib {

// Codes of the grade table: NEN 6770 (1 or 10025), a table this build does not hold (2 or
// 10113, status 4); any other code gives status 5.
enum : int32_t { kGradeCodeNen = 1, kGradeCodeEn10025 = 10025, kGradeCodeOther = 2, kGradeCodeEn10113 = 10113 };

// Status bits of SteelGradeTable: 1 grade not in the table, 2 thickness beyond its last band.
enum : int16_t { kGradeUnknown = 1, kThicknessBeyondTable = 2, kGradeTableMissing = 4, kGradeCodeUnknown = 5 };

// Each value, and beside it the value divided by the factor.
struct NLIB_GradeValues {
    float Fy, FyFactored;
    float Fu, FuFactored;
    float E, EFactored;
    float G, GFactored;
    float Nu, NuFactored;
    float Alpha, AlphaFactored;
};

// fy and fu of grade 235, 275 or 355 (matched within 0.01) at a thickness in mm (bands up to 40,
// 100 and 250 mm, each 0.01 mm beyond its limit included); both 0 on any status but 0.
int16_t SteelGradeTable(float grade, float thickness, float* fy, float* fu);

// The grade's strengths from the table of the code, and E = 210000, nu = 0.3, alpha = 1.2e-5,
// G = E / ((nu + 1) 2), whatever the status. A factor at or below 1e-12 gives factored values 0.
int16_t SteelGradeProperties(float grade, float factor, float thickness, int32_t code, NLIB_GradeValues* values);

// 1, 2, 3 for fy up to 235, 275, 355 (0.001 beyond each included); 0 below 0.001 or above 355.
int16_t GradeClassOfStrength(float fy);

// E / ((nu + 1) 2); 0 when nu + 1 is not above 0.
float ShearModulus(float E, float nu);

// The NEN 6770 values of grade class 3 (355), 2 (275) or any other (235) at a thickness, and the
// density 7850 kg/m³. Other code variants: a hook that answers 0.
int16_t MaterialFromGradeClass(const NLIB_Context* context, int16_t gradeClass, float thickness,
                               NLIB_GradeValues* values, float* density);

}  // namespace nenlib

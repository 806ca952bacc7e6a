// A material of the model, in N/mm².
#pragma once

#include <cstdint>

namespace nenlib {

struct NLIB_Material {
    float E;
    float Nu;
    float UnitWeight;  // N/mm³
    float G;
    float Fy;
    float Fu;
    float FyNominal;
    int16_t GradeClass;  // 1, 2, 3 for the grades 235, 275, 355; 0 outside them
};

}  // namespace nenlib

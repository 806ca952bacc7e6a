// Library-wide settings of one member's model.
#pragma once

#include <cstdint>

namespace nenlib {

// Code identifiers written into the check lines' first clause.
enum : int16_t { kStandardNen6770 = 26770, kStandardNen6771 = 26771 };

struct NLIB_Settings {
    float E;               // modulus of elasticity, N/mm²
    float Fy;              // yield strength of default materials, N/mm²
    int16_t Options[3];
    float SectionFactor1;  // copied into every new section as Factor1
    float SectionFactor2;  // and Factor2
    int16_t Option4;
    int16_t StandardId;
    int16_t Option5;
    float LoadFactor;      // above 1.0001 the end moments are scaled
};

}  // namespace nenlib

// One verification line or message of the check-line list.
#pragma once

#include <cstdint>

namespace nenlib {

// A line of this status is a message; its Value is the message number.
enum : int16_t { kStatusMessage = -2 };

struct NLIB_CheckLine {
    int16_t Point;    // 1-based point, 0 for the member as a whole
    int16_t Clause1;  // standard
    int16_t Clause2;  // clause
    int16_t Clause3;  // formula
    float Value;      // form of the formula, or the message number
    int16_t Status;   // number of formula terms; negative: not a check result
    float C1;
    float C2;
    float C3;
    float Ratio;
    float Aux;
};

}  // namespace nenlib

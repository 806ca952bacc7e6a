// The openings of a timber member's detailed checks: their input, and the result of one checked
// opening. Lengths in m, forces in N, stresses in Pa. The shape, the heights and the end distance
// are read only by the modules whose openings have them (round or rectangular, kept off the ends).
#pragma once

#include <vector>

namespace timbercommon {

struct DTR_Openings {
    int PositionMode = 0;            // 0: positions are fractions of the member length; 1: m from the start
    std::vector<double> Positions;   // centre of each opening along the member
    std::vector<double> Sizes;       // diameter (rectangular: length) of each opening; the n-th belongs to the n-th position
    double MemberLength = 0.0;
    int Enabled = 0;                 // low byte 0 or 1: the openings check is made
    int Shape = 0;                   // 0 round, 1 rectangular: every opening of the member alike
    std::vector<double> Heights{};   // height of each rectangular opening; the n-th belongs to the n-th position
    double EndDistance = 0.0;        // clear distances from the member ends count from this far inside them

    // Any mode but 1 reads the positions as fractions of the member length.
    bool PositionsInMetres() const { return PositionMode == 1; }

    bool operator==(const DTR_Openings&) const = default;
};

struct DTR_OpeningResult {
    double B = 0.0;      // section width at the opening
    double H = 0.0;      // section depth at the opening
    double V = 0.0;      // shear-force magnitude
    double D = 0.0;      // opening diameter
    double Khol = 0.0;   // reduction factor of the shear strength
    double Tau = 0.0;    // shear stress
    double Ratio = 0.0;  // Tau / (Khol * fv,d)

    void Clear() { *this = DTR_OpeningResult{}; }
    bool operator==(const DTR_OpeningResult&) const = default;
};

}  // namespace timbercommon

#pragma once

namespace steelru::formulas {

// What the section-shape factor eta (SNiP table 73) reads for one bending plane.
struct EtaInput {
    int family = -1;         // section family 0..21, -1 unsupported
    int axis = 1;            // 1 bending about y, any other value about z
    int shape = 0;           // host shape code
    int stressState = -1;    // 0..8; 7 is compression with bending about both axes
    double m = 0.0;          // relative eccentricity
    double lambdaBar = 0.0;  // conditional slenderness in the bending plane
    double flangeArea = 0.0; // Af of the section group
    double webArea = 0.0;    // Aw of the section group
    double my = 0.0;         // signed moments
    double mz = 0.0;
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
    double area = 0.0;
};

struct EtaResult {
    double eta;         // -1.0 when the table gives no eta for the section
    double flangeArea;  // the working areas after the family's adjustments
    double webArea;
};

// eta for one bending plane, with the working areas that indexed the table. An area ratio
// whose divisor is zero takes the table's top band; a zero height in the flange factor of
// families 5 and 9 leaves eta unreduced.
EtaResult ShapeFactorEta(const EtaInput& in);

}  // namespace steelru::formulas

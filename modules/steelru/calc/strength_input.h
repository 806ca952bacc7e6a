// What the strength checks of the cross-section and the local-stability checks of its plates read
// at one calculation point: plain numbers, filled once by the check driver. Units N, N·m, m, Pa;
// N > 0 is compression, a positive normal stress is compression.
#pragma once

namespace steelru {

// Forces at the point (value ids 0 to 4).
struct StrengthForces {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double Qy = 0.0;
    double Qz = 0.0;
};

// Stress components as the input preparation leaves them in the record's Stresses.
struct StrengthStresses {
    double sigmaN = 0.0;    // N/A: [4], or [5] in pure tension
    double sigmaY1 = 0.0;   // [6] fibre of property 18
    double sigmaY2 = 0.0;   // [8] fibre of property 19
    double sigmaZ1 = 0.0;   // [7] fibre of property 16
    double sigmaZ2 = 0.0;   // [9] fibre of property 17
    double tauYMean = 0.0;  // [0] Qy / shear area
    double tauZMean = 0.0;  // [1] Qz / shear area
    double tauYMid = 0.0;   // [2] mid-height
    double tauZMid = 0.0;   // [3] mid-height
};

// Design strengths and factors: R1 = Ry·gammaC1/gammaN, Rs1 = Rs·gammaC1/gammaN.
struct StrengthMaterial {
    double Ry = 0.0;
    double Rs = 0.0;
    double E = 0.0;
    double gammaC1 = 1.0;  // GammaCStrength
    double gammaN = 1.0;
};

// The section by name (section property ids in brackets) and its classification.
struct StrengthSection {
    int shapeCode = 0;
    int group = 0;                  // 1..10
    int family = -1;                // 0..21
    int flangeFibre = 0;            // the fibre a tee's flange lies on (formulas::TeeFlangeFibre)
    double area = 0.0;              // [23] A
    double netAreaFactor = 1.0;     // the definition's "Anetto"
    double depth = 0.0;             // [2] h
    double flangeWidth = 0.0;       // [5] bf
    double flangeWidth2 = 0.0;      // [7] bf2
    double webThickness = 0.0;      // [10] tw
    double flangeThickness = 0.0;   // [11] tf
    double flangeThickness2 = 0.0;  // [13] tf2
    double rootRadius = 0.0;        // [15] r
    double fibreZ1 = 0.0;           // [16] extreme fibres for bending about z
    double fibreZ2 = 0.0;           // [17]
    double fibreY1 = 0.0;           // [18] extreme fibres for bending about y
    double fibreY2 = 0.0;           // [19]
    double inertiaY = 0.0;          // [21] Iy
    double inertiaZ = 0.0;          // [22] Iz
    double modulusY1 = 0.0;         // elastic moduli of the record
    double modulusY2 = 0.0;
    double modulusZ1 = 0.0;
    double modulusZ2 = 0.0;
    double webRatio = 0.0;     // WebRatio hw/tw
    double flangeRatio = 0.0;  // FlangeRatio b/tf
    double flangeRatio2 = 0.0; // FlangeRatio3: b2/tf2 of the unequal-flange I's flange on fibre 2
};

// Table 66 and the plastic design switch.
struct StrengthPlastic {
    bool allowed = false;     // the configuration allows limited plastic strains
    double cY = 1.0;          // PlasticFactorsC axis 1 (bending about y)
    double cZ = 1.0;          // PlasticFactorsC axis 2
    double n = 1.0;           // PlasticExponentN
    double flangeArea = 0.0;  // Af and Aw of the lookup of c (TableArgs when a plastic check runs)
    double webArea = 0.0;
};

// Member values of the point that the plate checks read.
struct StrengthMember {
    int stressState = 8;  // 0..8
    bool bucklingOnY = true;
    bool bucklingOnZ = true;
    double lambdaBar = 0.0;      // overall conditional slenderness (PhiAux)
    double lambdaBarY = 0.0;     // LambdaBarY
    double lambdaBarZ = 0.0;     // LambdaBarZ
    double eccentricityY = 0.0;  // relative eccentricity m, EccentricityY[0]
    double eccentricityZ = 0.0;  // EccentricityZ[0]
    double etaY = -1.0;          // EccentricityY[3]; -1.0 not available
    double etaZ = -1.0;          // EccentricityZ[3]
    double panelLength = 0.0;    // a: the segment that holds the point
    double baseLength = 0.0;     // L: the lateral-buckling base length
};

struct StrengthInput {
    StrengthForces forces;
    StrengthStresses stresses;
    StrengthMaterial material;
    StrengthSection section;
    StrengthPlastic plastic;
    StrengthMember member;
};

// Why a check with demand could not be evaluated; the driver maps it to its reason.
enum class StrengthFault {
    None,
    DesignStrength,  // Ry, Rs, E or a factor at or below zero
    SectionValue,    // an area, modulus, thickness or plate ratio at or below zero
    PanelLength,     // the web panel length a at or below zero
};

// The larger of the governing normal and shear ratios, or the fault that stopped the check.
struct StrengthOutcome {
    double ratio = 0.0;
    StrengthFault fault = StrengthFault::None;
};

}  // namespace steelru

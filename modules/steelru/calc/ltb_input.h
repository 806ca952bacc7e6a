// What the lateral-torsional buckling factor phi_b of one calculation point reads, and what it
// answers. Besides this input it reads from the results record: Flags (bit 0x2), StressState,
// LoadedFlangeValue (lef), CompressedFlange and Stresses[1] (the mean shear stress of Qz).
#pragma once

#include <array>

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/stability_flags.h"
#include "modules/steelru/formulas/torsion_constants.h"

namespace steelru {

struct LtbInput {
    bool lateralBuckling = false;  // the definition's "LaterBuck" is nonzero
    double my = 0.0;               // value 1
    int loadPosition = 0;          // "LoadY", 0..5
    int loadLevel = 0;             // "LoadLevel": 1 load on the upper flange
    int upperBracing = 0;          // "UppFlange": 5 a braced flange
    int lowerBracing = 0;          // "LowFlange"
    int restraintsFlange1 = 0;     // PointListCount(3), 0 when the list is not valid
    int restraintsFlange2 = 0;     // PointListCount(4)
    int group = 0;                 // section group 1..10
    int family = -1;               // section family 0..21
    int shape = 0;                 // host shape code
    int flangeFibre = 0;           // the fibre a tee's flange lies on (formulas::TeeFlangeFibre)
    double e = 0.0;                // material value 1, modulus of elasticity
    double ry = 0.0;
    double rs = 0.0;
    double ryOverE = 0.0;
    bool plasticAllowed = false;
    double plasticC = 1.0;         // c of table 66 for bending about y (PlasticFactorC, axis 1)
    std::array<double, 2> plasticAreas{};  // Af and Aw of that lookup, kept in TableArgs
    // Plates and properties: h (2), web height (4), b1 (5), b2 (7), tw (10), t1 (11), t2 (13),
    // d17..d19, the host's torsion constant (20), Iy (21), Iz (22), A (23).
    formulas::TorsionSection section;
};

enum class LtbFault {
    kNone,
    kZeroDivisor,  // lef, h, Iy, Ry or a flange term at or below 1e-12 while phi_b is needed
};

// LtbValues, WarpingConstant and TorsionConstant, and the flag bits 0x2 and 0x80; TableArgs when
// the flange-width rule looks up the plastic factor c.
LtbFault LtbFactorPhiB(const LtbInput& in, CODE_Result& result);

}  // namespace steelru

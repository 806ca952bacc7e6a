// The context the PN-B-03150 check steps of one member point share: the accessors, the member's
// definition, the results record, and what the check entry read and fixed for the point.
#pragma once

#include "common/codefw/not_checkable.h"
#include "modules/woodpol/calc/pn_accessors.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/calc/pn_fire.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "modules/woodpol/calc/pn_strength_factors.h"

namespace woodpol {

// Value ids of the point.
enum PnValueId : int {
    kValueN = 0,  // positive in compression
    kValueMy = 1,
    kValueMz = 2,
    kValueShearY = 3,  // gives TauY
    kValueShearZ = 4,  // gives TauZ
    kValueLengthY = 29,
    kValueLengthZ = 30,
    kValueCoefficientY = 33,
    kValueCoefficientZ = 34,
    kValueDurationClass = 38,
};

// Section ids.
enum PnSectionId : int {
    kSectionDepth = 2,
    kSectionWidth = 5,
    kSectionGap = 10,
    kSectionDist16 = 16,  // fibre distances of bending about z
    kSectionDist17 = 17,
    kSectionDist18 = 18,  // fibre distances of bending about y
    kSectionDist19 = 19,
    kSectionTorsion = 20,
    kSectionIy = 21,
    kSectionIz = 22,
    kSectionArea = 23,
};

struct PnForces {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double ShearY = 0.0;
    double ShearZ = 0.0;
};

// One set of section values (end flag 0 for the stresses, 1 for the stability checks).
struct PnSection {
    double b = 0.0;
    double h = 0.0;
    double A = 0.0;
    double gap = 0.0;  // flag 0 only
    double AvY = 0.0;  // shear areas, flag 0 only
    double AvZ = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double d16 = 0.0;
    double d17 = 0.0;
    double d18 = 0.0;
    double d19 = 0.0;
    double It = 0.0;  // flag 1 only
};

struct PnPoint : codefw::PointRefusal {
    // All three outlive the point.
    PnPoint(PnAccessors& accessors, const MembDefRecord& definition, CODE_Result& result)
        : in(accessors), def(definition), r(result)
    {
    }

    PnAccessors& in;
    const MembDefRecord& def;
    CODE_Result& r;

    SHORT shape = 0;
    bool fire = false;
    PnForces forces;
    PnMaterial material;  // with the timber kind
    double timberGroup = 0.0;  // material item 8 (fire design)
    PnSection sec;     // end flag 0
    PnSection member;  // end flag 1
    // The design values the checks divide by, with the stiffness values E and G of the stability
    // checks (the fire values in the fire situation), and the residual section of the fire
    // situation.
    PnDesignStrengths strength;
    PN_FireSection fireSection;
};

}  // namespace woodpol

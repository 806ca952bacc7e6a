// A cross-section of the model, in N and mm.
#pragma once

#include <cstdint>

namespace nenlib {

enum : int { kSectionNameLength = 48, kSectionPropCount = 26, kTorsionModulusCount = 6 };

// Entries of NLIB_Section::Props.
enum SectionProp : int {
    kPropIy = 0,
    kPropIz = 1,
    kPropIyCrossed = 2,  // Iy again, for the host's angle shapes
    kPropIzCrossed = 3,
    kPropIt = 4,
    kPropIw = 5,
    kPropRadiusY = 6,
    kPropRadiusZ = 7,
    kPropRadiusYCrossed = 8,
    kPropRadiusZCrossed = 9,
    kPropWelY1 = 10,  // elastic moduli to the farther fibre
    kPropWelZ1 = 11,
    kPropWelY2 = 15,  // and to the nearer fibre
    kPropWelZ2 = 16,
    kPropHalfWplY = 17,
    kPropHalfWplZ = 18,
    kPropWplY = 21,
    kPropWplZ = 22,
};

// Entries of NLIB_Section::TorsionModuli.
enum TorsionModulus : int {
    kPlasticStVenant = 0,
    kPlasticWarpingShear = 1,
    kPlasticFlange = 2,
    kElasticStVenant = 3,
    kElasticWarpingShear = 4,
    kElasticFlange = 5,
};

enum : int16_t { kFabricationRolled = 1, kFabricationWelded = 2 };

struct NLIB_Section {
    char Name[kSectionNameLength];  // blank-filled, not necessarily zero-terminated
    int16_t Valid;
    int16_t Class;
    int16_t Axis;                   // Axis - 1 is the moment component end moments belong to
    int16_t Type;                   // library section type, 0 = not supported
    float H;
    float B;
    float H2;
    float T1;                       // web or wall thickness
    float T2;                       // flange thickness
    float R1;
    float R2;
    float R3;
    float Area;
    float EZ;
    float EY;
    float Props[kSectionPropCount];
    int16_t SectionOption;
    int16_t Fabrication;
    int16_t ShapeFlag;
    float Factor1;
    float Factor2;
    int16_t MinClass;
    float TorsionModuli[kTorsionModulusCount];
    float ExtraPlateThickness[2];   // further plates, checked with T2 by the input validation
    int16_t Index;                  // the record's own index in its array
};

}  // namespace nenlib

// The property flags of the section types 1 to 37, read by every classification, resistance and
// check routine: 1 the type has the property, 0 it has not, -1 not applicable.
#pragma once

#include <cstdint>
#include <span>

namespace nenlib {

enum : int16_t { kSectionPropertyTypes = 37 };

// Properties the routines read.
enum SectionProperty : int16_t {
    kPropTwoFlangesOneWeb = 1,   // I or H shape
    kPropDoublySymmetric = 2,
    kPropCastellated = 5,
    kPropPlainWeb = 7,           // web without openings
    kPropPlateByPlate = 8,       // asymmetric or slim-floor beam, classified plate by plate
    kPropAcceptedByChecks = 20,  // else input error 26
    kPropLtbApplies = 21,        // lateral-torsional buckling concerns the type
    kPropLtbCheckable = 22,      // and the library can check it
    kPropBucklingApplies = 23,   // flexural buckling
    kPropBucklingCheckable = 24,
    kPropCombinedChecksApply = 25,   // with 26 not 1: the combined checks miss a weak-axis moment
    kPropCombinedChecksCover = 26,
    kPropTorsionCheckApplies = 27,   // with 28 not 1: torsion is not checked for the shape
    kPropTorsionCheckPossible = 28,
    kPropFlexTorsionApplies = 29,  // flexural-torsional buckling
    kPropFlexTorsionCheckable = 30,
    kPropTorsionalApplies = 31,    // torsional buckling
    kPropTorsionalCheckable = 32,
};

// 1, 0 or -1 for a type 1 to 37 and a property 1 to 9 or 20 to 32; 0 for any other type
// (0 and 101 to 119 included); -1 for any other property.
int16_t SectionHasProperty(int16_t type, int16_t property);

// The two tables as stored, one row per type and a closing row of -1: {type; properties 1 to 9;
// five reserved} and {type; properties 20 to 32; two reserved}.
std::span<const int16_t[15]> SectionPropertyTable1();
std::span<const int16_t[16]> SectionPropertyTable2();

}  // namespace nenlib

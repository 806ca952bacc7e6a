// What the SNiP checks read of one calculation point, read once through the accessors: the
// forces, the section values at both ends, the material, and the definition's and the
// configuration's values. The steps work on this, never on the host.
#pragma once

#include <array>
#include <cstddef>

#include "modules/steelru/calc/snip_accessors.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

// Section value ids the checks read.
enum SnipSectionId : int {
    kSecHeight = 2,
    kSecWidth = 5,
    kSecWidth2 = 7,
    kSecWeb = 10,
    kSecFlange = 11,
    kSecWeb2 = 12,
    kSecFlange2 = 13,
    kSecInner = 14,
    kSecRoot = 15,
    kSecFibreZ1 = 16,
    kSecFibreZ2 = 17,
    kSecFibreY1 = 18,
    kSecFibreY2 = 19,
    kSecTorsion = 20,
    kSecIy = 21,
    kSecIz = 22,
    kSecArea = 23,
    kSecShearAreaY = 24,
    kSecShearAreaZ = 25,
    kSecGap1 = 32,
    kSecGap2 = 33,
};

struct SectionValues {
    static constexpr int kCount = 36;
    std::array<double, kCount> start{};  // second argument 0
    std::array<double, kCount> end{};    // second argument 1 (the end of a tapered section)

    double operator[](int id) const { return Valid(id) ? start[static_cast<std::size_t>(id)] : 0.0; }
    double AtEnd(int id) const { return Valid(id) ? end[static_cast<std::size_t>(id)] : 0.0; }
    static constexpr bool Valid(int id) { return id >= 0 && id < kCount; }
};

// Values of the two parts of a built-up section (shapes 78, 79, 87), read by part.
struct SectionPart {
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
    double r = 0.0;
    double fibreZ1 = 0.0;  // property 16
};
using SectionParts = std::array<SectionPart, 2>;

// Whether the section is built up of two parts read one by one.
constexpr bool IsTwoPartShape(int shape)
{
    return shape == 78 || shape == 79 || shape == 87;
}

struct PointForces {
    double n = 0.0;  // compression positive
    double my = 0.0;
    double mz = 0.0;
    double qy = 0.0;
    double qz = 0.0;
};

// Value ids of the forces and lengths.
enum SnipValueId : int {
    kValN = 0,
    kValMy = 1,
    kValMz = 2,
    kValQy = 3,
    kValQz = 4,
    kValLengthY = 29,
    kValLengthZ = 30,
    kValFlangeLengthUpper = 31,
    kValFlangeLengthLower = 32,
    kValFactorY = 33,
    kValFactorZ = 34,
    kValFlangeFactorUpper = 35,
    kValFlangeFactorLower = 36,
};

// The point's values by id 0..28: the forces and the moments along the member.
inline constexpr int kPointValueCount = 29;

struct PointInput {
    SHORT shape = 0;
    PointForces forces;
    std::array<double, kPointValueCount> values{};
    SectionValues section;
    SectionParts parts{};  // only for the two-part shapes
    double elasticity = 0.0;       // material item 1
    double nominalYield = 0.0;     // item 3
    double nominalUltimate = 0.0;  // item 4
    double lengthY = 0.0;          // buckling lengths and factors of the host
    double lengthZ = 0.0;
    double hostFactorY = 0.0;
    double hostFactorZ = 0.0;
    double flangeLengthUpper = 0.0;
    double flangeLengthLower = 0.0;
    double flangeFactorUpper = 0.0;
    double flangeFactorLower = 0.0;
    double ratioLimit = 1.0;
    bool slendernessCheckOn = false;
    int compressionLimitKind = 0;
    int compressionLimitValue = 0;
    int tensionLimitKind = 0;
    int tensionLimitValue = 0;
    bool dynamicLoads = true;
    double gammaN = 1.0;
    bool plasticAllowed = false;
    double memberLength = 0.0;
    double segmentLength = 0.0;    // the segment that holds the point
    bool singleMoment = false;     // the case gives one moment per axis (ids 15 and 16)
    int flangeRestraintsUpper = 0; // points of the flange lists 3 and 4; 0 for a list not valid
    int flangeRestraintsLower = 0;
    bool compressionValueRefused = false;  // the user limits were no slenderness an int holds
    bool tensionValueRefused = false;
    MembDefRecord definition;      // the record's defaults when the host holds none
};

// Reads the point. Without case data the record's ratio limit stands and the limit slenderness
// is not checked; without a held definition the record's defaults stand. False when the held
// definition is another module's record.
bool ReadPointInput(SnipAccessors& access, bool hasCaseData, PointInput& in);

}  // namespace steelru

// The input of one buckling axis and the host's model of the members adjoining the member's
// two ends, as a module's adjoin service computes from them.
#pragma once

#include <array>
#include <vector>

#include "platform/com/types.h"

namespace codefw {

template <bool Const>
struct BasicRecordParts;

// The buckling data of one axis from the member definition.
struct ADJOIN_Input {
    int axis = 0;                  // 0: first axis (y), 1: second axis (z)
    SHORT bucklingType = -1;       // the axis's length choice
    double bucklingLength = 0.0;   // the axis's length; not read by the computation
    // The flag by the module's AdjoinInputFlag: nonzero the frame may sway (braced flag 0), or
    // the definition gives the axis's factor.
    int sway = 0;
};

// The input of axis 0 (y) or 1 (z) from the record; a record without the axis's type gives
// type -1, without its length 0.0, without its braced flag a braced frame.
ADJOIN_Input AdjoinInputOfAxis(int axis, const BasicRecordParts<true>& record);

// Where the flag of an axis's input comes from.
enum class AdjoinInputFlag : unsigned char {
    swayFromBraced,     // 1 when the axis's braced flag is 0: the frame may sway
    factorGivenAtRead,  // the axis's factor-given flag of the last full read of the definition
};

// The factor-given flags of y and z: 1 before any read.
using FactorGivenFlags = std::array<int, 2>;
inline constexpr FactorGivenFlags kFactorsGivenBeforeRead{1, 1};

// The flags of a record read afresh: 0 where the axis's factor is the marker -1.0 (the factor
// is left to the adjoining members), 1 where it holds any other value or the record keeps none.
FactorGivenFlags FactorGivenOfRecord(const BasicRecordParts<true>& record);

// The input of an axis with its flag as the rule takes it.
ADJOIN_Input AdjoinInputOfAxis(int axis, const BasicRecordParts<true>& record, AdjoinInputFlag rule,
                               const FactorGivenFlags& factorGiven);

// One element of an adjoining member, walked from the node outwards.
struct AdjoinElement {
    int chainEnd = 0;         // nonzero: the chain ends at this element's far point
    int auxCode = 0;          // the host's own value; not read
    double modulus = 0.0;     // modulus of elasticity
    double x = 0.0;           // far point in the plane of the buckling axis
    double y = 0.0;
    double inertia = 0.0;     // second moment of area about the buckling axis
    int startRelease = 0;     // 1: hinged at its start
    int endRelease = 0;       // 1: hinged at its far end
    int endFixity = 0;        // 2: fixed far end
    int supportX = 0;         // restraints of a support at the far point, nonzero = restrained
    int supportY = 0;
    int supportRotation = 0;

    bool operator==(const AdjoinElement&) const = default;
};

// One adjoining member as its chain of elements.
using AdjoinChain = std::vector<AdjoinElement>;

// The member and the members adjoining its ends, in the plane of one buckling axis.
struct AdjoinData {
    AdjoinData() { Clear(); }

    // Coordinates 0.0, both ends hinged, no supports, one span, no stiffness, no adjoining
    // members.
    void Clear();

    double startX;
    double startY;
    double endX;
    double endY;
    int startRelease;   // 1: hinged at that end
    int endRelease;
    int startSupport;   // 0 none, 2 fixed, any other value pinned
    int endSupport;
    int spans;          // spans of the frame in the plane, for a module that reads them
    double stiffness;   // second moment of area about the buckling axis
    double modulus;     // modulus of elasticity of the member
    std::vector<AdjoinChain> startMembers;
    std::vector<AdjoinChain> endMembers;

    bool operator==(const AdjoinData&) const = default;
};

}  // namespace codefw

// The flange that bending compresses, for lateral-torsional buckling, and its buckling length.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

enum class FlangeOutcome { kDone, kStoredCode };

// With "LaterBuck" set: CompressedFlange (1 upper, 2 lower) and LoadedFlangeValue, the member
// length times the coefficient of that flange's restraint type; a flange of type 2 (held) is
// never the compressed one. With neither flange compressed, Flags bit 0x2. A restraint type
// outside 0..3 writes nothing of the flange and answers kStoredCode. Reads the stress split.
FlangeOutcome LateralBucklingFlange(const PointInput& in, CODE_Result& result);

}  // namespace steelru

// The strut curves of the BS compressive strength about y and z: by section family, plate
// thickness and manufacture, unless the member's definition chooses a curve.
#pragma once

#include <cstdint>

#include "common/steelsect/section_data.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "platform/com/types.h"

namespace steeluk {

struct StrutCurve {
    std::int8_t letter = 'a';
    double robertson = 2.0;  // the Robertson constant a of the curve
};

struct StrutCurvePair {
    StrutCurve y;
    StrutCurve z;
};

// flagged: the section values read with the flag set (T and tw).
StrutCurvePair StrutCurves(SHORT family, SHORT shape, const steelsect::SectionData& flagged, const BS59_MembParams& def);

}  // namespace steeluk

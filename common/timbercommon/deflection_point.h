// The deflection sums of a load combination at one point of the member, with the terms of each
// sum: used while a combination is evaluated at its points.
#pragma once

#include "common/timbercommon/deflection_texts.h"

namespace timbercommon {

struct DeflectionPoint {
    DeflectionTexts FinalTexts;    // terms of the final sums
    DeflectionTexts InstantTexts;  // terms of the instantaneous sums
    double FinalY = 0.0;
    double FinalZ = 0.0;
    double InstantY = 0.0;
    double InstantZ = 0.0;
};

}  // namespace timbercommon

// Framework C's presentation classes: the base, the code-results base that a module derives
// its results from, and the detailed-design variant.
#pragma once

#include "hostapi/fwc/code_presentation.h"
#include "hostapi/fwc/det_des_presentation.h"
#include "hostapi/fwc/results_presentation.h"

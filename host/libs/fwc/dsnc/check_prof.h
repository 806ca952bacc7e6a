// The host's profile test of framework C, and the switch that lets a test make it fail.
#pragma once

#include "hostapi/fwc/fwc_export.h"

extern "C" {
// While forced, every profile test answers 0. Not thread-safe: for tests on one thread.
DSNC_API void DSNC_ForceProfileTestFailure(int forced);
}

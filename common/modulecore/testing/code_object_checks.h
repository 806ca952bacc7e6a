// What the code object of every module answers alike, checked through IQDsnClient.
#pragma once

#include "hostapi/iqdsn_client.h"

namespace moduletest {

// Slots 9 and 10 over kinds 1 to 9 and some outside: the names and factors every code module
// reports (kind 1 "cm" with 10000, as hosts and stored data rely on).
void ExpectCodeUnitTable(IQDsnClient* code);
// Every out slot refuses a null pointer with E_POINTER.
void ExpectNullOutPointersRefused(IQDsnClient* code);

}  // namespace moduletest

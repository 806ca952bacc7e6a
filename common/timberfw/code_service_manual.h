// The manual verification of the code service, over a given host-library gateway.
#pragma once

#include "common/timberfw/qdsn_interface.h"
#include "platform/com/unknown.h"

namespace timberfw {

// Reads the verification's definition, forces and configuration into the module's data, runs
// the host's dialog on it through gateway and writes the data back. result: 1 when the dialog
// answers 1, 3 when it answers 10101, else 2 (also when dsnq2.dll or its export is missing).
// E_FAIL at the first failed host call, with the definition as it was.
HRESULT RunManualVerification(LONG parent, IUnknown* verification, LONG* result, QDSN_Interface& gateway);

}  // namespace timberfw

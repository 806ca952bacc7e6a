// The IQDsnClient slots that every framework's code object answers the same way, on the module's
// own server and unit table.
#pragma once

#include <span>

#include "common/modulecore/module_server.h"
#include "common/modulecore/unit_table.h"
#include "hostapi/iqdsn_client.h"

namespace modulecore {

// Slot 8: a new object of the module's code-service class through the COM runtime; the
// creation's result unchanged (a failure while the module has no such class).
HRESULT CreateCodeService(const ModuleServer& server, IQDsnCodeService** service);
// Slots 9 and 10 from the module's unit table.
HRESULT GiveUnitName(std::span<const UnitTableEntry> units, LONG kind, BSTR* name);
HRESULT GiveUnitFactor(std::span<const UnitTableEntry> units, LONG kind, double* factor);

}  // namespace modulecore

// The results object of a calculation, made the way every framework hands its results over: a
// new host data stream, a new results object of the module's own class, the results written
// into the stream, then loaded by the new object.
#pragma once

#include <functional>

#include "common/modulecore/module_server.h"
#include "hostapi/host_data_stream.h"
#include "hostapi/iqdsn_memb_res.h"

namespace modulecore {

// write answers true when the whole results went into the stream. S_OK with a new reference in
// *results; E_FAIL (and *results null) when the stream, the object, the write or the load
// fails; E_POINTER for a null results.
HRESULT CreateLoadedResults(const ModuleServer& server, const std::function<bool(HostDataStream*)>& write,
                            IQDsnMembRes** results);

}  // namespace modulecore

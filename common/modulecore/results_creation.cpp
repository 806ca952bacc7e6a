/*
 * Passes results into a new object through a stream that the caller's callback fills and the
 * object then loads.
 */
#include "common/modulecore/results_creation.h"

#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/own_object.h"

namespace modulecore {

HRESULT CreateLoadedResults(const ModuleServer& server, const std::function<bool(HostDataStream*)>& write,
                            IQDsnMembRes** results)
{
    if (!results) return E_POINTER;
    *results = nullptr;
    platform::ComPtr<HostDataStream> stream = CreateDataStream();
    if (!stream) return E_FAIL;
    platform::ComPtr<IQDsnMembRes> created = CreateOwnObject<IQDsnMembRes>(server, ClassRole::MembRes);
    if (!created) return E_FAIL;
    if (!write(stream.Get())) return E_FAIL;
    // The out pointer is set only after this succeeds; on failure the ComPtr releases the new
    // object.
    if (FAILED(created->Load(stream.Get()))) return E_FAIL;
    *results = created.Detach();
    return S_OK;
}

}  // namespace modulecore

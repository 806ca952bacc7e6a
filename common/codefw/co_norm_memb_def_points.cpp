// The member definition object: the internal-point lists, their flags, and the exchanges of
// points and buckling data with the host's tools.
#include "common/codefw/buck_axis_host.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/modulecore/flag_bits.h"
#include "common/modulecore/points_editor_exchange.h"
#include "hostapi/host_buckling_data.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comptr.h"

namespace codefw {
namespace {

using modulecore::IsPointList;
using modulecore::IsPointOption;
using modulecore::SetFlagBits;

// The type that switches list which (1..4) to its points.
bool UsesPoints(const MembDefRecord& record, LONG which)
{
    switch (which) {
    case 1: return record.buckTypeY == kBuckTypeFromPoints;
    case 2: return record.buckTypeZ == kBuckTypeFromPoints;
    case 3: return record.uppFlangeType == kFlangeTypeFromPoints;
    default: return record.lowFlangeType == kFlangeTypeFromPoints;
    }
}

// The host tool behind an object the host passes in; null when it is not one.
template <class Tool>
platform::ComPtr<Tool> QueryTool(IUnknown* object)
{
    platform::ComPtr<Tool> tool;
    if (FAILED(object->QueryInterface(Tool::iid, tool.OutVoid()))) tool.Reset();
    return tool;
}

}  // namespace

HRESULT CoNormMembDef::ClearPoints(LONG which)
{
    if (!IsPointList(which)) return E_FAIL;
    record_.points[which - 1].clear();
    return S_OK;
}

HRESULT CoNormMembDef::GetPointCount(LONG which, LONG* count)
{
    if (!count) return E_POINTER;
    if (!IsPointList(which)) return E_FAIL;
    *count = UsesPoints(record_, which) ? static_cast<LONG>(PointCount(record_.points[which - 1])) : 0;
    return S_OK;
}

HRESULT CoNormMembDef::PutPointsEnabled(LONG which, LONG enabled)
{
    if (!IsPointList(which)) return E_FAIL;
    SetFlagBits(record_.pointFlags, PointEnabledBit(which), enabled);
    return S_OK;
}

HRESULT CoNormMembDef::GetPointsEnabled(LONG which, LONG* enabled)
{
    if (!enabled) return E_POINTER;
    if (!IsPointList(which)) return E_FAIL;
    *enabled = (record_.pointFlags & PointEnabledBit(which)) ? 1 : 0;
    return S_OK;
}

HRESULT CoNormMembDef::PutPoint(LONG which, LONG index, double position, double value)
{
    if (!IsPointList(which)) return E_FAIL;
    return modulecore::PutPointEntry(record_.points[which - 1], index, {position, value}) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::GetPoint(LONG which, LONG index, double* position, double* value)
{
    if (!position || !value) return E_POINTER;
    if (!IsPointList(which)) return E_FAIL;
    const PointPair* entry = modulecore::PointEntry(record_.points[which - 1], index);
    if (!entry) return E_FAIL;
    *position = entry->position;
    *value = entry->value;
    return S_OK;
}

HRESULT CoNormMembDef::PutPointFlag(LONG which, LONG option, LONG on)
{
    if (!IsPointList(which) || !IsPointOption(option)) return E_FAIL;
    SetFlagBits(record_.pointFlags, PointOptionBit(which, option), on);
    return S_OK;
}

HRESULT CoNormMembDef::GetPointFlag(LONG which, LONG option, LONG* flag)
{
    if (!flag) return E_POINTER;
    if (!IsPointList(which) || !IsPointOption(option)) return E_FAIL;
    *flag = record_.pointFlags & PointOptionBit(which, option);
    return S_OK;
}

HRESULT CoNormMembDef::ExportPoints(IUnknown* editor)
{
    if (!editor) return E_POINTER;
    platform::ComPtr<HostPointsEditor> tool = QueryTool<HostPointsEditor>(editor);
    if (!tool) return E_FAIL;
    return modulecore::WriteCalcPoints(record_.pointFlags, record_.points, tool.Get()) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::ImportPoints(IUnknown* editor)
{
    if (!editor) return E_POINTER;
    platform::ComPtr<HostPointsEditor> tool = QueryTool<HostPointsEditor>(editor);
    if (!tool) return E_FAIL;
    return modulecore::TryReadCalcPoints(tool.Get(), record_.pointFlags, record_.points) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::ExportBuckling(LONG which, IUnknown* data)
{
    if (which == 3 || which == 4) return E_FAIL;
    if (!data) return E_POINTER;
    platform::ComPtr<HostBucklingData> host = QueryTool<HostBucklingData>(data);
    if (!host) return E_FAIL;
    return WriteBuckAxisToHost(which == 1 ? 0 : 1, record_, host.Get()) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::ImportBuckling(LONG which, IUnknown* data)
{
    if (which == 3 || which == 4) return E_FAIL;
    if (!data) return E_POINTER;
    platform::ComPtr<HostBucklingData> host = QueryTool<HostBucklingData>(data);
    if (!host) return E_FAIL;
    BuckAxisBlock& block = which == 1 ? record_.buckAxisY : record_.buckAxisZ;
    return TryReadBuckAxisFromHost(host.Get(), block) ? S_OK : E_FAIL;
}

}  // namespace codefw

// The member definition object: the internal-point lists, their flags, and the exchanges of
// points and buckling data with the host's tools.
#include <cstddef>

#include "common/codefw/buck_axis_host.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/code_module.h"
#include "common/modulecore/flag_bits.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/points_editor_exchange.h"
#include "hostapi/host_buckling_data.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comptr.h"

namespace codefw {
namespace {

using modulecore::IsPointList;
using modulecore::IsPointOption;
using modulecore::PointCount;
using modulecore::PointEnabledBit;
using modulecore::PointList;
using modulecore::PointOptionBit;
using modulecore::PointPair;
using modulecore::SetFlagBits;

// Whether the length choice of list which (1..4) takes its lengths from the list's points.
bool UsesPoints(const RecordParts& parts, LONG which) { return ChoosesPoints(parts, which - 1); }

// The list which (1..4), or null when which is no list or the record keeps no points.
PointList* ListOf(const RecordParts& parts, LONG which)
{
    return IsPointList(which) && parts.pointLists ? &(*parts.pointLists)[which - 1] : nullptr;
}

// A record without buckling-axis blocks whose module accepts the exchange as nothing to do.
bool ExchangesNoBuckling(const RecordParts& parts)
{
    return !parts.buckAxes[0] && !parts.buckAxes[1] && ThisModuleDefinition().answers.bucklingWithoutBlocks;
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
    PointList* list = ListOf(record_->Parts(), which);
    if (!list) return E_FAIL;
    list->clear();
    return S_OK;
}

HRESULT CoNormMembDef::GetPointCount(LONG which, LONG* count)
{
    if (!count) return E_POINTER;
    const RecordParts parts = record_->Parts();
    const PointList* list = ListOf(parts, which);
    if (!list) return E_FAIL;
    *count = UsesPoints(parts, which) ? static_cast<LONG>(PointCount(*list)) : 0;
    return S_OK;
}

HRESULT CoNormMembDef::PutPointsEnabled(LONG which, LONG enabled)
{
    LONG* flags = record_->Parts().pointFlags;
    if (!IsPointList(which) || !flags) return E_FAIL;
    SetFlagBits(*flags, PointEnabledBit(which), enabled);
    return S_OK;
}

HRESULT CoNormMembDef::GetPointsEnabled(LONG which, LONG* enabled)
{
    if (!enabled) return E_POINTER;
    const LONG* flags = record_->Parts().pointFlags;
    if (!IsPointList(which) || !flags) return E_FAIL;
    *enabled = (*flags & PointEnabledBit(which)) ? 1 : 0;
    return S_OK;
}

HRESULT CoNormMembDef::PutPoint(LONG which, LONG index, double position, double value)
{
    PointList* list = ListOf(record_->Parts(), which);
    if (!list) return E_FAIL;
    return modulecore::PutPointEntry(*list, index, {position, value}) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::GetPoint(LONG which, LONG index, double* position, double* value)
{
    if (!position || !value) return E_POINTER;
    const PointList* list = ListOf(record_->Parts(), which);
    if (!list) return E_FAIL;
    const PointPair* entry = modulecore::PointEntry(*list, index);
    if (!entry) return E_FAIL;
    *position = entry->position;
    *value = entry->value;
    return S_OK;
}

HRESULT CoNormMembDef::PutPointFlag(LONG which, LONG option, LONG on)
{
    LONG* flags = record_->Parts().pointFlags;
    if (!IsPointList(which) || !IsPointOption(option) || !flags) return E_FAIL;
    SetFlagBits(*flags, PointOptionBit(which, option), on);
    return S_OK;
}

HRESULT CoNormMembDef::GetPointFlag(LONG which, LONG option, LONG* flag)
{
    if (!flag) return E_POINTER;
    const LONG* flags = record_->Parts().pointFlags;
    if (!IsPointList(which) || !IsPointOption(option) || !flags) return E_FAIL;
    *flag = *flags & PointOptionBit(which, option);
    return S_OK;
}

HRESULT CoNormMembDef::ExportPoints(IUnknown* editor)
{
    if (!editor) return E_POINTER;
    platform::ComPtr<HostPointsEditor> tool = QueryTool<HostPointsEditor>(editor);
    const RecordParts parts = record_->Parts();
    if (!tool || !parts.pointFlags || !parts.pointLists) return E_FAIL;
    return modulecore::WriteCalcPoints(*parts.pointFlags, *parts.pointLists, tool.Get()) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::ImportPoints(IUnknown* editor)
{
    if (!editor) return E_POINTER;
    platform::ComPtr<HostPointsEditor> tool = QueryTool<HostPointsEditor>(editor);
    const RecordParts parts = record_->Parts();
    if (!tool || !parts.pointFlags || !parts.pointLists) return E_FAIL;
    return modulecore::TryReadCalcPoints(tool.Get(), *parts.pointFlags, *parts.pointLists) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::ExportBuckling(LONG which, IUnknown* data)
{
    if (ExchangesNoBuckling(record_->Parts())) return S_OK;
    if (which == 3 || which == 4) return E_FAIL;
    if (!data) return E_POINTER;
    platform::ComPtr<HostBucklingData> host = QueryTool<HostBucklingData>(data);
    const std::size_t axis = which == 1 ? 0 : 1;
    const BuckAxisBlock* block = record_->Parts().buckAxes[axis];
    if (!host || !block) return E_FAIL;
    return WriteBuckAxisToHost(*block, host.Get(), record_->Parts().axisOptions[axis]) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::ImportBuckling(LONG which, IUnknown* data)
{
    if (ExchangesNoBuckling(record_->Parts())) return S_OK;
    if (which == 3 || which == 4) return E_FAIL;
    if (!data) return E_POINTER;
    platform::ComPtr<HostBucklingData> host = QueryTool<HostBucklingData>(data);
    const std::size_t axis = which == 1 ? 0 : 1;
    BuckAxisBlock* block = record_->Parts().buckAxes[axis];
    if (!host || !block) return E_FAIL;
    return TryReadBuckAxisFromHost(host.Get(), *block, record_->Parts().axisOptions[axis]) ? S_OK : E_FAIL;
}

}  // namespace codefw

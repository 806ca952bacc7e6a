// The member-definition object: the point lists, their flags, and their exchange with the
// host's points editor.
#include "common/modulecore/flag_bits.h"
#include "common/modulecore/points_editor_exchange.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comptr.h"

namespace timberfw {
namespace {

using modulecore::IsPointList;
using modulecore::IsPointOption;
using modulecore::PointEnabledBit;
using modulecore::PointList;
using modulecore::PointOptionBit;
using modulecore::PointPair;
using modulecore::SetFlagBits;

// The 16 bits of the flag word as the editor exchange's long, bit 15 included.
LONG FlagWord(SHORT flags) { return static_cast<USHORT>(flags); }

platform::ComPtr<HostPointsEditor> QueryEditor(IUnknown* object)
{
    platform::ComPtr<HostPointsEditor> editor;
    if (FAILED(object->QueryInterface(HostPointsEditor::iid, editor.OutVoid()))) editor.Reset();
    return editor;
}

}  // namespace

HRESULT CoEu5MembDef::ClearPoints(LONG which)
{
    if (!IsPointList(which)) return E_FAIL;
    definition_.CodeData.PointLists[which - 1].clear();
    return S_OK;
}

// The last entry of a list closes it and is no point.
HRESULT CoEu5MembDef::GetPointCount(LONG which, LONG* count)
{
    if (!count) return E_POINTER;
    *count = 0;
    if (!IsPointList(which)) return E_FAIL;
    *count = static_cast<LONG>(modulecore::PointCount(definition_.CodeData.PointLists[which - 1]));
    return S_OK;
}

HRESULT CoEu5MembDef::PutPointsEnabled(LONG which, LONG enabled)
{
    if (!IsPointList(which)) return E_FAIL;
    SetFlagBits(definition_.CodeData.PointFlags, PointEnabledBit(which), enabled != 0);
    return S_OK;
}

HRESULT CoEu5MembDef::GetPointsEnabled(LONG which, LONG* enabled)
{
    if (!enabled) return E_POINTER;
    *enabled = 0;
    if (!IsPointList(which)) return E_FAIL;
    *enabled = (FlagWord(definition_.CodeData.PointFlags) & PointEnabledBit(which)) ? 1 : 0;
    return S_OK;
}

// Entry index (from 1) is replaced; the one after the last is appended.
HRESULT CoEu5MembDef::PutPoint(LONG which, LONG index, double position, double value)
{
    if (!IsPointList(which)) return E_FAIL;
    PointList& list = definition_.CodeData.PointLists[which - 1];
    return modulecore::PutPointEntry(list, index, {position, value}) ? S_OK : E_FAIL;
}

HRESULT CoEu5MembDef::GetPoint(LONG which, LONG index, double* position, double* value)
{
    if (!position || !value) return E_POINTER;
    if (!IsPointList(which)) return E_FAIL;
    const PointPair* entry = modulecore::PointEntry(definition_.CodeData.PointLists[which - 1], index);
    if (!entry) return E_FAIL;
    *position = entry->position;
    *value = entry->value;
    return S_OK;
}

HRESULT CoEu5MembDef::PutPointFlag(LONG which, LONG option, LONG on)
{
    if (!IsPointList(which) || !IsPointOption(option)) return E_FAIL;
    SetFlagBits(definition_.CodeData.PointFlags, PointOptionBit(which, option), on != 0);
    return S_OK;
}

// The masked bit itself (0x200 for option 2 of list 2), not 1.
HRESULT CoEu5MembDef::GetPointFlag(LONG which, LONG option, LONG* flag)
{
    if (!flag) return E_POINTER;
    if (!IsPointList(which) || !IsPointOption(option)) return E_FAIL;
    *flag = FlagWord(definition_.CodeData.PointFlags) & PointOptionBit(which, option);
    return S_OK;
}

HRESULT CoEu5MembDef::ExportPoints(IUnknown* object)
{
    if (!object) return E_POINTER;
    platform::ComPtr<HostPointsEditor> editor = QueryEditor(object);
    if (!editor) return E_FAIL;
    const MEMB_CodeData& code = definition_.CodeData;
    return modulecore::WriteCalcPoints(FlagWord(code.PointFlags), code.PointLists, editor.Get()) ? S_OK : E_FAIL;
}

// The flag word starts from 0 and takes the option flags the editor holds, then the enabled
// flag of each list it gives; the options read from the editor are kept.
HRESULT CoEu5MembDef::ImportPoints(IUnknown* object)
{
    if (!object) return E_POINTER;
    platform::ComPtr<HostPointsEditor> editor = QueryEditor(object);
    if (!editor) return E_FAIL;
    MEMB_CodeData& code = definition_.CodeData;
    LONG flags = FlagWord(code.PointFlags);
    if (!modulecore::TryReadCalcPoints(editor.Get(), flags, code.PointLists)) return E_FAIL;
    code.PointFlags = static_cast<SHORT>(flags);
    return S_OK;
}

}  // namespace timberfw

#include "host/objects/calc_config.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "host/objects/one_based.h"
#include "host/objects/serve_value.h"
#include "host/objects/stream_channel.h"
#include "hostapi/host_data_stream.h"

namespace host {

LONG* CalcConfig::FindLong(LONG index) { return OneBased(state_.longs, index); }

double* CalcConfig::FindDouble(LONG index) { return OneBased(state_.doubles, index); }

const CalcConfig::Group* CalcConfig::FindGroup(LONG id) const
{
    const auto found = std::find_if(state_.groups.begin(), state_.groups.end(),
                                    [id](const Group& group) { return group.id == id; });
    return found != state_.groups.end() ? &*found : nullptr;
}

HRESULT CalcConfig::PutLong(LONG index, LONG value)
{
    return StoreField(log_, SlotPutLong, FindLong(index), value, index, value);
}

HRESULT CalcConfig::GetLong(LONG index, LONG* value)
{
    return ServeField(log_, SlotGetLong, value, FindLong(index), index);
}

HRESULT CalcConfig::PutPointCount(SHORT count)
{
    return log_.Serve(SlotPutPointCount, [&] {
        state_.pointCount = count;
        return S_OK;
    }, count);
}

HRESULT CalcConfig::GetPointCount(SHORT* count)
{
    return ServeValue(log_, SlotGetPointCount, count, state_.pointCount);
}

HRESULT CalcConfig::PutDouble(LONG index, double value)
{
    return StoreField(log_, SlotPutDouble, FindDouble(index), value, index, value);
}

HRESULT CalcConfig::GetDouble(LONG index, double* value)
{
    return ServeField(log_, SlotGetDouble, value, FindDouble(index), index);
}

HRESULT CalcConfig::ClearPoints()
{
    return log_.Serve(SlotClearPoints, [&] {
        state_.points.clear();
        return S_OK;
    });
}

HRESULT CalcConfig::GetPointListCount(LONG* count)
{
    return ServeValue(log_, SlotGetPointListCount, count, static_cast<LONG>(state_.points.size()));
}

HRESULT CalcConfig::AppendPoint(double position)
{
    return log_.Serve(SlotAppendPoint, [&] {
        state_.points.push_back(position);
        return S_OK;
    }, position);
}

HRESULT CalcConfig::GetPoint(LONG index, double* position)
{
    return ServeField(log_, SlotGetPoint, position, OneBased(state_.points, index), index);
}

HRESULT CalcConfig::PutSelection(LONG group, LONG position)
{
    return log_.Serve(SlotPutSelection, [&] {
        state_.selectedGroup = group;
        state_.selectedPosition = position;
        return S_OK;
    }, group, position);
}

HRESULT CalcConfig::GetSelection(LONG* group, LONG* position)
{
    return log_.Serve(SlotGetSelection, [&] {
        if (!group || !position) return E_POINTER;
        *group = state_.selectedGroup;
        *position = state_.selectedPosition;
        return S_OK;
    });
}

// The host keeps the data only when both channels were read whole.
HRESULT CalcConfig::PutModuleData(HostDataStream* stream)
{
    return log_.Serve(SlotPutModuleData, [&] {
        if (!stream) return E_POINTER;
        OwnData read;
        HRESULT hr = ReadLongs(stream, read.longs);
        if (SUCCEEDED(hr)) hr = ReadDoubles(stream, read.doubles);
        if (FAILED(hr)) return hr;
        state_.own = std::move(read);
        return S_OK;
    });
}

HRESULT CalcConfig::GetModuleData(HostDataStream* stream)
{
    return log_.Serve(SlotGetModuleData, [&] {
        if (!stream) return E_POINTER;
        HRESULT hr = stream->Reset();
        for (std::size_t i = 0; SUCCEEDED(hr) && i < state_.own.longs.size(); ++i)
            hr = stream->WriteLong(state_.own.longs[i]);
        for (std::size_t i = 0; SUCCEEDED(hr) && i < state_.own.doubles.size(); ++i)
            hr = stream->WriteDouble(state_.own.doubles[i]);
        return hr;
    });
}

HRESULT CalcConfig::Reserved21()
{
    return log_.Serve(SlotReserved21, [] { return E_NOTIMPL; });
}

HRESULT CalcConfig::GetGroupCount(LONG* count)
{
    return ServeValue(log_, SlotGetGroupCount, count, static_cast<LONG>(state_.groups.size()));
}

HRESULT CalcConfig::GetGroupId(LONG index, LONG* group)
{
    return ServeFound(log_, SlotGetGroupId, group, OneBased(state_.groups, index),
                      [](const Group& found) { return found.id; }, index);
}

HRESULT CalcConfig::GetEntryCount(LONG group, LONG* count)
{
    return ServeFound(log_, SlotGetEntryCount, count, FindGroup(group),
                      [](const Group& found) { return static_cast<LONG>(found.entries.size()); }, group);
}

HRESULT CalcConfig::GetEntryText(LONG group, LONG entry, BSTR* text)
{
    const Group* found = FindGroup(group);
    const std::string* entryText = found ? OneBased(found->entries, entry) : nullptr;
    return ServeFoundText(log_, SlotGetEntryText, text, entryText, [](const std::string& t) { return t; }, group,
                          entry);
}

}  // namespace host

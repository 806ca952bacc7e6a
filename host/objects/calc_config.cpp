#include "host/objects/calc_config.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "hostapi/host_data_stream.h"
#include "platform/com/bstr.h"

namespace host {
namespace {

// The 1-based element of a list, or null.
template <class List>
auto* Element(List& list, LONG index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= list.size() ? &list[static_cast<std::size_t>(index - 1)]
                                                                         : nullptr;
}

// Every value of one channel of the stream, from its start; the first failure ends the read.
template <class T, class Read>
HRESULT ReadChannel(HostDataStream* stream, LONG channel, std::vector<T>& values, const Read& read)
{
    LONG count = 0;
    HRESULT hr = stream->GetCount(channel, &count);
    if (SUCCEEDED(hr)) hr = stream->Seek(channel, 0);
    for (LONG i = 0; SUCCEEDED(hr) && i < count; ++i) {
        T value{};
        hr = read(&value);
        if (SUCCEEDED(hr)) values.push_back(value);
    }
    return hr;
}

}  // namespace

LONG* CalcConfig::FindLong(LONG index) { return Element(state_.longs, index); }

double* CalcConfig::FindDouble(LONG index) { return Element(state_.doubles, index); }

const CalcConfig::Group* CalcConfig::FindGroup(LONG id) const
{
    const auto found = std::find_if(state_.groups.begin(), state_.groups.end(),
                                    [id](const Group& group) { return group.id == id; });
    return found != state_.groups.end() ? &*found : nullptr;
}

HRESULT CalcConfig::PutLong(LONG index, LONG value)
{
    return log_.Serve(SlotPutLong, [&] {
        LONG* field = FindLong(index);
        if (!field) return E_INVALIDARG;
        *field = value;
        return S_OK;
    }, index, value);
}

HRESULT CalcConfig::GetLong(LONG index, LONG* value)
{
    return log_.Serve(SlotGetLong, [&] {
        if (!value) return E_POINTER;
        const LONG* field = FindLong(index);
        if (!field) return E_INVALIDARG;
        *value = *field;
        return S_OK;
    }, index);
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
    return log_.Serve(SlotGetPointCount, [&] {
        if (!count) return E_POINTER;
        *count = state_.pointCount;
        return S_OK;
    });
}

HRESULT CalcConfig::PutDouble(LONG index, double value)
{
    return log_.Serve(SlotPutDouble, [&] {
        double* field = FindDouble(index);
        if (!field) return E_INVALIDARG;
        *field = value;
        return S_OK;
    }, index, value);
}

HRESULT CalcConfig::GetDouble(LONG index, double* value)
{
    return log_.Serve(SlotGetDouble, [&] {
        if (!value) return E_POINTER;
        const double* field = FindDouble(index);
        if (!field) return E_INVALIDARG;
        *value = *field;
        return S_OK;
    }, index);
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
    return log_.Serve(SlotGetPointListCount, [&] {
        if (!count) return E_POINTER;
        *count = static_cast<LONG>(state_.points.size());
        return S_OK;
    });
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
    return log_.Serve(SlotGetPoint, [&] {
        if (!position) return E_POINTER;
        const double* point = Element(state_.points, index);
        if (!point) return E_INVALIDARG;
        *position = *point;
        return S_OK;
    }, index);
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
        HRESULT hr = ReadChannel(stream, STREAM_CHANNEL_LONGS, read.longs,
                                 [stream](LONG* value) { return stream->ReadLong(value); });
        if (SUCCEEDED(hr))
            hr = ReadChannel(stream, STREAM_CHANNEL_DOUBLES, read.doubles,
                             [stream](double* value) { return stream->ReadDouble(value); });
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
    return log_.Serve(SlotGetGroupCount, [&] {
        if (!count) return E_POINTER;
        *count = static_cast<LONG>(state_.groups.size());
        return S_OK;
    });
}

HRESULT CalcConfig::GetGroupId(LONG index, LONG* group)
{
    return log_.Serve(SlotGetGroupId, [&] {
        if (!group) return E_POINTER;
        const Group* found = Element(state_.groups, index);
        if (!found) return E_INVALIDARG;
        *group = found->id;
        return S_OK;
    }, index);
}

HRESULT CalcConfig::GetEntryCount(LONG group, LONG* count)
{
    return log_.Serve(SlotGetEntryCount, [&] {
        if (!count) return E_POINTER;
        const Group* found = FindGroup(group);
        if (!found) return E_INVALIDARG;
        *count = static_cast<LONG>(found->entries.size());
        return S_OK;
    }, group);
}

HRESULT CalcConfig::GetEntryText(LONG group, LONG entry, BSTR* text)
{
    return log_.Serve(SlotGetEntryText, [&] {
        if (!text) return E_POINTER;
        const Group* found = FindGroup(group);
        const std::string* entryText = found ? Element(found->entries, entry) : nullptr;
        if (!entryText) return E_INVALIDARG;
        *text = platform::AllocBstr(*entryText);
        return S_OK;
    }, group, entry);
}

}  // namespace host

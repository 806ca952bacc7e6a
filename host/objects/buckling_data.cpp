#include "host/objects/buckling_data.h"

#include <utility>

#include "host/objects/one_based.h"
#include "host/objects/serve_value.h"
#include "host/objects/stream_channel.h"
#include "hostapi/host_data_stream.h"

namespace host {

namespace {
constexpr LONG kListCountOffset = 6;
}  // namespace

BucklingData::Item* BucklingData::Find(LONG code)
{
    return OneBased(items_, code);
}

template <class T, class Get>
HRESULT BucklingData::GetOfItem(int slot, LONG code, T* out, const Get& get)
{
    return ServeFound(log_, slot, out, Find(code), get, code);
}

template <class T, class Put>
HRESULT BucklingData::PutOfItem(int slot, LONG code, T value, const Put& put)
{
    return log_.Serve(slot, [&] {
        Item* item = Find(code);
        if (!item) return E_INVALIDARG;
        put(*item, value);
        return S_OK;
    }, code, value);
}

template <class T>
HRESULT BucklingData::GetSetting(int slot, const T& field, T* out)
{
    return ServeValue(log_, slot, out, field);
}

template <class T>
HRESULT BucklingData::PutSetting(int slot, T& field, T value)
{
    return StoreField(log_, slot, &field, value, value);
}

HRESULT BucklingData::GetFactorAndOption(int slot, double factor, double* factorOut, LONG* optionOut)
{
    return log_.Serve(slot, [&] {
        if (!factorOut || !optionOut) return E_POINTER;
        *factorOut = factor;
        *optionOut = settings_.option;
        return S_OK;
    });
}

HRESULT BucklingData::PutFactorAndOption(int slot, double& factor, double value, LONG option)
{
    return log_.Serve(slot, [&] {
        factor = value;
        settings_.option = option;
        return S_OK;
    }, value, option);
}

HRESULT BucklingData::Clear()
{
    return log_.Serve(SlotClear, [&] {
        items_ = {};
        settings_ = {};
        return S_OK;
    });
}

HRESULT BucklingData::GetListValue(LONG code, LONG* value)
{
    return log_.Serve(SlotGetListValue, [&] {
        if (!value) return E_POINTER;
        if (Item* counted = Find(code - kListCountOffset)) {
            counted->nextElement = 0;
            *value = static_cast<LONG>(counted->list.size());
            return S_OK;
        }
        Item* item = Find(code);
        if (!item) return E_INVALIDARG;
        if (item->nextElement >= item->list.size()) return E_FAIL;
        *value = item->list[item->nextElement++];
        return S_OK;
    }, code);
}

HRESULT BucklingData::PutListValue(LONG code, LONG value)
{
    return PutOfItem(SlotPutListValue, code, value, [](Item& item, LONG v) { item.list.push_back(v); });
}

HRESULT BucklingData::PutList(LONG code, HostDataStream* values)
{
    return log_.Serve(SlotPutList, [&] {
        Item* item = Find(code);
        if (!item) return E_INVALIDARG;
        if (!values) return E_POINTER;
        std::vector<LONG> list;
        if (const HRESULT hr = ReadLongs(values, list); FAILED(hr)) return hr;
        item->list = std::move(list);
        item->nextElement = 0;
        return S_OK;
    }, code);
}

HRESULT BucklingData::GetItemValue2(LONG code, double* value)
{
    return GetOfItem(SlotGetItemValue2, code, value, [](const Item& item) { return item.value2; });
}

HRESULT BucklingData::PutItemValue2(LONG code, double value)
{
    return PutOfItem(SlotPutItemValue2, code, value, [](Item& item, double v) { item.value2 = v; });
}

HRESULT BucklingData::GetItemValue1(LONG code, double* value)
{
    return GetOfItem(SlotGetItemValue1, code, value, [](const Item& item) { return item.value1; });
}

HRESULT BucklingData::PutItemValue1(LONG code, double value)
{
    return PutOfItem(SlotPutItemValue1, code, value, [](Item& item, double v) { item.value1 = v; });
}

HRESULT BucklingData::GetItemKindA(LONG code, LONG* kind)
{
    return GetOfItem(SlotGetItemKindA, code, kind, [](const Item& item) { return item.kindA; });
}

HRESULT BucklingData::PutItemKindA(LONG code, LONG kind)
{
    return PutOfItem(SlotPutItemKindA, code, kind, [](Item& item, LONG v) { item.kindA = v; });
}

HRESULT BucklingData::GetItemKindB(LONG code, LONG* kind)
{
    return GetOfItem(SlotGetItemKindB, code, kind, [](const Item& item) { return item.kindB; });
}

HRESULT BucklingData::PutItemKindB(LONG code, LONG kind)
{
    return PutOfItem(SlotPutItemKindB, code, kind, [](Item& item, LONG v) { item.kindB = v; });
}

HRESULT BucklingData::GetMode1(LONG* mode) { return GetSetting(SlotGetMode1, settings_.mode1, mode); }
HRESULT BucklingData::PutMode1(LONG mode) { return PutSetting(SlotPutMode1, settings_.mode1, mode); }
HRESULT BucklingData::GetMode2(LONG* mode) { return GetSetting(SlotGetMode2, settings_.mode2, mode); }
HRESULT BucklingData::PutMode2(LONG mode) { return PutSetting(SlotPutMode2, settings_.mode2, mode); }
HRESULT BucklingData::GetFactor1(double* factor) { return GetSetting(SlotGetFactor1, settings_.factor1, factor); }
HRESULT BucklingData::PutFactor1(double factor) { return PutSetting(SlotPutFactor1, settings_.factor1, factor); }
HRESULT BucklingData::GetFactor2(double* factor) { return GetSetting(SlotGetFactor2, settings_.factor2, factor); }
HRESULT BucklingData::PutFactor2(double factor) { return PutSetting(SlotPutFactor2, settings_.factor2, factor); }

HRESULT BucklingData::GetFactor3(double* factor, LONG* option)
{
    return GetFactorAndOption(SlotGetFactor3, settings_.factor3, factor, option);
}

HRESULT BucklingData::PutFactor3(double factor, LONG option)
{
    return PutFactorAndOption(SlotPutFactor3, settings_.factor3, factor, option);
}

HRESULT BucklingData::GetFactor4(double* factor, LONG* option)
{
    return GetFactorAndOption(SlotGetFactor4, settings_.factor4, factor, option);
}

HRESULT BucklingData::PutFactor4(double factor, LONG option)
{
    return PutFactorAndOption(SlotPutFactor4, settings_.factor4, factor, option);
}

HRESULT BucklingData::GetAxisOption1(LONG* option)
{
    return GetSetting(SlotGetAxisOption1, settings_.axisOptions[0], option);
}
HRESULT BucklingData::PutAxisOption1(LONG option)
{
    return PutSetting(SlotPutAxisOption1, settings_.axisOptions[0], option);
}
HRESULT BucklingData::GetAxisOption2(LONG* option)
{
    return GetSetting(SlotGetAxisOption2, settings_.axisOptions[1], option);
}
HRESULT BucklingData::PutAxisOption2(LONG option)
{
    return PutSetting(SlotPutAxisOption2, settings_.axisOptions[1], option);
}
HRESULT BucklingData::GetAxisOption3(LONG* option)
{
    return GetSetting(SlotGetAxisOption3, settings_.axisOptions[2], option);
}
HRESULT BucklingData::PutAxisOption3(LONG option)
{
    return PutSetting(SlotPutAxisOption3, settings_.axisOptions[2], option);
}

HRESULT BucklingData::RunTool(IQDsnAdjoinService* service)
{
    return log_.Serve(SlotRunTool, [&] {
        if (!tool_) return E_NOTIMPL;
        if (!service) return E_POINTER;
        // A copy runs, so that a script that sets another tool does not destroy itself.
        const Tool tool = tool_;
        return tool(service, *this);
    });
}

}  // namespace host

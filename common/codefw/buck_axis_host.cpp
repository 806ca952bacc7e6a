#include "common/codefw/buck_axis_host.h"

#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/kept_read.h"
#include "platform/com/comptr.h"

namespace codefw {

namespace {

using StreamPtr = platform::ComPtr<HostDataStream>;

bool PutSettings(HostBucklingData* host, const BuckSettings& s)
{
    return SUCCEEDED(host->PutMode1(s.mode1)) && SUCCEEDED(host->PutMode2(s.mode2)) &&
           SUCCEEDED(host->PutFactor1(s.factor1)) && SUCCEEDED(host->PutFactor2(s.factor2)) &&
           SUCCEEDED(host->PutFactor3(s.factor3, s.option)) && SUCCEEDED(host->PutFactor4(s.factor4, s.option));
}

// A list of several numbers goes through one auxiliary stream, made on first need.
bool PutLongList(HostBucklingData* host, LONG code, const std::vector<LONG>& list, StreamPtr& stream)
{
    if (!stream) stream = modulecore::CreateDataStream();
    // Emptied, not only rewound: writes append, and the stream carries one item's list at a time.
    if (!stream || FAILED(stream->Reset())) return false;
    for (LONG number : list)
        if (FAILED(stream->WriteLong(number))) return false;
    return SUCCEEDED(host->PutList(code, stream.Get()));
}

bool PutItem(HostBucklingData* host, const BuckAxisBlock& block, int i, StreamPtr& stream)
{
    const LONG code = BuckItemCode(i);
    if (FAILED(host->PutItemKindA(code, block.itemKindA[i])) || FAILED(host->PutItemKindB(code, block.itemKindB[i])))
        return false;
    const std::vector<LONG>& list = block.itemList[i];
    if (list.size() == 1 && FAILED(host->PutListValue(code, list.front()))) return false;
    if (list.size() > 1 && !PutLongList(host, code, list, stream)) return false;
    if (block.itemHasValues[i] == 0) return true;
    return SUCCEEDED(host->PutItemValue2(code, block.itemValue2[i])) &&
           SUCCEEDED(host->PutItemValue1(code, block.itemValue1[i]));
}

// A value is taken only from a call that succeeded.
template <class T, class Get>
bool GetOne(T& field, const Get& get)
{
    T value = field;
    if (FAILED(get(&value))) return false;
    field = value;
    return true;
}

bool GetFactorAndOption(HostBucklingData* host, HRESULT (HostBucklingData::*get)(double*, LONG*), double& factor,
                        LONG& option)
{
    double f = factor;
    LONG o = option;
    if (FAILED((host->*get)(&f, &o))) return false;
    factor = f;
    option = o;
    return true;
}

bool GetList(HostBucklingData* host, int i, std::vector<LONG>& list)
{
    list.clear();
    LONG count = 0;
    if (FAILED(host->GetListValue(BuckListCode(i), &count))) return false;
    for (LONG k = 0; k < count; ++k) {
        LONG number = 0;
        if (FAILED(host->GetListValue(BuckItemCode(i), &number))) return false;
        list.push_back(number);
    }
    return true;
}

// Kinds outside their ranges leave the block's own.
bool GetKind(HostBucklingData* host, HRESULT (HostBucklingData::*get)(LONG, LONG*), LONG code, LONG last,
             SHORT& kind)
{
    LONG read = 0;
    if (FAILED((host->*get)(code, &read))) return false;
    if (read >= 1 && read <= last) kind = static_cast<SHORT>(read);
    return true;
}

bool GetItem(HostBucklingData* host, BuckAxisBlock& block, int i)
{
    const LONG code = BuckItemCode(i);
    if (!GetList(host, i, block.itemList[i]) ||
        !GetOne(block.itemValue2[i], [&](double* v) { return host->GetItemValue2(code, v); }) ||
        !GetOne(block.itemValue1[i], [&](double* v) { return host->GetItemValue1(code, v); }))
        return false;
    block.itemHasValues[i] = block.itemList[i].empty() && (block.itemValue2[i] > 0.0 || block.itemValue1[i] > 0.0);
    return GetKind(host, &HostBucklingData::GetItemKindA, code, 2, block.itemKindA[i]) &&
           GetKind(host, &HostBucklingData::GetItemKindB, code, 3, block.itemKindB[i]);
}

bool GetSettings(HostBucklingData* host, BuckSettings& s)
{
    return GetOne(s.mode1, [host](LONG* v) { return host->GetMode1(v); }) &&
           GetOne(s.mode2, [host](LONG* v) { return host->GetMode2(v); }) &&
           GetOne(s.factor1, [host](double* v) { return host->GetFactor1(v); }) &&
           GetOne(s.factor2, [host](double* v) { return host->GetFactor2(v); }) &&
           GetFactorAndOption(host, &HostBucklingData::GetFactor3, s.factor3, s.option) &&
           GetFactorAndOption(host, &HostBucklingData::GetFactor4, s.factor4, s.option);
}

// The host's slots of the three axis options, in the order they travel.
using AxisOptionPut = HRESULT (HostBucklingData::*)(LONG);
using AxisOptionGet = HRESULT (HostBucklingData::*)(LONG*);
constexpr AxisOptionPut kAxisOptionPuts[kAxisOptionCount] = {
    &HostBucklingData::PutAxisOption1, &HostBucklingData::PutAxisOption2, &HostBucklingData::PutAxisOption3};
constexpr AxisOptionGet kAxisOptionGets[kAxisOptionCount] = {
    &HostBucklingData::GetAxisOption1, &HostBucklingData::GetAxisOption2, &HostBucklingData::GetAxisOption3};

bool PutAxisOptions(HostBucklingData* host, const AxisOptions* options)
{
    if (!options) return true;
    for (int i = 0; i < kAxisOptionCount; ++i)
        if (FAILED((host->*kAxisOptionPuts[i])((*options)[i]))) return false;
    return true;
}

bool GetAxisOptions(HostBucklingData* host, AxisOptions* options)
{
    if (!options) return true;
    for (int i = 0; i < kAxisOptionCount; ++i)
        if (!GetOne((*options)[i], [&](LONG* v) { return (host->*kAxisOptionGets[i])(v); })) return false;
    return true;
}

}  // namespace

int WriteBuckAxisToHost(const BuckAxisBlock& block, HostBucklingData* host, const AxisOptions* options)
{
    if (!host) return 0;
    if (FAILED(host->Clear()) || !PutSettings(host, block.settings) || !PutAxisOptions(host, options)) return 0;
    StreamPtr stream;
    for (int i = 0; i < kBuckItemCount; ++i)
        if (!PutItem(host, block, i, stream)) return 0;
    return 1;
}

int ReadBuckAxisFromHost(HostBucklingData* host, BuckAxisBlock& block, AxisOptions* options)
{
    if (!host) return 0;
    for (int i = 0; i < kBuckItemCount; ++i)
        if (!GetItem(host, block, i)) return 0;
    return GetSettings(host, block.settings) && GetAxisOptions(host, options) ? 1 : 0;
}

int TryReadBuckAxisFromHost(HostBucklingData* host, BuckAxisBlock& block, AxisOptions* options)
{
    AxisOptions keptOptions = options ? *options : kClearedAxisOptions;
    const int result = modulecore::ReadKept(block, [&](BuckAxisBlock& copy) {
        return ReadBuckAxisFromHost(host, copy, options ? &keptOptions : nullptr);
    });
    if (result == 1 && options) *options = keptOptions;
    return result;
}

}  // namespace codefw

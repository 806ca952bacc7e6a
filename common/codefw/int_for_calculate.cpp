/*
 * Answers a calculation's questions to the host: case values come from the bound parameters
 * object, configuration items through a stream that the host fills. A failed case query sets the
 * access error and gives 0, so callers look at the error to tell it from a real 0. A configuration
 * item is read afresh at each call, and the item count decides between the host's value and the
 * start value.
 */
#include "common/codefw/int_for_calculate.h"

#include "common/modulecore/data_stream_io.h"

namespace codefw {

namespace {
constexpr LONG kCaseKindSimple = 1;
constexpr int kErrIdCaseKind = 6;
constexpr int kErrIdConfigLong = 4;     // + the index
constexpr int kErrIdConfigDouble = 40;  // + the index
}  // namespace

INT_ForCalculate::INT_ForCalculate(const HostValueTables& tables, CreateDefinitionRecordFn createRecord,
                                   const CalcConfigTable& config)
    : INT_Data(tables, createRecord), config_(&config), stream_(modulecore::CreateDataStream())
{
}

// Without a parameters object 0.0 comes back with no error set; a failed call also gives 0.0 but
// leaves errorId to tell which query failed.
double INT_ForCalculate::GetCaseReal(LONG number, int errorId)
{
    if (!params_) return 0.0;
    double value = 0.0;
    if (FAILED(params_->GetCaseReal(number, &value))) {
        SetError(kErrCase, errorId);
        return 0.0;
    }
    return value;
}

int INT_ForCalculate::GetCaseInt(LONG number, int errorId)
{
    if (!params_) return 0;
    LONG value = 0;
    if (FAILED(params_->GetCaseInt(number, &value))) {
        SetError(kErrCase, errorId);
        return 0;
    }
    return value;
}

double INT_ForCalculate::GetCaseReal1() { return GetCaseReal(1, 0); }
double INT_ForCalculate::GetCaseReal2() { return GetCaseReal(2, 1); }
int INT_ForCalculate::GetCaseInt1() { return GetCaseInt(1, 3); }
int INT_ForCalculate::GetCaseInt2() { return GetCaseInt(2, 2); }

// Another kind, no parameters object and a failed call all give 0; only the failed call sets the
// error.
int INT_ForCalculate::IsCaseKind1()
{
    if (!params_) return 0;
    LONG kind = 0;
    if (FAILED(params_->GetCaseKind(&kind))) {
        SetError(kErrCase, kErrIdCaseKind);
        return 0;
    }
    return kind == kCaseKindSimple ? 1 : 0;
}

namespace {

// Whether the host's own data held the item, and its value when it did.
enum class OwnConfigItem { kHeld, kNotHeld, kFailed };

// The type of value picks the stream call, which lets ReadOwnItem serve both channels.
HRESULT ReadOwnConfigValue(HostDataStream& stream, LONG& value) { return stream.ReadLong(&value); }
HRESULT ReadOwnConfigValue(HostDataStream& stream, double& value) { return stream.ReadDouble(&value); }

// Lets the host write its own data into the stream, then reads item index of the channel.
template <class T>
OwnConfigItem ReadOwnItem(HostCalcParams& params, HostDataStream* stream, LONG channel, int index, T& value)
{
    if (!stream) return OwnConfigItem::kFailed;
    LONG count = 0;
    // The host writes first, so that the count describes the data of this call.
    if (FAILED(params.GetModuleData(stream)) || FAILED(stream->GetCount(channel, &count))) return OwnConfigItem::kFailed;
    // With a count of 2, index 1 is read and index 2 is not held; stopping before Seek keeps a
    // short channel from counting as a failure.
    if (count < index + 1) return OwnConfigItem::kNotHeld;
    HRESULT hr = stream->Seek(channel, index);
    if (SUCCEEDED(hr)) hr = ReadOwnConfigValue(*stream, value);
    return SUCCEEDED(hr) ? OwnConfigItem::kHeld : OwnConfigItem::kFailed;
}

}  // namespace

// The item the host holds, else the start value; a failed call is an error and 0.
template <class T, class Start>
T INT_ForCalculate::ConfigItem(LONG channel, int index, Start start, int errorId)
{
    if (!config_->kept) return T{};
    // A negative index goes to the start function as well and so never reaches the stream.
    if (!params_ || index < 0) return start(*config_, index);
    T value{};
    switch (ReadOwnItem(*params_.Get(), stream_.Get(), channel, index, value)) {
    case OwnConfigItem::kHeld: return value;
    case OwnConfigItem::kNotHeld: return start(*config_, index);
    case OwnConfigItem::kFailed: break;
    }
    SetError(kErrCase, errorId);
    return T{};
}

int INT_ForCalculate::GetConfigInt(int index)
{
    // The index is part of the error id: a failed long 1 reports 5, a failed double 1 reports 41.
    return ConfigItem<LONG>(STREAM_CHANNEL_LONGS, index, &OwnLongStart, kErrIdConfigLong + index);
}

double INT_ForCalculate::GetConfigReal(int index)
{
    return ConfigItem<double>(STREAM_CHANNEL_DOUBLES, index, &OwnDoubleStart, kErrIdConfigDouble + index);
}

}  // namespace codefw

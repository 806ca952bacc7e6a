#include "common/codefw/int_for_calculate.h"

#include "common/modulecore/data_stream_io.h"

namespace codefw {

namespace {
constexpr LONG kCaseKindSimple = 1;
constexpr int kErrIdCaseKind = 6;
}  // namespace

INT_ForCalculate::INT_ForCalculate(const HostValueTables& tables, CreateDefinitionRecordFn createRecord)
    : INT_Data(tables, createRecord), stream_(modulecore::CreateDataStream())
{
}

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

HRESULT INT_ForCalculate::ReadConfigLong(int index, LONG& count, LONG& value)
{
    if (!stream_) return E_FAIL;
    HRESULT hr = params_->GetModuleData(stream_.Get());
    LONG written = 0;
    if (SUCCEEDED(hr)) hr = stream_->GetCount(STREAM_CHANNEL_LONGS, &written);
    if (FAILED(hr)) return hr;
    count = written;
    if (count < index + 1) return E_FAIL;
    hr = stream_->Seek(STREAM_CHANNEL_LONGS, index);
    if (SUCCEEDED(hr)) hr = stream_->ReadLong(&value);
    return hr;
}

int INT_ForCalculate::GetConfigInt(int index, int errId)
{
    if (!params_ || index < 0) return 0;
    LONG count = index + 1;
    LONG value = 0;
    if (SUCCEEDED(ReadConfigLong(index, count, value))) return value;
    // A host that holds fewer items has the defaults of a new configuration: 0.
    if (count < index + 1) return 0;
    SetError(kErrCase, errId);
    return 0;
}

}  // namespace codefw

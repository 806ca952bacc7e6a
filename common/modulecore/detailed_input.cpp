#include "common/modulecore/detailed_input.h"

#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/modulecore/report_key_slots.h"
#include "platform/com/bstr.h"

namespace modulecore {

bool DetailValuesFit(LONG kind, LONG low, LONG high, std::span<const double> values)
{
    // No length, load or moment of a member reaches the physical range: a value beyond it was made
    // up, and would pass a check as 0 (a depth of 1e39 squared) or overflow it.
    if (!std::all_of(values.begin(), values.end(), [](double v) { return IsPhysicalMagnitude(v); })) return false;
    switch (kind) {
    case kDetailedSwitch: return values.empty();
    case kDetailedNumber: return values.size() == 1;
    case kDetailedCode:
        return values.size() == 1 && values[0] == std::trunc(values[0]) && values[0] >= low && values[0] <= high;
    case kDetailedList: return true;
    default: return false;
    }
}

std::optional<std::vector<double>> ReadDetailValues(HostDataStream* stream)
{
    if (!stream) return std::vector<double>{};
    LONG count = 0;
    if (FAILED(stream->GetCount(STREAM_CHANNEL_DOUBLES, &count)) || count > kMostDetailValues ||
        FAILED(stream->Seek(STREAM_CHANNEL_DOUBLES, 0)))
        return std::nullopt;
    std::vector<double> values;
    for (LONG i = 0; i < count; ++i) {
        double value = 0.0;
        if (FAILED(stream->ReadDouble(&value))) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

bool WriteDetailField(HostDataStream* stream, const char* name, LONG kind, LONG low, LONG high, const char* readWith,
                      LONG readWhen)
{
    const platform::BStr text(name);
    const platform::BStr with(readWith);
    return text.Get() && with.Get() && SUCCEEDED(stream->WriteString(text.Get())) && SUCCEEDED(stream->WriteLong(kind)) &&
           SUCCEEDED(stream->WriteLong(low)) && SUCCEEDED(stream->WriteLong(high)) &&
           SUCCEEDED(stream->WriteString(with.Get())) && SUCCEEDED(stream->WriteLong(readWhen));
}

HRESULT GiveDetailRefusal(LONG code, const std::string& fields, const std::string& text, LONG* refusal, BSTR* fieldsOut,
                          BSTR* textOut)
{
    if (!refusal) return E_POINTER;
    *refusal = code;
    if (fieldsOut) {
        *fieldsOut = nullptr;
        if (const HRESULT given = GiveText(fieldsOut, fields); FAILED(given)) return given;
    }
    if (textOut) {
        *textOut = nullptr;
        if (const HRESULT given = GiveText(textOut, text); FAILED(given)) return given;
    }
    return S_OK;
}

HRESULT GiveDetailRatio(std::optional<double> ratio, double* out)
{
    if (!out) return E_POINTER;
    const bool made = ratio && std::isfinite(*ratio);
    *out = made ? *ratio : 0.0;
    return made ? S_OK : S_FALSE;
}

}  // namespace modulecore

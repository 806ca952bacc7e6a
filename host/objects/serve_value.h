// The answers most host object slots give, each served through the object's call log (the
// trailing arguments are the slot's inputs as the log lists them): a value handed out, a value of
// a record or field a lookup found, a value stored in such a field, a value of the record the
// object has in hand, a text. A null out pointer is E_POINTER, checked first.
#pragma once

#include <string>
#include <type_traits>

#include "host/objects/call_log.h"
#include "platform/com/bstr.h"

namespace host {

template <class T, class... Args>
HRESULT ServeValue(CallLog& log, int slot, T* out, std::type_identity_t<T> value, const Args&... args)
{
    return log.Serve(slot, [&] {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }, args...);
}

// pick chooses the value of the record; a null record answers missing.
template <class T, class Record, class Pick, class... Args>
HRESULT ServePicked(CallLog& log, int slot, T* out, const Record* record, HRESULT missing, const Pick& pick,
                    const Args&... args)
{
    return log.Serve(slot, [&] {
        if (!out) return E_POINTER;
        if (!record) return missing;
        *out = pick(*record);
        return S_OK;
    }, args...);
}

// found is what a lookup by the slot's inputs found; null, nothing: E_INVALIDARG.
template <class T, class Record, class Pick, class... Args>
HRESULT ServeFound(CallLog& log, int slot, T* out, const Record* found, const Pick& pick, const Args&... args)
{
    return ServePicked(log, slot, out, found, E_INVALIDARG, pick, args...);
}

template <class T, class... Args>
HRESULT ServeField(CallLog& log, int slot, T* out, const std::type_identity_t<T>* field, const Args&... args)
{
    return ServeFound(log, slot, out, field, [](const T& value) { return value; }, args...);
}

// field is null when the lookup found nothing: E_INVALIDARG.
template <class T, class... Args>
HRESULT StoreField(CallLog& log, int slot, T* field, std::type_identity_t<T> value, const Args&... args)
{
    return log.Serve(slot, [&] {
        if (!field) return E_INVALIDARG;
        *field = value;
        return S_OK;
    }, args...);
}

// record is the one the object has in hand (the selected one); none: E_FAIL.
template <class T, class Record, class Pick>
HRESULT ServeFromRecord(CallLog& log, int slot, T* out, const Record* record, const Pick& pick)
{
    return ServePicked(log, slot, out, record, E_FAIL, pick);
}

// A text (UTF-8) as a new BSTR. The out pointer is cleared first, so that no failure leaves a
// text behind; a text that cannot be made is E_OUTOFMEMORY.
template <class Record, class Pick, class... Args>
HRESULT ServePickedText(CallLog& log, int slot, BSTR* out, const Record* record, HRESULT missing, const Pick& pick,
                        const Args&... args)
{
    if (out) *out = nullptr;
    return log.Serve(slot, [&] {
        if (!out) return E_POINTER;
        if (!record) return missing;
        *out = platform::AllocBstr(pick(*record));
        return *out ? S_OK : E_OUTOFMEMORY;
    }, args...);
}

// found is what a lookup by the slot's inputs found; null, nothing: E_INVALIDARG.
template <class Record, class Pick, class... Args>
HRESULT ServeFoundText(CallLog& log, int slot, BSTR* out, const Record* found, const Pick& pick, const Args&... args)
{
    return ServePickedText(log, slot, out, found, E_INVALIDARG, pick, args...);
}

inline HRESULT ServeText(CallLog& log, int slot, BSTR* out, const std::string& utf8)
{
    return ServePickedText(log, slot, out, &utf8, S_OK, [](const std::string& text) -> const std::string& {
        return text;
    });
}

}  // namespace host

#include "host/objects/unit_service.h"

#include "host/objects/number_text.h"
#include "platform/com/bstr.h"

namespace host {

namespace {
HRESULT AnswerText(const std::string& utf8, BSTR* out)
{
    *out = platform::AllocBstr(utf8);
    return *out ? S_OK : E_OUTOFMEMORY;
}
}  // namespace

const DisplayUnit* UnitService::Unit(LONG unitCode) const
{
    return FindUnit(*table_, unitCode);
}

HRESULT UnitService::Init(LONG unitSystem)
{
    return log_.Serve(SlotInit, [&] {
        const UnitSystemTable* table = FindUnitSystem(unitSystem);
        if (!table) return E_INVALIDARG;
        system_ = unitSystem;
        table_ = table;
        return S_OK;
    }, unitSystem);
}

HRESULT UnitService::Reserved8()
{
    return log_.Serve(SlotReserved8, [] { return E_NOTIMPL; });
}

HRESULT UnitService::GetFactor(LONG unitCode, double* factor)
{
    return log_.Serve(SlotGetFactor, [&] {
        if (!factor) return E_POINTER;
        const DisplayUnit* unit = Unit(unitCode);
        if (!unit) return E_INVALIDARG;
        *factor = unit->factor;
        return S_OK;
    }, unitCode);
}

HRESULT UnitService::GetName(LONG unitCode, BSTR* name)
{
    if (name) *name = nullptr;
    return log_.Serve(SlotGetName, [&] {
        if (!name) return E_POINTER;
        const DisplayUnit* unit = Unit(unitCode);
        if (!unit) return E_INVALIDARG;
        return AnswerText(unit->name, name);
    }, unitCode);
}

HRESULT UnitService::Format(LONG unitCode, double value, BSTR* text)
{
    if (text) *text = nullptr;
    return log_.Serve(SlotFormat, [&] {
        if (!text) return E_POINTER;
        if (!Unit(unitCode)) return E_INVALIDARG;
        return AnswerText(NumberText(value, displayDigits_), text);
    }, unitCode, value);
}

}  // namespace host

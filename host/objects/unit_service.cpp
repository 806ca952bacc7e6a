/*
 * Serves unit factors, names and number texts from the table of the unit system in force, which
 * Init switches.
 */
#include "host/objects/unit_service.h"

#include "host/objects/number_text.h"
#include "host/objects/serve_value.h"

namespace host {

const DisplayUnit* UnitService::Unit(LONG unitCode) const
{
    // The table is not null: it starts as SI and Init replaces it only with one it found.
    return FindUnit(*table_, unitCode);
}

HRESULT UnitService::Init(LONG unitSystem)
{
    return log_.Serve(SlotInit, [&] {
        const UnitSystemTable* table = FindUnitSystem(unitSystem);
        // Leaves before either member changes, so an unknown system keeps the previous one in
        // force.
        if (!table) return E_INVALIDARG;
        system_ = unitSystem;
        table_ = table;
        return S_OK;
    }, unitSystem);
}

HRESULT UnitService::GetUnitMode(LONG* mode)
{
    return ServeValue(log_, SlotGetUnitMode, mode, unitMode_);
}

HRESULT UnitService::GetFactor(LONG unitCode, double* factor)
{
    return ServeFound(log_, SlotGetFactor, factor, Unit(unitCode), [](const DisplayUnit& unit) { return unit.factor; },
                      unitCode);
}

HRESULT UnitService::GetName(LONG unitCode, BSTR* name)
{
    return ServeFoundText(log_, SlotGetName, name, Unit(unitCode), [](const DisplayUnit& unit) { return unit.name; },
                          unitCode);
}

HRESULT UnitService::Format(LONG unitCode, double value, BSTR* text)
{
    // The unit only proves the code, so 11 answers E_INVALIDARG; value is written as given,
    // without the factor.
    return ServeFoundText(log_, SlotFormat, text, Unit(unitCode),
                          [&](const DisplayUnit&) { return NumberText(value, displayDigits_); }, unitCode, value);
}

}  // namespace host

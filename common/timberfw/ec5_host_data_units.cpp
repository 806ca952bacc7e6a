// EC5_HostData's units: the host's choice of units, its factors and texts.
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/host_read.h"

namespace timberfw {

namespace {
constexpr int kSlotUnitMode = 8;
constexpr int kSlotFactor = 9;
constexpr int kUnitNameSlot = 10;
constexpr int kSlotFormat = 11;
constexpr LONG kModeBuiltin = 0;
}  // namespace

bool EC5_HostData::UseBuiltinUnits()
{
    if (!units_) return true;
    return ReadHost<LONG>(*this, units_.Get(), kErrUnits, kSlotUnitMode,
                          [](HostUnitService& units, LONG& mode) { return units.GetUnitMode(&mode); }) == kModeBuiltin;
}

double EC5_HostData::GetUnitFactor(LONG kind)
{
    return ReadHost<double>(*this, units_.Get(), kErrUnits, kSlotFactor,
                            [&](HostUnitService& units, double& factor) { return units.GetFactor(kind, &factor); });
}

std::string EC5_HostData::UnitLabelText(LONG kind)
{
    return ReadHost<std::string>(*this, units_.Get(), kErrUnits, kUnitNameSlot, [&](HostUnitService& units, std::string& text) {
        return ReadHostText(text, [&](BSTR* name) { return units.GetName(kind, name); });
    });
}

std::string EC5_HostData::FormatUnitValue(LONG kind, double value)
{
    return ReadHost<std::string>(*this, units_.Get(), kErrUnits, kSlotFormat,
                                 [&](HostUnitService& units, std::string& text) {
                                     return ReadHostText(text, [&](BSTR* out) { return units.Format(kind, value, out); });
                                 });
}

}  // namespace timberfw

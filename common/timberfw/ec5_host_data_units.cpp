// EC5_HostData's units: the host's choice of units, its factors and texts.
#include "common/modulecore/unit_text_memo.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/host_read.h"

namespace timberfw {

namespace {
// Recorded with kErrUnits, these tell which call to the unit service failed.
constexpr int kSlotUnitMode = 8;
constexpr int kSlotFactor = 9;
constexpr int kUnitNameSlot = 10;
constexpr int kSlotFormat = 11;
constexpr LONG kModeBuiltin = 0;
}  // namespace

bool EC5_HostData::UseBuiltinUnits()
{
    // With no unit service there is no host choice to follow, so the built-in units apply.
    if (!units_) return true;
    return ReadHost<LONG>(*this, units_.Get(), kErrUnits, kSlotUnitMode,
                          [](HostUnitService& units, LONG& mode) { return units.GetUnitMode(&mode); }) == kModeBuiltin;
}

double EC5_HostData::GetUnitFactor(LONG kind)
{
    return ReadHost<double>(*this, units_.Get(), kErrUnits, kSlotFactor,
                            [&](HostUnitService& units, double& factor) { return units.GetFactor(kind, &factor); });
}

// The memo's parts live in the source file that keeps texts.
EC5_HostData::EC5_HostData() = default;
// Defined here, where unit_text_memo.h is included, because destroying the owned memo needs its
// complete type.
EC5_HostData::~EC5_HostData() = default;

// Switches the memo on; until then unitTexts_ is null and each text comes from the host. A second
// call starts again with an empty memo.
void EC5_HostData::KeepUnitTexts() { unitTexts_ = std::make_unique<modulecore::UnitTextMemo>(); }

void EC5_HostData::ForgetUnitTexts()
{
    // Empties the memo but leaves it on, so later texts are read anew and kept again.
    if (unitTexts_) unitTexts_->Clear();
}

std::string EC5_HostData::UnitLabelText(LONG kind)
{
    if (unitTexts_)
        if (const std::string* kept = unitTexts_->FindName(kind)) return *kept;
    // ReadHost hands back only the text, so the lambda notes here whether the host really gave
    // one.
    bool made = false;
    std::string text = ReadHost<std::string>(*this, units_.Get(), kErrUnits, kUnitNameSlot, [&](HostUnitService& units, std::string& name) {
        const HRESULT hr = ReadHostText(name, [&](BSTR* out) { return units.GetName(kind, out); });
        made = SUCCEEDED(hr);
        return hr;
    });
    // Only a text from a successful read is kept; after a failure the next call asks the host
    // again.
    if (made && unitTexts_) unitTexts_->KeepName(kind, text);
    return text;
}

std::string EC5_HostData::FormatUnitValue(LONG kind, double value)
{
    // The memo's key has an exponent that this formatting does not use. FindValue and KeepValue
    // must get the same constant, or a kept text would not be found.
    constexpr double kNoExponent = 1.0;
    if (unitTexts_)
        if (const std::string* kept = unitTexts_->FindValue(kind, value, kNoExponent)) return *kept;
    bool made = false;
    std::string text = ReadHost<std::string>(*this, units_.Get(), kErrUnits, kSlotFormat,
                                             [&](HostUnitService& units, std::string& shown) {
                                                 const HRESULT hr = ReadHostText(shown, [&](BSTR* out) {
                                                     return units.Format(kind, value, out);
                                                 });
                                                 made = SUCCEEDED(hr);
                                                 return hr;
                                             });
    // Kept under kind and value together, so the same value in another kind of unit is formatted
    // separately.
    if (made && unitTexts_) unitTexts_->KeepValue(kind, value, kNoExponent, text);
    return text;
}

}  // namespace timberfw

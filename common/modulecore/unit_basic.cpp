#include "common/modulecore/unit_basic.h"

#include <cmath>

#include "platform/com/bstr.h"
#include "platform/text/text.h"

namespace modulecore {

namespace {
constexpr LONG kHostCodes[10] = {10, 1, 2, 3, 4, 5, 7, 6, 8, 9};
}

LONG HostUnitCode(int kind) { return kind >= 0 && kind <= 9 ? kHostCodes[kind] : -1; }

std::string UNIT_Basic::FormatValueWithUnit(int kind, double value, double exponent)
{
    HostUnitService* units = GetUnitService();
    const LONG code = HostUnitCode(kind);
    if (!units || code < 0) return {};
    double factor = 1.0;
    if (FAILED(units->GetFactor(code, &factor))) {
        OnValueFailure(kind);
        return {};
    }
    if (exponent != 1.0) factor = std::pow(factor, exponent);
    platform::BStr text;
    if (FAILED(units->Format(code, value * factor, text.Out()))) {
        OnValueFailure(kind);
        return {};
    }
    return text.ToUtf8();
}

std::string UNIT_Basic::UnitName(int kind)
{
    HostUnitService* units = GetUnitService();
    const LONG code = HostUnitCode(kind);
    if (!units || code < 0) return {};
    platform::BStr name;
    if (FAILED(units->GetName(code, name.Out()))) {
        OnNameFailure(kind);
        return {};
    }
    return name.ToUtf8();
}

double UNIT_Basic::ParseValueWithUnit(int kind, const std::string& text)
{
    HostUnitService* units = GetUnitService();
    const LONG code = HostUnitCode(kind);
    if (!units || code < 0) return 0.0;
    double factor = 1.0;
    // A zero or non-finite factor would turn any entry into infinity or NaN.
    if (FAILED(units->GetFactor(code, &factor)) || factor == 0.0 || !std::isfinite(factor)) {
        OnValueFailure(kind);
        return 0.0;
    }
    return platform::text::StrToD(text.c_str(), nullptr) / factor;
}

}  // namespace modulecore

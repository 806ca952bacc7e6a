// Values with units for display and entry, through the host's unit service.
//
// Module unit kinds: 0 dimensionless, 1 section dimension, 3 section modulus, 5 member length,
// 7 force, 8 moment, 9 stress (2, 4 and 6 as the host codes them); values are in the module's
// own units (m, N, N*m, N/m2).
#pragma once

#include <string>

#include "hostapi/host_unit_service.h"

namespace modulecore {

// The host unit code of a module unit kind, or -1 outside 0..9. Kinds 6 and 7 swap; kind 0
// goes to code 10.
LONG HostUnitCode(int kind);

class UNIT_Basic {
public:
    virtual void OnValueFailure(int kind) = 0;
    virtual void OnNameFailure(int kind) = 0;
    virtual HostUnitService* GetUnitService() = 0;

    // Display text of a value of a kind, the factor raised to exponent; empty on any failure.
    std::string FormatValueWithUnit(int kind, double value, double exponent = 1.0);
    // Display unit name of a kind; empty on any failure.
    std::string UnitName(int kind);
    // The value in module units of an entered text (its leading number); 0.0 on any failure,
    // including a factor of 0 or one that is not finite.
    double ParseValueWithUnit(int kind, const std::string& text);

protected:
    UNIT_Basic() = default;
    ~UNIT_Basic() = default;
};

class UNIT_Proper : public UNIT_Basic {
protected:
    UNIT_Proper() = default;
    ~UNIT_Proper() = default;
};

}  // namespace modulecore

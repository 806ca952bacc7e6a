// Values with units for display and entry, through the host's unit service, for the unit kinds
// of a framework (unit_kinds.h); values are in the module's own units (m, N, N*m, N/m2).
#pragma once

#include <memory>
#include <string>

#include "common/modulecore/unit_kinds.h"
#include "common/modulecore/unit_text_memo.h"
#include "hostapi/host_unit_service.h"

namespace modulecore {

class UNIT_Basic {
public:
    virtual void OnValueFailure(int kind) = 0;
    virtual void OnNameFailure(int kind) = 0;
    virtual HostUnitService* GetUnitService() = 0;

    // Display text of a value of a kind, the factor raised to exponent; empty on any failure.
    // A quotient kind shows in the host format of its numerator.
    std::string FormatValueWithUnit(int kind, double value, double exponent = 1.0);
    // Display unit name of a kind ("numerator/denominator" for a quotient kind); empty on any
    // failure.
    std::string UnitName(int kind);
    // The value in module units of an entered text (its leading number); 0.0 on any failure,
    // including a factor of 0 or one that is not finite.
    double ParseValueWithUnit(int kind, const std::string& text);

    // Keeps every text made from now on, so that each value and each name is asked of the host
    // once; for an object that shows one state, until ForgetUnitTexts.
    void KeepUnitTexts() { memo_ = std::make_unique<UnitTextMemo>(); }
    // Forgets the texts kept: the unit system or the unit service changed.
    void ForgetUnitTexts()
    {
        if (memo_) memo_->Clear();
    }

protected:
    explicit UNIT_Basic(const UnitKinds& kinds = kUnitKinds) : kinds_(&kinds) {}
    ~UNIT_Basic() = default;

private:
    std::string MakeValueText(HostUnitService* units, int kind, double value, double exponent);
    // made: the host named every unit of the kind.
    std::string MakeUnitName(HostUnitService* units, int kind, bool& made);

    // The host code a kind is shown in, and its factor: display units per module unit.
    LONG DisplayCode(int kind) const;
    bool Factor(HostUnitService* units, int kind, double& factor) const;

    const UnitKinds* kinds_;
    std::unique_ptr<UnitTextMemo> memo_;  // null: nothing is kept
};

class UNIT_Proper : public UNIT_Basic {
protected:
    explicit UNIT_Proper(const UnitKinds& kinds = kUnitKinds) : UNIT_Basic(kinds) {}
    ~UNIT_Proper() = default;
};

}  // namespace modulecore

// woodpol's checks as the framework's calculation object runs them: woodpol's driver reads the
// host objects and the definition through the framework driver's own host data access, as the
// calculation object binds them per member and case. The driver keeps its own messages and
// searches the host's cases itself.
#pragma once

#include <memory>

#include "common/codefw/code_check.h"
#include "common/codefw/int_for_calculate.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/host/pn_for_calculate.h"
#include "modules/woodpol/host/pn_host_accessors.h"

namespace woodpol {

class PnCheck final : public codefw::CodeCheck {
public:
    // The accessors are the framework's calculation driver, which outlives the check.
    explicit PnCheck(codefw::CheckAccessors& accessors);

    int CheckMember() override;
    double GoverningRatio() const override { return data_.GetResult().Ratio; }
    LONG MessageFlags() const override { return data_.GetResult().Flags; }
    LONG NotCheckableText() const override;
    int MarkNotCheckable(LONG reason) override;
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override
    {
        driver_.SelectPoint(first, second, third, fourth);
    }
    int WriteResults(HostDataStream* stream) const override;
    void ClearDeflectionResults() override;
    int SearchDeflections(HostLoadCases& cases) override;
    int CheckScaledDeflections(double factorZ, double factorY) override
    {
        return driver_.CheckDeflections(factorZ, factorY);
    }
    // None before a search of the current cases and while a switched-on check could not be
    // evaluated.
    std::optional<double> SearchedDeflectionRatio() override;
    const modulecore::CollectedMessages* OwnMessages() const override { return &driver_.Messages(); }
    void RecordOwnMessages(LONG item) override { driver_.RecordMessages(item); }

    const CODE_Result& Result() const { return data_.GetResult(); }
    const timbercommon::CauseCases& DeflectionCauses() const { return driver_.DeflectionCauses(); }

private:
    // The framework's host data access that the accessors are; else a spare one that holds
    // nothing, and no point is checked.
    codefw::INT_ForCalculate& HostDataOf(codefw::CheckAccessors& accessors);

    std::unique_ptr<codefw::INT_ForCalculate> spare_;
    PnForCalculate data_;
    PnHostAccessors accessors_{data_};
    MCAL_Norm driver_{accessors_};
    // A search over the host's cases has run since the cases last changed.
    bool searched_ = false;
};

// The module's checks for the framework's calculation driver.
std::unique_ptr<codefw::CodeCheck> CreatePnCheck(codefw::CheckAccessors& accessors);

}  // namespace woodpol

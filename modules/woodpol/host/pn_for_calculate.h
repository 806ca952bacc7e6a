// woodpol's host data access of one calculation: the framework's, over woodpol's host tables,
// with the results record of the point, the host's load cases of the deflection search, the
// limit slenderness as woodpol reads it, the fire situation, and the force of the member at any
// position from the host's force calculator.
#pragma once

#include "common/codefw/int_for_calculate.h"
#include "modules/woodpol/calc/pn_code_result.h"
// kDefaultLimitSlenderness: while the calculation configuration holds no setting of its own.
#include "modules/woodpol/config/pn_calc_config_record.h"
#include "modules/woodpol/host/pn_host_service.h"
#include "modules/woodpol/host/pn_load_case_data.h"

namespace woodpol {

class PnForCalculate : public codefw::INT_ForCalculate {
public:
    // createRecord makes woodpol's definition record.
    explicit PnForCalculate(codefw::CreateDefinitionRecordFn createRecord);

    // Binds the host objects, case data and definition record that the framework's calculation
    // object holds for the point (its own stream stays this object's).
    void TakeHostData(const codefw::INT_ForCalculate& other)
    {
        CopyHostData(other);
        SetCaseData(other.GetCaseData());
    }

    CODE_Result& GetResult() { return result_; }
    const CODE_Result& GetResult() const { return result_; }

    // The host object of the load cases and deflections (handed to CheckSection).
    void SetCaseData2(HostLoadCases* cases) { cases_.Bind(cases); }
    PnLoadCaseData& Cases() { return cases_; }

    // The host writes the calculation configuration into the own stream: while it holds no long
    // (no setting of the user's), 150.0; otherwise, or when the stream is missing or cannot be
    // read, the case's real 1. A failed call sets the error flag (case); a failed real 1 leaves
    // 150.0. Without calculation parameters (optional data): 150.0 without a call.
    double GetLimitSlenderness();
    // Case integer 3: nonzero in a fire design situation.
    int GetCaseInt3() { return GetCaseIntNumber(3); }

    // The force (N) of the member at relative position x for the current case (pn_host_service.h).
    double QueryHostService(double x) { return service_.Query(*this, x); }

private:
    CODE_Result result_;
    PnLoadCaseData cases_{*this};
    PnHostService service_;
};

}  // namespace woodpol

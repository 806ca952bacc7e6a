// woodpol's host data access of one calculation: the framework's own host data access of the
// calculation object (bound by it per member and case, read in place), with woodpol's results
// record of the point, the host's load cases of the deflection search, the limit slenderness as
// woodpol reads it, the fire situation, and the force of the member at any position from the
// host's force calculator. A failed read sets the error flag of the framework's data access.
#pragma once

#include "common/codefw/int_for_calculate.h"
#include "modules/woodpol/calc/pn_code_result.h"
// kDefaultLimitSlenderness: while the calculation configuration holds no setting of its own.
#include "modules/woodpol/config/pn_calc_config_record.h"
#include "modules/woodpol/host/pn_host_service.h"
#include "modules/woodpol/host/pn_load_case_data.h"

namespace woodpol {

class PnForCalculate {
public:
    // The framework's data access outlives this object; its host objects, case data and
    // definition record are read as they stand at each call, never copied.
    explicit PnForCalculate(codefw::INT_ForCalculate& host) : host_(host) {}
    PnForCalculate(const PnForCalculate&) = delete;
    PnForCalculate& operator=(const PnForCalculate&) = delete;

    codefw::INT_ForCalculate& Host() { return host_; }
    const codefw::INT_ForCalculate& Host() const { return host_; }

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
    int GetCaseInt3() { return host_.GetCaseIntNumber(3); }

    // The force (N) of the member at relative position x for the current case (pn_host_service.h).
    double QueryHostService(double x) { return service_.Query(host_, x); }

private:
    codefw::INT_ForCalculate& host_;
    CODE_Result result_;
    PnLoadCaseData cases_{host_};
    PnHostService service_;
};

}  // namespace woodpol

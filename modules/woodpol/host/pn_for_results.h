// woodpol's host data access of the results side: the framework's, over woodpol's host tables,
// with the results record read back from the calculation, the input of the detailed checks and
// the force of the member at any position from the host's force calculator.
#pragma once

#include "common/codefw/int_for_results.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/host/pn_detail_data.h"
#include "modules/woodpol/host/pn_host_service.h"

namespace woodpol {

class PnForResults : public codefw::INT_ForResults {
public:
    // createRecord makes woodpol's definition record. The record starts reset with an empty text
    // block and the detailed-check input empty.
    explicit PnForResults(codefw::CreateDefinitionRecordFn createRecord);
    ~PnForResults() override { Reset(); }

    CODE_Result& GetResult() { return result_; }
    const CODE_Result& GetResult() const { return result_; }
    DTR_Data& GetDetailedCheckData() { return detail_; }
    codefw::ModuleContext* GetModuleContext() const { return GetContext(); }

    // The framework's Assign, with the other's results record and detailed-check input.
    void Assign(const PnForResults& other);
    // Lets go of the unit service, resets the record and clears its text block.
    void Reset();

    // The force (N) of the member at relative position x for the current case (pn_host_service.h).
    double QueryHostService(double x) { return service_.Query(*this, x); }

private:
    CODE_Result result_;
    DTR_Data detail_;
    PnHostService service_;
};

}  // namespace woodpol

/*
 * Starts, copies and resets the results side by running the framework's own step first and
 * woodpol's members after it.
 */
#include "modules/woodpol/host/pn_for_results.h"

#include "modules/woodpol/host/pn_host_tables.h"

namespace woodpol {

PnForResults::PnForResults(codefw::CreateDefinitionRecordFn createRecord)
    : codefw::INT_ForResults(kHostValues, createRecord)
{
    result_.Reset();
    result_.Text.Clear();
}

void PnForResults::Assign(const PnForResults& other)
{
    // The force service is not copied, so each object keeps its own chain.
    codefw::INT_ForResults::Assign(other);
    result_ = other.result_;
    detail_ = other.detail_;
}

void PnForResults::Reset()
{
    codefw::INT_ForResults::Reset();
    result_.Reset();
    result_.Text.Clear();
}

}  // namespace woodpol

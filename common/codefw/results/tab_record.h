// The one virtual base of the results tables: the results side's host data access with the
// results record of the check. Every level of the results lattice reads this same record, member
// definition, host data and unit service, and the module's results description.
#pragma once

#include <memory>

#include "common/codefw/int_for_results.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record.h"

namespace codefw {

struct ResultsSchema;

class TAB_Record : public INT_ForResults {
public:
    // The module's description outlives this object.
    explicit TAB_Record(const ResultsModule& module);

    const ResultsModule& Module() const { return *module_; }
    const ResultsSchema& Schema() const { return *schema_; }
    ResultsRecord& Record() { return *record_; }
    const ResultsRecord& Record() const { return *record_; }

    // Shares the other's host data, context and unit service, and copies its member definition,
    // member length and results record (a second view of the same results).
    void Assign(const TAB_Record& other);
    // Lets go of the unit service, resets the record to its defaults and clears its text block.
    void Reset();

private:
    const ResultsModule* module_;
    const ResultsSchema* schema_;  // the module's, kept for the item calls
    std::unique_ptr<ResultsRecord> record_;
};

}  // namespace codefw

// The one virtual base of the results tables: the results side's host data access with the
// results record of the check. Every level of the results lattice reads this same record, member
// definition, host data and unit service. M describes the module's results (results_schema.h).
#pragma once

#include "common/codefw/int_for_results.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_schema.h"

namespace codefw {

template <class M>
class TAB_Record : public INT_ForResults {
public:
    using Module = M;
    using Record = typename M::Record;

    TAB_Record() : INT_ForResults(M::kHostValues, M::kCreateRecord) {}

    // The member definition as the module's own struct.
    typename M::Definition& GetMembDef() { return RecordAs<typename M::Definition>(*Definition()); }
    const typename M::Definition& GetMembDef() const { return RecordAs<typename M::Definition>(*Definition()); }

    Record& GetResultRecord() { return record_; }
    const Record& GetResultRecord() const { return record_; }

    // Shares the other's host data, context and unit service, and copies its member definition,
    // member length and results record (a second view of the same results).
    void Assign(const TAB_Record& other)
    {
        if (&other == this) return;
        Reset();
        INT_ForResults::Assign(other);
        record_ = other.record_;
    }
    // Lets go of the unit service, resets the record to its defaults and clears its text block.
    void Reset()
    {
        INT_ForResults::Reset();
        record_.Reset();
        record_.text.Clear();
    }

private:
    Record record_;
};

}  // namespace codefw

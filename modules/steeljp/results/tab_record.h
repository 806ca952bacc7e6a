// The one virtual base of the results tables: the results side's host data access with the
// results record of the check. Every level of the results lattice reads this same record, member
// definition, host data and unit service.
#pragma once

#include "common/codefw/int_for_results.h"
#include "common/codefw/module_record.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/calc/code_result.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {

class TAB_Record : public codefw::INT_ForResults {
public:
    TAB_Record() : codefw::INT_ForResults(kHostValues, &CreateDefinitionRecord) {}

    // The member definition as steeljp's own struct.
    MembDefRecord& GetMembDef() { return codefw::RecordAs<MembDefRecord>(*Definition()); }
    const MembDefRecord& GetMembDef() const
    {
        return codefw::RecordAs<MembDefRecord>(*Definition());
    }

    CODE_Result& GetResultRecord() { return record_; }
    const CODE_Result& GetResultRecord() const { return record_; }

    // Shares the other's host data, context and unit service, and copies its member definition,
    // member length and results record (a second view of the same results).
    void Assign(const TAB_Record& other);
    // Lets go of the unit service, resets the record to its defaults and clears its text block.
    void Reset();

private:
    CODE_Result record_;
};

}  // namespace steeljp

// How steeljp's results plug into the framework's results lattice: its results record, its
// member definition and its schema (items, grid table 1 and texts; aij_schema.cpp).
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/codefw/results/results_schema.h"
#include "modules/steeljp/calc/code_result.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {

struct AijResults {
    using Record = CODE_Result;
    using Definition = codefw::MembDefRecord;
    static constexpr const codefw::HostValueTables& kHostValues = steeljp::kHostValues;
    static constexpr codefw::CreateDefinitionRecordFn kCreateRecord = &CreateDefinitionRecord;
    static const codefw::ResultsSchema<AijResults> kSchema;
    static const codefw::ResultsObjectSpec<CODE_Result> kObject;
};

}  // namespace steeljp

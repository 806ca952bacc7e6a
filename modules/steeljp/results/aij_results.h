// How steeljp's results plug into the framework's results lattice: its results record as the
// framework holds it, typed access to that record and to the member definition, and the
// results description (aij_schema.cpp).
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record_of.h"
#include "modules/steeljp/calc/code_result.h"

namespace steeljp {

// steeljp's record as the framework's results hold it.
using AijResultRecord = codefw::ResultsRecordOf<CODE_Result>;

// steeljp's record and member definition behind any of its results objects.
inline CODE_Result& AijRecord(codefw::TAB_Record& results) { return codefw::ResultOf<CODE_Result>(results); }
inline const CODE_Result& AijRecord(const codefw::TAB_Record& results)
{
    return codefw::ResultOf<CODE_Result>(results);
}
inline steeljp::MembDefRecord& AijMembDef(codefw::TAB_Record& results)
{
    return codefw::RecordAs<steeljp::MembDefRecord>(*results.Definition());
}
inline const steeljp::MembDefRecord& AijMembDef(const codefw::TAB_Record& results)
{
    return codefw::RecordAs<steeljp::MembDefRecord>(*results.Definition());
}

// Items, grid table 1, texts, report keys, lines and dialog.
extern const codefw::ResultsModule kAijResults;

}  // namespace steeljp

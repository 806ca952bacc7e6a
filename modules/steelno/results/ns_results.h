// steelno's member results: the framework's results object over the NS results record, with
// typed access to that record and to the member definition behind any of its results objects.
#pragma once

#include <memory>

#include "common/codefw/member_results.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record_of.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/calc/result_fields.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

// The NS record as the framework's results hold it, with the deflection checks it keeps.
using NsResultRecord = codefw::ResultsRecordOf<CODE_Result>;

inline CODE_Result& NsRecord(codefw::TAB_Record& results) { return codefw::ResultOf<CODE_Result>(results); }
inline const CODE_Result& NsRecord(const codefw::TAB_Record& results) { return codefw::ResultOf<CODE_Result>(results); }
inline MembDefRecord& NsMembDef(codefw::TAB_Record& results)
{
    return codefw::RecordAs<MembDefRecord>(*results.Definition());
}
inline const MembDefRecord& NsMembDef(const codefw::TAB_Record& results)
{
    return codefw::RecordAs<MembDefRecord>(*results.Definition());
}

// The result items, the grid cells, the texts of the column titles and verdicts, the lines and
// report keys.
extern const codefw::ResultsModule kNsResults;

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steelno

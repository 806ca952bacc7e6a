// steelru's member results: the framework's results object over the SNiP results record, with
// typed access to that record and to the member definition behind any of its results objects.
#pragma once

#include <memory>

#include "common/codefw/member_results.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record_of.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

// The SNiP record as the framework's results hold it.
using SnipResultRecord = codefw::ResultsRecordOf<CODE_Result>;

inline CODE_Result& SnipRecord(codefw::TAB_Record& results) { return codefw::ResultOf<CODE_Result>(results); }
inline const CODE_Result& SnipRecord(const codefw::TAB_Record& results)
{
    return codefw::ResultOf<CODE_Result>(results);
}
inline MembDefRecord& SnipMembDef(codefw::TAB_Record& results)
{
    return codefw::RecordAs<MembDefRecord>(*results.Definition());
}
inline const MembDefRecord& SnipMembDef(const codefw::TAB_Record& results)
{
    return codefw::RecordAs<MembDefRecord>(*results.Definition());
}

// The 127 result items, the grid cells, the texts of the column titles and verdicts.
extern const codefw::ResultsModule kSnipResults;

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steelru

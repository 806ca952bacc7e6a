// steeluk's member results: the framework's results object over the BS results record, with
// typed access to that record and to the member definition behind any of its results objects.
#pragma once

#include <memory>
#include <string>

#include "common/codefw/member_results.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record_of.h"
#include "common/codefw/results/tab_record.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/calc/result_fields.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

// The BS record as the framework's results hold it, from its field table.
class UkResultRecord final : public codefw::ResultsRecordOf<CODE_Result> {
public:
    UkResultRecord() : ResultsRecordOf(kUkResultFields) {}
};

inline CODE_Result& UkRecord(codefw::TAB_Record& results)
{
    return static_cast<UkResultRecord&>(results.Record()).value;
}
inline const CODE_Result& UkRecord(const codefw::TAB_Record& results)
{
    return static_cast<const UkResultRecord&>(results.Record()).value;
}
inline MembDefRecord& UkMembDef(codefw::TAB_Record& results)
{
    return codefw::RecordAs<MembDefRecord>(*results.Definition());
}
inline const MembDefRecord& UkMembDef(const codefw::TAB_Record& results)
{
    return codefw::RecordAs<MembDefRecord>(*results.Definition());
}

// The result items, the grid cells, the column titles, the lines and the report keys.
extern const codefw::ResultsModule kUkResults;

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steeluk

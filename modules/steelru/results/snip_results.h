// steelru's member results: the framework's results object over the SNiP results record, with
// typed access to that record and to the member definition behind any of its results objects.
#pragma once

#include <memory>

#include "common/codefw/member_results.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record.h"
#include "common/codefw/results/tab_record.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

// The SNiP record as the framework's results hold it.
class SnipResultRecord final : public codefw::ResultsRecord {
public:
    bool CopyFrom(const codefw::ResultsRecord& other) override;
    void ResetFields() override { value.Reset(); }
    int Read(HostDataStream* stream) override;
    int Write(HostDataStream* stream) const override;
    LONG Status() const override { return value.Status; }
    // 0 SlendernessY, 1 SlendernessZ, 2 Ratio, 3 RatioLimit; any other 0.0.
    double Value(int which) const override;
    void ClearTexts() override { value.ResultText.Clear(); }

    CODE_Result value;
};

inline CODE_Result& SnipRecord(codefw::TAB_Record& results)
{
    return static_cast<SnipResultRecord&>(results.Record()).value;
}
inline const CODE_Result& SnipRecord(const codefw::TAB_Record& results)
{
    return static_cast<const SnipResultRecord&>(results.Record()).value;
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

// woodpol's member results: the framework's results object over the PN-B-03150 results record,
// with its result items (1 to 94 ultimate, 95 to 120 serviceability, counted to 214) and the
// cells of grid table 1, the keys of its member report, and its ultimate and serviceability
// results dialogs.
#pragma once

#include <memory>

#include "common/codefw/member_results.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record.h"
#include "common/codefw/results/tab_record.h"
#include "common/timbercommon/deflection_cause_cases.h"
#include "modules/woodpol/calc/pn_code_result.h"

namespace woodpol {

// The PN-B-03150 record as the framework's results hold it, through its own stream, with the case
// behind each cause of a deflection check without a value beside it, as the calculation gave them
// (none for a record read from a stream).
class PnResultsRecord final : public codefw::ResultsRecord {
public:
    // Another module's record is refused.
    bool CopyFrom(const codefw::ResultsRecord& other) override;
    void ResetFields() override { value.Reset(); }
    // A record read whole drops the cases beside the one before.
    int Read(HostDataStream* stream) override;
    int Write(HostDataStream* stream) const override;
    LONG Status() const override { return value.Status; }
    // 0 LambdaYCopy, 1 LambdaZCopy, 2 Ratio, 3 LimitRatio; any other 0.0.
    double Value(int which) const override;
    void ClearTexts() override { value.Text.Clear(); }
    // The causes' cases of woodpol's check; another check gives none.
    void TakeBeside(const codefw::CodeCheck& check) override;

    CODE_Result value;
    timbercommon::CauseCases causeCases;
};

inline const CODE_Result& PnRecordOf(const codefw::TAB_Record& results)
{
    return static_cast<const PnResultsRecord&>(results.Record()).value;
}
inline CODE_Result& PnRecordOf(codefw::TAB_Record& results)
{
    return static_cast<PnResultsRecord&>(results.Record()).value;
}
inline const timbercommon::CauseCases& PnCauseCasesOf(const codefw::TAB_Record& results)
{
    return static_cast<const PnResultsRecord&>(results.Record()).causeCases;
}

extern const codefw::ResultsModule kPnResults;

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace woodpol

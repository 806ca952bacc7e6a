// steelru's member results: the framework's results object over the SNiP results record. The
// result items, lines and report keys come with the SNiP checks; until then the results answer
// the record's status and values and a title row only.
#pragma once

#include <memory>

#include "common/codefw/member_results.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record.h"
#include "modules/steelru/calc/code_result.h"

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
    codefw::CODE_ResultText& Text() override { return value.ResultText; }

    CODE_Result value;
};

extern const codefw::ResultsModule kSnipResults;

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steelru

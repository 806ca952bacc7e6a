// steelno's member results: the framework's results object over the NS results record, with
// typed access to that record and to the member definition behind any of its results objects.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/codefw/member_results.h"
#include "common/codefw/module_record.h"
#include "common/codefw/results/results_module.h"
#include "common/codefw/results/results_record.h"
#include "common/codefw/results/tab_record.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

// The NS record as the framework's results hold it.
class NsResultRecord final : public codefw::ResultsRecord {
public:
    bool CopyFrom(const codefw::ResultsRecord& other) override;
    void ResetFields() override { value.ResetResults(); }
    // The fields a reset of the results keeps: part classes and ratios, the point selection, the
    // deflections and the texts.
    void ClearTexts() override { value = CODE_Result{}; }
    int Read(HostDataStream* stream) override;
    int Write(HostDataStream* stream) const override;
    LONG Status() const override { return value.Status; }
    // 0 SlendernessYOut, 1 SlendernessZOut, 2 Ratio, 3 RatioLimit; any other 0.0.
    double Value(int which) const override;
    // Reserved11..14, the deflections of the checks 0..3, and their texts Text1..Text4.
    std::optional<std::array<double, 4>> Deflections() const override;
    std::string DeflectionText(int check) const override;

    CODE_Result value;
};

inline CODE_Result& NsRecord(codefw::TAB_Record& results)
{
    return static_cast<NsResultRecord&>(results.Record()).value;
}
inline const CODE_Result& NsRecord(const codefw::TAB_Record& results)
{
    return static_cast<const NsResultRecord&>(results.Record()).value;
}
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

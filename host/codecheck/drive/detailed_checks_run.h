// The detailed checks a member file asks for ("detailedChecks"), run through the module's results
// object as the detailed-check dialog's Calculate runs them (hostapi/refhost/detailed_checks.h):
// the input handed over field by field and validated by the module on a first results object before
// the points, so that a refused input stops the check before anything is printed; after the points,
// on the results of the governing point, the input again, the run, and each check read through the
// keys of the detailed report in its detailed mode, its full ratio through IDetailedCheckRatios
// where the module answers it, with the report filled when asked.
#pragma once

#include <cstddef>
#include <optional>

#include "host/codecheck/drive/detailed_checks_result.h"
#include "host/codecheck/output/member_summary.h"
#include "host/memberrun/report_template.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/comptr.h"

namespace codecheck {

class ComMember;

class DetailedChecksRun {
public:
    // member outlives the run.
    explicit DetailedChecksRun(ComMember& member);

    // Hands the input to a results object of the calculation, not calculated yet, and has the
    // module validate it. Throws std::runtime_error naming the file and the fields of an input
    // the module refuses, or that a module without detailed checks cannot take. Nothing when the
    // file asks for none.
    void Probe();
    // A point as it is checked, with its results: those of the governing point so far are kept.
    void Offer(const PointResult& point, IQDsnMembRes* results);
    // After the points: what the checks came to; none when the file asks for none.
    std::optional<DetailedChecksResult> Run();

private:
    bool Asked() const;

    ComMember& member_;
    MemberSummary points_;  // finds the point of the largest ratio among those checked
    platform::ComPtr<IQDsnMembRes> results_;
    std::size_t point_ = 0;
    double position_ = 0.0;
    ReportTemplates reports_;
};

}  // namespace codecheck

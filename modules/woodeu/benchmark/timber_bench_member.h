// One timber member as the host checks it through woodeu's COM objects: a code object of its
// own with its host client, a code service, a definition and a calculation object made by them,
// and host data objects of its own over the process's member, bound. Members on separate threads
// share nothing but the module and the read-only model.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/memberrun/full_results_reading.h"
#include "host/memberrun/text_content.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "host/testing/bench/com_bench_host.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/comptr.h"

namespace woodeu_bench {

// What failed, or null when every call succeeded.
using Failure = const char*;

// Where bending and the deflections govern: the point whose full results the benchmarks read.
inline constexpr std::size_t kPointAtMidSpan = 2;

class TimberBenchMember {
public:
    // The member needs load cases; the module's detailed report is the file named in the host's
    // directory. Throws std::runtime_error naming the step that failed.
    explicit TimberBenchMember(const codecheck_bench::ComBenchHost& host,
                               const std::string& detailedReport = "woodeu_dr.rtf");
    TimberBenchMember(const TimberBenchMember&) = delete;
    TimberBenchMember& operator=(const TimberBenchMember&) = delete;

    // On the process's host, which the first call sets up; throws as the constructor does.
    static std::unique_ptr<TimberBenchMember> Make();

    std::size_t PointCount() const { return model_->points.size(); }

    // One point in codecheck's pattern: the host selects it on its forces, slot 21 (the group
    // values of a member without a design group, 0), then the calls codecheck makes: calculate
    // (18), ratio (19), over the member's load-case set the deflections (22), their limits (23)
    // and their largest ratio (24), and the results made final (26). A point that was not
    // checked fails too: every point of the member is checkable.
    Failure CheckPoint(std::size_t index, double& ratio);

    // The full results of the point calculated last, as the host shows them: a results object
    // made ready, every result item, both grid tables and every field of the module's report
    // template and of its detailed report.
    Failure ReadFullResults(codecheck::TextTally& tally);

private:
    codecheck::ResultsBinding Binding() const;

    std::shared_ptr<const host::MemberModel> model_;
    host::MemberHostObjects objects_;
    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<IQDsnClient> code_;
    platform::ComPtr<IQDsnCodeService> service_;
    platform::ComPtr<IQDsnMembDef> definition_;
    platform::ComPtr<IQDsnMembCalc> calc_;
    LONG language_;
    std::vector<codecheck::KeptReportFields> templates_;
    std::string failure_;  // what the last failed point call threw
};

}  // namespace woodeu_bench

// One member as the host checks it: host data objects of its own over the example model, its
// definition made by a code service of its own, and a calculation object bound to them. Members
// on separate threads share nothing but the module and the read-only model.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/steeljp/benchmark/bench_host.h"
#include "host/codecheck/full_results_reading.h"
#include "modules/steeljp/tests/threads/member_texts.h"

namespace steeljp_bench {

// What failed, or null when every call succeeded: the benchmarks pass it to SkipWithError.
using Failure = const char*;

class BenchMember {
public:
    // Throws std::runtime_error naming the step that failed.
    explicit BenchMember(const BenchHost& host);

    std::size_t PointCount() const { return model_->points.size(); }

    // One point in the host's pattern: select (slot 21), calculate (18), ratio (19), then the
    // point's messages (26), after which the next calculation reads the whole definition again.
    // A point the module could not check fails too: every point of the example is checkable.
    Failure CheckPoint(std::size_t index, double& ratio);

    // The full results of the point calculated last, as the host shows them: a results object
    // made ready (language library, units, definition, host data), then every result item with
    // its columns, both grid tables and every field of the report template, each text judged.
    Failure ReadFullResults(const codecheck::KeptReportFields& report, codecheck::TextTally& tally);

    // The report template file the module names, where the host keeps the module's files.
    // Throws std::runtime_error naming the step that failed.
    std::string ReportTemplatePath();

private:
    Failure MakeResults(platform::ComPtr<IQDsnMembRes>& results);

    std::shared_ptr<const host::MemberModel> model_;
    LONG language_;
    std::string languageDirectory_;
    host::MemberHostObjects objects_;
    steeljp_threads::MemberCheck check_;
};

}  // namespace steeljp_bench

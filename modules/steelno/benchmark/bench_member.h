// One steelno member as the host checks it: a code object of its own with its host client, host
// data objects of its own over the benchmark's member, its definition made by a code service of
// its own, and a calculation object bound to them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/codecheck/bench/com_bench_host.h"
#include "host/codecheck/full_results_reading.h"
#include "host/codecheck/text_content.h"
#include "host/objects/member_host_objects.h"
#include "hostapi/iqdsn_client.h"
#include "modules/steeljp/tests/threads/member_texts.h"

namespace steelno_bench {

// What failed, or null when every call succeeded: the benchmarks pass it to SkipWithError.
using Failure = const char*;

// The point whose full results the benchmarks read: the start, where the moments are largest.
inline constexpr std::size_t kPointAtStart = 0;

class BenchMember {
public:
    // Throws std::runtime_error naming the step that failed.
    explicit BenchMember(const codecheck_bench::ComBenchHost& host);

    // On the process's host, which the first call sets up; throws as the constructor does.
    static std::unique_ptr<BenchMember> Make();

    std::size_t PointCount() const { return model_->points.size(); }

    // One point in the host's pattern (codecheck_bench::CheckPointInHostPattern); every point of
    // the member is checkable.
    Failure CheckPoint(std::size_t index, double& ratio);

    // The full results of the point calculated last, as the host shows them: a results object
    // made ready (language library, units, definition, host data), then every result item with
    // its five columns, both grid tables and every field of "stno.rtf".
    Failure ReadFullResults(codecheck::TextTally& tally);

private:
    codecheck::ResultsBinding Binding() const;

    std::shared_ptr<const host::MemberModel> model_;
    LONG language_;
    host::MemberHostObjects objects_;
    platform::ComPtr<IQDsnClient> code_;
    steeljp_threads::MemberCheck check_;
    std::vector<codecheck::KeptReportFields> templates_;
};

}  // namespace steelno_bench

// One member of a framework-A module as the host checks it: a code object of its own with its
// host client, host data objects of its own over the process's member, its definition made by a
// code service of its own, and a calculation object bound to them. Members on separate threads
// share nothing but the module and the read-only model.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "host/memberrun/full_results_reading.h"
#include "host/memberrun/member_texts.h"
#include "host/memberrun/text_content.h"
#include "host/objects/member_host_objects.h"
#include "host/testing/bench/com_bench_host.h"
#include "hostapi/iqdsn_client.h"

namespace codefw_bench {

// What failed, or null when every call succeeded: the benchmarks pass it to SkipWithError.
using Failure = const char*;

class BenchMember {
public:
    // mayBeEmpty names the value keys that legitimately have no line at the point whose full
    // results the benchmarks read; every other value key must have one. Throws
    // std::runtime_error naming the step that failed.
    BenchMember(const codecheck_bench::ComBenchHost& host, std::initializer_list<std::string_view> mayBeEmpty);

    // A module's member maker: the host set up by its first call, then a member of its own.
    static std::unique_ptr<BenchMember> Make(const codecheck_bench::ComBenchHost& host,
                                             std::initializer_list<std::string_view> mayBeEmpty);

    std::size_t PointCount() const { return model_->points.size(); }

    // One point in the host's pattern: select (slot 21), calculate (18), ratio (19), then the
    // point's messages (26), after which the next calculation reads the whole definition again.
    // A point the module could not check fails too: every point of a benchmark's member is
    // checkable.
    Failure CheckPoint(std::size_t index, double& ratio);

    // The full results of the point calculated last, as the host shows them: a results object
    // made ready (language library, units, definition, host data), then every result item, both
    // grid tables and every field of the module's report template.
    Failure ReadFullResults(codecheck::TextTally& tally);

    // A member without load cases has no deflection search: the checks its member type switches
    // on are switched off in the definition, as codecheck does for a member file without
    // loadCases, so that its results show none of them as asked.
    void SwitchOffDeflectionChecks();

private:
    codecheck::ResultsBinding Binding() const;

    std::shared_ptr<const host::MemberModel> model_;
    LONG language_;
    host::MemberHostObjects objects_;
    platform::ComPtr<IQDsnClient> code_;
    codecheck::MemberCheck check_;
    std::vector<codecheck::KeptReportFields> templates_;
};

}  // namespace codefw_bench

// steeljp's benchmark member: the example beam-column beam_column_h300.json checked through the
// module's COM objects, as the host checks it.
#pragma once

#include <cstddef>
#include <memory>

#include "common/codefw/benchmark/bench_main.h"

namespace steeljp_bench {

// The member's end, where every check runs: the point whose full results the benchmarks read.
inline constexpr std::size_t kPointAtEnd = 2;

// A member of its own on the process's host, which the first call sets up; throws
// std::runtime_error naming the step that failed.
std::unique_ptr<codefw_bench::BenchMember> MakeMember();

}  // namespace steeljp_bench

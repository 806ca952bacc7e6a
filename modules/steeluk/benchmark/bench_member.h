// steeluk's benchmark member: the beam-column beam_column_ub457.json beside this file, checked
// through the module's COM objects as the host checks it.
#pragma once

#include <cstddef>
#include <memory>

#include "common/codefw/benchmark/bench_main.h"

namespace steeluk_bench {

// The member's end, where the moments are largest and every check of compression with bending
// about both axes runs: the point whose full results the benchmarks read.
inline constexpr std::size_t kPointAtEnd = 2;

// A member of its own on the process's host, which the first call sets up; throws
// std::runtime_error naming the step that failed.
std::unique_ptr<codefw_bench::BenchMember> MakeMember();

}  // namespace steeluk_bench

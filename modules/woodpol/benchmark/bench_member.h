// woodpol's benchmark member, checked through the module's COM objects as codecheck checks it,
// and the registration of its points beside woodeu's member and the arithmetic control.
#pragma once

#include <cstddef>
#include <memory>

#include "common/codefw/benchmark/bench_member.h"
#include "host/testing/bench/bench_runs.h"

namespace woodpol_bench {

// A member of its own on the process's host, which the first call sets up; throws
// std::runtime_error naming the step that failed.
std::unique_ptr<codefw_bench::BenchMember> MakeMember();

// The point whose full results are read: the second, at 4.2 m, where buckling about z governs.
inline constexpr std::size_t kPointGoverning = 1;

// woodpol's points (BM_WoodpolPoints), woodeu's (BM_WoodeuPoints), the full results of a point of
// each (BM_FullResults of kPointGoverning, BM_WoodeuFullResults of woodeu's mid-span point) and
// the arithmetic control, on the threads asked for; then the benchmarks named on the command line
// (RunBenchmarks).
int RunBesideWoodeu(int argc, char** argv, codecheck_bench::Threads threads);

}  // namespace woodpol_bench

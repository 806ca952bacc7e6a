// woodpol's benchmark member, checked through the module's COM objects as codecheck checks it,
// and the registration of its points beside woodeu's member and the arithmetic control.
#pragma once

#include <memory>

#include "common/codefw/benchmark/bench_member.h"
#include "host/codecheck/bench/bench_runs.h"

namespace woodpol_bench {

// A member of its own on the process's host, which the first call sets up; throws
// std::runtime_error naming the step that failed.
std::unique_ptr<codefw_bench::BenchMember> MakeMember();

// woodpol's points (BM_WoodpolPoints), woodeu's (BM_WoodeuPoints) and the arithmetic control, on
// the threads asked for; then the benchmarks named on the command line (RunBenchmarks).
int RunBesideWoodeu(int argc, char** argv, codecheck_bench::Threads threads);

}  // namespace woodpol_bench

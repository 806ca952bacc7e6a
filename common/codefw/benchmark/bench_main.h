// The mains of the framework-A modules' member benchmarks: the member's points, the full results
// of one point and the arithmetic control registered, then the benchmarks named on the command
// line run. Each answers 1 when a benchmark failed and 2 for an unknown argument.
#pragma once

#include <cstddef>
#include <memory>

namespace codefw_bench {

class BenchMember;

// Makes a member for the calling thread; throws std::runtime_error naming what failed.
using MakeMember = std::unique_ptr<BenchMember> (*)();

// On one thread: BM_PointsInHostPattern and BM_FullResults of point (0-based).
int RunOnOneThread(int argc, char** argv, MakeMember make, std::size_t point);

// On 1, 2, 4 and 8 threads, each with a member of its own: BM_PointsThreaded and
// BM_FullResultsThreaded of point (0-based).
int RunOnOneToEightThreads(int argc, char** argv, MakeMember make, std::size_t point);

}  // namespace codefw_bench

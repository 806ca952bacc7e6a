// A steelru member check through the module's COM objects on one thread, as the host drives it,
// beside the arithmetic control: points per second in the host's pattern. Runs the built module
// from the build's bin folder over the example member simple_beam_i296.json. The module has no
// report template yet: no full results are read.
#include "host/codecheck/bench/bench_runs.h"
#include "modules/steelru/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    using steelru_bench::BenchMember;
    benchmark::RegisterBenchmark("BM_PointsInHostPattern", [](benchmark::State& state) {
        codecheck_bench::RunPoints<BenchMember>(state, &BenchMember::Make);
    });
    benchmark::RegisterBenchmark("ArithmeticControl", &bench_control::RunArithmetic);
    return codecheck_bench::RunBenchmarks(argc, argv);
}

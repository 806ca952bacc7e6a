// woodfr's benchmark member: woodeu's benchmark member over woodfr's module and code class, the
// torsion beam of woodfr's examples, read with woodfr's own detailed report.
#pragma once

#include <cstddef>
#include <memory>

#include "host/testing/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"
#include "modules/woodfr/fr_classes.h"

namespace woodfr_bench {

// Its shear with torsion and instantaneous deflection govern.
inline constexpr std::size_t kTorsionPoint = 0;

inline const codecheck_bench::ComBenchHost& FrProcessHost()
{
    static const codecheck_bench::ComBenchHost host({"woodfr.dll", woodfr::CLSID_E5fCode, WOODFR_BENCH_MEMBER});
    return host;
}

// Its main report "woodfr.rtf" the results object names, and its own detailed report.
inline std::unique_ptr<woodeu_bench::TimberBenchMember> MakeFrMember()
{
    return std::make_unique<woodeu_bench::TimberBenchMember>(FrProcessHost(), "woodfr_dr.rtf");
}

}  // namespace woodfr_bench

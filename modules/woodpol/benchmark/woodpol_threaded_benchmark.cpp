// The points of woodpol_com_benchmark on 1, 2, 4 and 8 threads, each thread with a member of its
// own; items per second of wall time over all threads, so that the scaling reads directly against
// the arithmetic control's on as many threads.
#include "modules/woodpol/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    return woodpol_bench::RunBesideWoodeu(argc, argv, codecheck_bench::Threads::OneToEight);
}

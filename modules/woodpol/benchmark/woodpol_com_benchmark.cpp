// A woodpol member check through the module's COM objects on one thread, in codecheck's pattern
// (select, 21, 18, 19, 26), beside woodeu's member in its own pattern and the arithmetic control:
// points per second, and full results per second of one point of each (a results object made
// ready and asked for every present item, both grid tables and every field of the report
// template, each text checked). Runs the built modules from the build's bin folder; a failed
// call, a point that was not checked or a text that should have content and has none stops its
// benchmark, and the program exits with 1.
#include "modules/woodpol/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    return woodpol_bench::RunBesideWoodeu(argc, argv, codecheck_bench::Threads::One);
}

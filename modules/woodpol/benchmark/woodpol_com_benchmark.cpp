// A woodpol member check through the module's COM objects on one thread, in codecheck's pattern
// (select, 21, 18, 19, 26), beside woodeu's member in its own pattern and the arithmetic control:
// points per second. Runs the built modules from the build's bin folder; a failed call or a point
// that was not checked stops its benchmark, and the program exits with 1.
#include "modules/woodpol/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    return woodpol_bench::RunBesideWoodeu(argc, argv, codecheck_bench::Threads::One);
}

// A steeluk member check through the module's COM objects on one thread, as the host drives it,
// beside the arithmetic control: points per second in the host's pattern and full results per
// second of the point at the end. Runs the built module from the build's bin folder.
#include "common/codefw/benchmark/bench_main.h"
#include "modules/steeluk/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    return codefw_bench::RunOnOneThread(argc, argv, &steeluk_bench::MakeMember, steeluk_bench::kPointAtEnd);
}

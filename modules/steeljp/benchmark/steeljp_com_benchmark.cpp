// A member check through the module's COM objects on one thread, as the host drives it, beside
// the arithmetic control: points per second in the host's pattern and full results per second
// of the point at the member's end, where every check runs. Runs the built module from the
// build's bin folder over the example member beam_column_h300.json.
#include "common/codefw/benchmark/bench_main.h"
#include "modules/steeljp/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    return codefw_bench::RunOnOneThread(argc, argv, &steeljp_bench::MakeMember, steeljp_bench::kPointAtEnd);
}

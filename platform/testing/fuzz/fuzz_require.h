// What a fuzz target holds of its reader: a broken rule prints where and aborts, which both the
// fuzzer and the corpus replay report as a fault of the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// The place comes from the builtins of GCC and clang: clang 14 has no std::source_location.
inline void Require(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (holds) return;
    std::fprintf(stderr, "%s:%d: a rule of the reader does not hold\n", file, line);
    std::abort();
}

}  // namespace fuzzing

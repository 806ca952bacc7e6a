#include "host/codecheck/cli/sanitizer_end.h"

#include <cstdlib>
#include <string_view>

// The sanitizers' entry points; absent, and null, without them.
extern "C" void __asan_print_accumulated_stats() __attribute__((weak));
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace codecheck {
namespace {

// Whether ASAN_OPTIONS sets "atexit" (its last setting counts).
bool AsksForExitStatistics()
{
    const char* options = std::getenv("ASAN_OPTIONS");
    bool asked = false;
    for (std::string_view rest = options ? options : ""; !rest.empty();) {
        const std::size_t end = rest.find_first_of(":, \t\n");
        const std::string_view option = rest.substr(0, end);
        if (option == "atexit=1" || option == "atexit=true") asked = true;
        if (option == "atexit=0" || option == "atexit=false") asked = false;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return asked;
}

}  // namespace

void EndSanitizers()
{
    if (__asan_print_accumulated_stats && AsksForExitStatistics()) __asan_print_accumulated_stats();
    if (__lsan_do_leak_check) __lsan_do_leak_check();
}

}  // namespace codecheck

#include "host/codecheck/cli/run_process.h"

#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace codecheck {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The main thread's stack as the limit gives it (8 MiB as a rule), 1 GiB where it has none; only
// what is used is ever backed.
constexpr std::size_t kUnlimitedStack = std::size_t{1} << 30;
constexpr std::size_t kSmallestStack = std::size_t{1} << 20;

std::size_t StackSize()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kUnlimitedStack)
        return kUnlimitedStack;
    return limit.rlim_cur < kSmallestStack ? kSmallestStack : static_cast<std::size_t>(limit.rlim_cur);
}

// A stack with an unmapped page below it, as a thread's has, so that running over it faults. Never
// unmapped once a child runs on it.
struct Stack {
    char* base = nullptr;  // null where it could not be mapped
    std::size_t size = 0;

    char* Top() const { return base + size; }
};

Stack NewStack()
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    Stack stack{nullptr, StackSize() + page};
    void* base = ::mmap(nullptr, stack.size, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (base == MAP_FAILED) return {};
    if (::mprotect(base, page, PROT_NONE) != 0) {
        ::munmap(base, stack.size);
        return {};
    }
    stack.base = static_cast<char*>(base);
    return stack;
}

pid_t Forked(int (*body)(void*), void* argument)
{
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(body(argument));
    return child;
}

}  // namespace

pid_t StartBelow(int (*body)(void*), void* argument)
{
    if (kSanitized) return Forked(body, argument);
    const Stack stack = NewStack();
    if (!stack.base) return -1;
    const pid_t child = ::clone(body, stack.Top(), CLONE_VM | SIGCHLD, argument);
    if (child >= 0) return child;
    const int error = errno;
    ::munmap(stack.base, stack.size);
    if (error == EINVAL || error == ENOSYS || error == EPERM) return Forked(body, argument);
    errno = error;
    return -1;
}

}  // namespace codecheck

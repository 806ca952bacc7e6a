// A system call made without the C library: its result, or -errno, and errno never written. The
// processes above codecheck's run share its memory, thread-local errno included (run_process.h),
// and wait there while the run goes on: what they call then must leave the run's errno alone.
#pragma once

#include <sys/syscall.h>

namespace codecheck {

#if defined(__x86_64__)
inline long RawSyscall(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0)
{
    register long r10 asm("r10") = d;
    register long r8 asm("r8") = e;
    long result;
    asm volatile("syscall"
                 : "=a"(result)
                 : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8)
                 : "rcx", "r11", "memory");
    return result;
}
#elif defined(__aarch64__)
inline long RawSyscall(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0)
{
    register long x8 asm("x8") = number;
    register long x0 asm("x0") = a;
    register long x1 asm("x1") = b;
    register long x2 asm("x2") = c;
    register long x3 asm("x3") = d;
    register long x4 asm("x4") = e;
    asm volatile("svc 0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2), "r"(x3), "r"(x4) : "memory");
    return x0;
}
#else
#error "codecheck's reaper makes its system calls itself on x86-64 and AArch64 only"
#endif

// This process's id.
inline long OwnId() { return RawSyscall(SYS_getpid); }

// A pointer as a system call's argument.
template <class T>
long Arg(T* pointer)
{
    return reinterpret_cast<long>(pointer);
}

}  // namespace codecheck

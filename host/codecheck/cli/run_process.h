// A process started below this one for codecheck's run or its reaper. It shares this process's
// memory (clone with CLONE_VM, on a stack of its own): what a fork costs, a copy of the address
// space made and torn down, is the reaper's whole cost on a machine where that copy is dear
// (run_end_benchmark). It has its own descriptors, signal actions and mask, and its own parent and
// children, as a forked one has. The process above uses none of the shared memory while it lives
// but its own stack, and calls the kernel itself (raw_syscall.h), so that nothing of the C library's
// thread state (errno) is written by both. A build with a sanitizer, which keeps its books by
// thread (the leak check finds a thread's stack and thread-local data by its id), forks instead,
// and so does a system whose rules refuse the clone (a sandbox's filter of system calls). valgrind
// stops at that clone (it knows a thread's and a fork's only): check codecheck's memory with the
// sanitizer build instead.
#pragma once

#include <sys/types.h>

namespace codecheck {

// Starts body(argument) in a child, which body ends (it never returns). The child's id, or -1 with
// errno set.
pid_t StartBelow(int (*body)(void*), void* argument);

}  // namespace codecheck

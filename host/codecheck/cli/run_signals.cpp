#include "host/codecheck/cli/run_signals.h"

#include <csignal>
#include <cstring>


namespace codecheck {
namespace {

struct Row {
    int signal;
    OnSignal action;
    bool raisedByCode = false;
};

// The kernel's standard signals; 32 and up are the real-time ones.
constexpr Row kStandard[] = {
    {SIGHUP, OnSignal::kPassOn},          {SIGINT, OnSignal::kPassOn},      {SIGQUIT, OnSignal::kPassOn},
    {SIGILL, OnSignal::kEndRun, true},    {SIGTRAP, OnSignal::kEndRun, true}, {SIGABRT, OnSignal::kPassOn, true},
    {SIGBUS, OnSignal::kEndRun, true},    {SIGFPE, OnSignal::kEndRun, true}, {SIGKILL, OnSignal::kNone},
    {SIGUSR1, OnSignal::kPassOn},         {SIGSEGV, OnSignal::kEndRun, true}, {SIGUSR2, OnSignal::kPassOn},
    {SIGPIPE, OnSignal::kPassOn},         {SIGALRM, OnSignal::kPassOn},     {SIGTERM, OnSignal::kPassOn},
    {SIGSTKFLT, OnSignal::kPassOn},       {SIGCHLD, OnSignal::kChildEnded}, {SIGCONT, OnSignal::kContinue},
    {SIGSTOP, OnSignal::kNone},           {SIGTSTP, OnSignal::kStop},       {SIGTTIN, OnSignal::kStop},
    {SIGTTOU, OnSignal::kStop},           {SIGURG, OnSignal::kNone},        {SIGXCPU, OnSignal::kPassOn},
    {SIGXFSZ, OnSignal::kPassOn},         {SIGVTALRM, OnSignal::kPassOn},   {SIGPROF, OnSignal::kPassOn},
    {SIGWINCH, OnSignal::kNone},          {SIGIO, OnSignal::kPassOn},       {SIGPWR, OnSignal::kPassOn},
    {SIGSYS, OnSignal::kEndRun, true},
};

const Row* RowOf(int signal)
{
    for (const Row& row : kStandard)
        if (row.signal == signal) return &row;
    return nullptr;
}

// The C library's own: a thread's cancellation and its set-id broadcast, which it answers only
// from its own process.
constexpr int kLibraryKept = 33;

}  // namespace

OnSignal ActionOn(int signal)
{
    if (const Row* row = RowOf(signal)) return row->action;
    if (signal < 32 || signal > kKernelSignals) return OnSignal::kNone;
    return signal <= kLibraryKept ? OnSignal::kEndRun : OnSignal::kPassOn;
}

bool RaisedByCode(int signal)
{
    const Row* row = RowOf(signal);
    return row && row->raisedByCode;
}

KernelSignals Taken()
{
    KernelSignals taken = 0;
    for (int signal = 1; signal <= kKernelSignals; ++signal)
        if (ActionOn(signal) != OnSignal::kNone) taken |= Only(signal);
    return taken;
}

SignalName NameOf(int signal)
{
    SignalName name;
    if (const char* abbreviation = sigabbrev_np(signal)) {
        name << "SIG" << abbreviation;
    } else if (signal >= SIGRTMIN && signal <= SIGRTMAX) {
        name << "SIGRTMIN";
        if (signal > SIGRTMIN) name << "+" << signal - SIGRTMIN;
    }
    return name;
}

}  // namespace codecheck

/*
 * Records the calls of a host object and picks the injected failure for each. Serve comes to
 * Record only while logging is on; storing the call, counting it and matching the faults happen
 * under one lock, so concurrent calls get different numbers. Readers check that logging is on and
 * then copy under the same lock.
 */
#include "host/objects/call_log.h"

#include <stdexcept>
#include <utility>

namespace host {
namespace {

std::atomic<bool>& DefaultLogging()
{
    // Initialised at first use, so even a log built during static initialisation finds it ready.
    static std::atomic<bool> on{false};
    return on;
}

}  // namespace

void CallLog::FailCall(int slot, int nth, HRESULT hr)
{
    const std::lock_guard lock(mutex_);
    faults_.push_back({slot, nth, hr});
    StartLogging();
}

void CallLog::ClearFaults()
{
    const std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<Call> CallLog::Calls() const
{
    ExpectLogging();
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> CallLog::ArgsOf(int slot) const
{
    ExpectLogging();
    const std::lock_guard lock(mutex_);
    std::vector<std::string> args;
    for (const Call& call : calls_)
        if (call.slot == slot) args.push_back(call.args);
    return args;
}

int CallLog::CountOf(int slot) const
{
    ExpectLogging();
    const std::lock_guard lock(mutex_);
    auto found = counts_.find(slot);
    return found == counts_.end() ? 0 : found->second;
}

void CallLog::Clear()
{
    const std::lock_guard lock(mutex_);
    calls_.clear();
    counts_.clear();
}

std::optional<HRESULT> CallLog::Record(int slot, std::string args)
{
    const std::lock_guard lock(mutex_);
    calls_.push_back({slot, std::move(args)});
    const int nth = ++counts_[slot];
    // The first match in order of injection wins: if nth 0 was added before nth 2, call 2 still
    // gets the result of nth 0.
    for (const Fault& fault : faults_)
        if (fault.slot == slot && (fault.nth == 0 || fault.nth == nth)) return fault.hr;
    return std::nullopt;
}

void CallLog::ExpectLogging() const
{
    if (!Logging()) throw std::logic_error("the calls of a host object are read while its logging is off");
}

void CallLog::SetLoggingByDefault(bool on) { DefaultLogging().store(on); }

bool CallLog::LoggingByDefault() { return DefaultLogging().load(); }

CallLogging::CallLogging() : previous_(DefaultLogging().exchange(true)) {}

CallLogging::~CallLogging() { CallLog::SetLoggingByDefault(previous_); }

}  // namespace host

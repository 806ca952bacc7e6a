#include "host/objects/call_log.h"

#include <utility>

namespace host {

void CallLog::FailCall(int slot, int nth, HRESULT hr)
{
    faults_.push_back({slot, nth, hr});
}

std::vector<std::string> CallLog::ArgsOf(int slot) const
{
    std::vector<std::string> args;
    for (const Call& call : calls_)
        if (call.slot == slot) args.push_back(call.args);
    return args;
}

int CallLog::CountOf(int slot) const
{
    auto found = counts_.find(slot);
    return found == counts_.end() ? 0 : found->second;
}

void CallLog::Clear()
{
    calls_.clear();
    counts_.clear();
}

std::optional<HRESULT> CallLog::Record(int slot, std::string args)
{
    calls_.push_back({slot, std::move(args)});
    const int nth = ++counts_[slot];
    for (const Fault& fault : faults_)
        if (fault.slot == slot && (fault.nth == 0 || fault.nth == nth)) return fault.hr;
    return std::nullopt;
}

bool& CallLog::LoggingByDefault()
{
    static bool on = true;
    return on;
}

void CallLog::SetLoggingByDefault(bool on) { LoggingByDefault() = on; }

}  // namespace host

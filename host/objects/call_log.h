// What a host object was asked, in order, and the failures a test told it to answer.
//
// Every slot of a host object goes through Serve: the call is logged with its input arguments,
// an injected failure is answered without doing the operation, and no exception leaves the slot.
#pragma once

#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "host/objects/arg_text.h"
#include "platform/com/hresult.h"

namespace host {

struct Call {
    int slot;
    std::string args;  // input arguments as ArgList writes them; out pointers are not listed

    bool operator==(const Call&) const = default;
};

class CallLog {
public:
    // Answer hr at the nth call of slot (1-based, counted since the last Clear); 0 = every call.
    void FailCall(int slot, int nth, HRESULT hr);
    void ClearFaults() { faults_.clear(); }

    const std::vector<Call>& Calls() const { return calls_; }
    // Arguments of every call of one slot, in order.
    std::vector<std::string> ArgsOf(int slot) const;
    int CountOf(int slot) const;
    // Forgets the calls and restarts the call numbering; injected faults stay.
    void Clear();

    // Logs the call; the injected result for it, if any.
    std::optional<HRESULT> Record(int slot, std::string args);

    // A host that only serves (a benchmark) keeps no log and injects no faults; every log made
    // afterwards starts so. Logging is on unless turned off.
    static void SetLoggingByDefault(bool on);

    template <class Body, class... Args>
    HRESULT Serve(int slot, const Body& body, const Args&... args) noexcept
    {
        try {
            if (!logging_) return body();
            if (std::optional<HRESULT> injected = Record(slot, ArgList(args...))) return *injected;
            return body();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
    }

private:
    struct Fault {
        int slot;
        int nth;
        HRESULT hr;
    };

    static bool& LoggingByDefault();

    bool logging_ = LoggingByDefault();
    std::vector<Call> calls_;
    std::map<int, int> counts_;  // calls per slot since the last Clear
    std::vector<Fault> faults_;
};

}  // namespace host

// What a host object was asked, in order, and the failures a test told it to answer.
//
// Every slot of a host object goes through Serve: an injected failure is answered without doing
// the operation, and no exception leaves the slot. A host that only serves keeps nothing: the
// calls are logged (with their input arguments) once a test turns logging on for the object
// (StartLogging), for every object made while a CallLogging scope lasts, or by injecting a
// failure, whose nth call is counted in the log. Reading a log that is off is a mistake of the
// test and throws std::logic_error, so that no assertion passes on a log that never listened.
//
// Several threads may call one object: the log and the fault table are kept under a lock, and
// a log that is off costs one atomic load per call.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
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
    CallLog() = default;
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    // Logs every call from now on.
    void StartLogging() { logging_.store(true, std::memory_order_release); }
    bool Logging() const { return logging_.load(std::memory_order_acquire); }

    // Answer hr at the nth call of slot (1-based, counted since the last Clear or since logging
    // started); 0 = every call. Starts logging.
    void FailCall(int slot, int nth, HRESULT hr);
    void ClearFaults();

    std::vector<Call> Calls() const;
    // Arguments of every call of one slot, in order.
    std::vector<std::string> ArgsOf(int slot) const;
    int CountOf(int slot) const;
    // Forgets the calls and restarts the call numbering; injected faults and logging stay.
    void Clear();

    // Whether logs made from now on start logging; off unless a test turns it on.
    static void SetLoggingByDefault(bool on);
    static bool LoggingByDefault();

    // The body is taken by value and handed on by value: a call served without logging keeps its
    // captures and arguments in registers and saves none of them.
    template <class Body, class... Args>
    HRESULT Serve(int slot, Body body, const Args&... args) noexcept
    {
        if (!logging_.load(std::memory_order_acquire)) [[likely]]
            return Run(body);
        return ServeLogged<Body, Args...>(slot, body, args...);
    }

private:
    template <class Body>
    [[gnu::always_inline]] static HRESULT Run(const Body& body) noexcept
    {
        try {
            return body();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
    }

    // Out of line, so that a call served without logging sets up no frame for the formatting.
    template <class Body, class... Args>
    [[gnu::noinline, gnu::cold]] HRESULT ServeLogged(int slot, Body body, Args... args) noexcept
    {
        std::optional<HRESULT> injected;
        const HRESULT logged = Run([&] {
            injected = Record(slot, ArgList(args...));
            return S_OK;
        });
        if (FAILED(logged)) return logged;
        return injected ? *injected : Run(body);
    }

    struct Fault {
        int slot;
        int nth;
        HRESULT hr;
    };

    // Logs the call; the injected result for it, if any.
    std::optional<HRESULT> Record(int slot, std::string args);
    // Throws std::logic_error when logging is off.
    void ExpectLogging() const;

    std::atomic<bool> logging_ = LoggingByDefault();
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<int, int> counts_;  // calls per slot since the last Clear
    std::vector<Fault> faults_;
};

// Logging on for every host object made while the scope lasts (a test's or a fixture's); the
// default before it comes back at its end.
class CallLogging {
public:
    CallLogging();
    ~CallLogging();
    CallLogging(const CallLogging&) = delete;
    CallLogging& operator=(const CallLogging&) = delete;

private:
    bool previous_;
};

}  // namespace host

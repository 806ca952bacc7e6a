// A dialog script of the stand-ins installed for the lifetime of an object; the script installed
// before comes back at its end. Slot is the library's accessor of the installed script.
#pragma once

#include <utility>

namespace host::libs {

template <class Script, Script& (*Slot)()>
class ScopedScript {
public:
    explicit ScopedScript(Script script) : previous_(std::exchange(Slot(), std::move(script))) {}
    ~ScopedScript() { Slot() = std::move(previous_); }
    ScopedScript(const ScopedScript&) = delete;
    ScopedScript& operator=(const ScopedScript&) = delete;

private:
    Script previous_;
};

}  // namespace host::libs

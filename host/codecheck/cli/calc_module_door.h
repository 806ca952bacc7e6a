// The modules a member is checked through by a factory export (steelnl.dll), which are not
// registered: found beside codecheck or where the host's libraries are installed, never in the
// folder codecheck runs in; opened once, loaded first in a test process (load_probe.h) within the
// wait, then in codecheck's process through the file opened, once a run, before the first member
// of their code. A module refused is refused for each member of its code, naming the file, and the
// other members are checked. A module loaded stays loaded until the process ends, as the host
// keeps its modules (and platform::ClassServers a registered one): unloading it would run its
// code again, after its members were checked.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/dynlib/dynlib.h"

namespace codecheck {

class CalcModuleDoor {
public:
    explicit CalcModuleDoor(std::chrono::seconds wait) : wait_(wait) {}
    CalcModuleDoor(const CalcModuleDoor&) = delete;
    CalcModuleDoor& operator=(const CalcModuleDoor&) = delete;

    // The module of that file name, loaded for the run. Throws std::runtime_error naming the
    // file and why when it cannot be.
    HMODULE Load(const std::string& moduleFile);

private:
    struct Admission {
        HMODULE loaded = nullptr;  // never freed
        std::string refusal;
    };

    std::chrono::seconds wait_;
    std::map<std::string, Admission> modules_;
};

}  // namespace codecheck

// The code object of a framework-B module, the first object the host creates: it hands the host
// client to the module (HostClient), creates the code service and reports the module's units
// (kind 1 "cm" with the factor 10000, as every code module reports it), module kind 2 and
// special flag 0.
#pragma once

#include "common/modulecore/code_object.h"

namespace timberfw {

// Framework B keeps the host client in its module-wide HostClient.
struct FrameworkBCode {
    static constexpr LONG kModuleKind = 2;
    static modulecore::ModuleServer& Server();
    static int BindHost(HostClientSite* host);
};

class CoEu5Code : public modulecore::CodeObject<FrameworkBCode> {};

}  // namespace timberfw

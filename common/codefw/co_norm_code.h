// The code object: the first object the host creates. It keeps the host client, creates the
// code service and reports the module's units and kind. Framework A's answers: module kind 1,
// the module's special flag, and the units of the module's unit table (kind 1 "cm" with the
// factor 10000).
#pragma once

#include "common/modulecore/code_object.h"

namespace codefw {

// Framework A keeps the host client in its module context.
struct FrameworkACode {
    static constexpr LONG kModuleKind = 1;
    static modulecore::ModuleServer& Server();
    static int BindHost(HostClientSite* host);
    static LONG SpecialFlag();
};

class CoNormCode : public modulecore::CodeObject<FrameworkACode> {};

}  // namespace codefw

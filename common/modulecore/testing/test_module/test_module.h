// The module-global state of the test module: its COM server and the host client it keeps for
// the life of the library.
#pragma once

#include "common/modulecore/host_client_holder.h"
#include "common/modulecore/module_server.h"

namespace testmodule {

class TestModule : public modulecore::ModuleServer {
public:
    using ModuleServer::ModuleServer;
    modulecore::HostClientHolder& Host() { return host_; }

private:
    modulecore::HostClientHolder host_;
};

TestModule& ThisTestModule();

}  // namespace testmodule

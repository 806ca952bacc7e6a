// The host around the benchmarks, set up once per process as a host application sets itself up:
// call logging off, the host's data stream and unit service classes registered (by plain
// factories that keep none of the objects they make), the built steeljp module registered in a
// registry file of its own, its code object created through the registry and handed the host
// client, and the example member read from its file.
#pragma once

#include <memory>
#include <string>

#include "host/objects/client_site.h"
#include "host/objects/member_model.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/comptr.h"

namespace steeljp_bench {

class BenchHost {
public:
    // The one host of the process; its setup runs at the first call.
    static BenchHost& Get();

    // Empty when the host is ready, else what failed.
    const std::string& Error() const { return error_; }
    std::shared_ptr<const host::MemberModel> Model() const { return model_; }
    IQDsnClient* Code() const { return code_.Get(); }  // borrowed
    LONG Language() const { return 1; }
    // Where the module's language library and report template lie.
    std::string LanguageDirectory() const;

private:
    BenchHost();
    void SetUp();

    std::string error_;
    std::shared_ptr<const host::MemberModel> model_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<IQDsnClient> code_;
};

}  // namespace steeljp_bench

// The host around a module's member benchmarks, set up once per process as a host application
// sets itself up: call logging off, the host's data stream and unit service classes registered
// for the life of the process, the built module registered in a registry file of its own, and
// the member read from its file. Members on separate threads share it read-only.
#pragma once

#include <memory>
#include <string>

#include "host/objects/member_model.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/comptr.h"

namespace codecheck_bench {

struct BenchedModule {
    std::string moduleFile;  // in the bin folder
    CLSID codeClass;
    std::string memberFile;  // relative to the bin folder
    // What the benchmark adds to the member as read (a check switched on, say); may be null.
    void (*adjust)(host::MemberModel& model) = nullptr;
};

class ComBenchHost {
public:
    // The setup runs here; a failure is kept in Error.
    explicit ComBenchHost(const BenchedModule& module);

    // Empty when the host is ready, else what failed.
    const std::string& Error() const { return error_; }
    std::shared_ptr<const host::MemberModel> Model() const { return model_; }
    LONG Language() const { return 1; }
    // Where the module's language library and report templates lie.
    std::string Directory() const;
    // A code object of the module, handed a host client of its own. Throws std::runtime_error
    // naming the step that failed.
    platform::ComPtr<IQDsnClient> CreateCode() const;

private:
    void SetUp(const BenchedModule& module);

    std::string error_;
    CLSID codeClass_{};
    std::shared_ptr<const host::MemberModel> model_;
};

}  // namespace codecheck_bench

// The built steeljp module loaded and registered in a registry file of its own, beside the
// host's classes, with the example members that need no host tool and the report template's
// fields: what a run of separate members on many threads starts from.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/memberrun/member_texts.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/member_model.h"
#include "hostapi/iqdsn_client.h"
#include "platform/dynlib/dynlib.h"

namespace steeljp_threads {

class LoadedSteeljp {
public:
    // Turns the host's call logging off (its logs are for one thread) until destroyed.
    LoadedSteeljp();
    LoadedSteeljp(const LoadedSteeljp&) = delete;
    LoadedSteeljp& operator=(const LoadedSteeljp&) = delete;
    ~LoadedSteeljp();

    // Empty when everything is in place; otherwise what failed.
    const std::string& Failure() const { return failure_; }

    // A host client site answering the language and the folder of the language libraries.
    static platform::ComPtr<host::ClientSite> MakeSite();
    // A new code object of the module; null when it cannot be created.
    static platform::ComPtr<IQDsnClient> CreateCodeObject();

    static const std::vector<std::string>& MemberNames();
    const std::vector<std::shared_ptr<const host::MemberModel>>& Models() const { return models_; }
    const std::vector<codecheck::ReportField>& Report() const { return report_; }

private:
    std::filesystem::path registryDir_;
    host::HostClasses classes_;
    HMODULE module_ = nullptr;
    std::vector<codecheck::ReportField> report_;
    std::vector<std::shared_ptr<const host::MemberModel>> models_;
    std::string failure_;
};

}  // namespace steeljp_threads

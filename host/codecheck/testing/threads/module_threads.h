// A built module checked on many threads at once, as a host checking a whole building model
// does: each check takes codecheck's own path for the module's code (a code object and host
// objects of its own, the adjoining-members tools among them, or a calculation object of the
// module's factory export) and prints its points with their result items and report fields, as
// `codecheck check --items --report --format json` does. Or each check makes a host of its own,
// as codecheck's runs side by side in one process do (a batch host or a server): its classes
// registered for the check, its member read from its file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/objects/host_classes.h"
#include "host/objects/member_model.h"

namespace module_threads {

// One check's printout, or what stopped it.
struct CheckText {
    std::string printout;
    std::string failure;  // empty when the check ran to its end

    bool operator==(const CheckText&) const = default;
};

class LoadedModule {
public:
    // Loads the module (a file in the bin folder) and registers it in a registry file of its
    // own beside the host's classes, and reads the members (files of examplesDir), whose shear
    // forces the host's force calculator answers. Turns the host's call logging off until
    // destroyed.
    LoadedModule(const std::string& module, const std::filesystem::path& examplesDir,
                 const std::vector<std::string>& members);
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule();

    // Empty when everything is in place; otherwise what failed.
    const std::string& Failure() const { return failure_; }
    std::size_t MemberCount() const { return models_.size(); }

    // Checks member m from the start, on the calling thread.
    CheckText Check(std::size_t m) const;
    // The same of member m with a host of its own: the host's classes registered while it runs,
    // the member read from its file and known to that host's force calculator alone.
    CheckText CheckOnOwnHost(std::size_t m) const;
    // Revokes the host's classes registered here, which know every member: from now on only the
    // runs' own hosts are registered (CheckOnOwnHost), each while it runs.
    void RevokeHostClasses() { classes_.reset(); }

private:
    CheckText CheckModel(const std::shared_ptr<const host::MemberModel>& model) const;

    std::filesystem::path registryDir_;
    std::vector<std::filesystem::path> files_;
    std::optional<host::HostClasses> classes_{std::in_place};
    std::vector<std::shared_ptr<const host::MemberModel>> models_;
    std::string failure_;
};

}  // namespace module_threads

#include "host/codecheck/testing/threads/module_threads.h"

#include <unistd.h>

#include <exception>
#include <sstream>
#include <stdexcept>

#include "host/codecheck/drive/calc_check_driver.h"
#include "host/codecheck/drive/check_driver.h"
#include "host/codecheck/output/check_output.h"
#include "host/codemodules/installed_codes.h"
#include "host/codemodules/module_registration.h"
#include "host/objects/calc_member.h"
#include "host/objects/call_log.h"
#include "host/objects/member_json.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace module_threads {
namespace {

namespace fs = std::filesystem;

codecheck::CheckOptions FullResults()
{
    codecheck::CheckOptions options;
    options.language = 1;
    options.languageDirectory = test_paths::BinDir();
    options.items = true;
    options.report = true;
    return options;
}

// The driver codecheck takes for the member's code; a COM member is checked to the one code
// installed, the module's (a module that is another's code under its own identity checks that
// module's members, which name the other code).
std::unique_ptr<codecheck::CheckDriver> DriverOf(const host::MemberModel& model,
                                                 const codecheck::CheckOptions& options)
{
    if (model.calcMember) {
        const host::CalcModuleCode* code = host::FindCalcModuleCode(model.code);
        if (!code) throw std::runtime_error(model.code + " is not checked through a factory export");
        // Loaded for the process by the set-up (LoadAndRegisterModule).
        const std::string module(code->moduleFile);
        return std::make_unique<codecheck::CalcCheckDriver>(module, GetModuleHandle(module.c_str()));
    }
    return codecheck::DriverFor(codecheck::ChooseCode(""), options);
}

}  // namespace

LoadedModule::LoadedModule(const std::string& module, const fs::path& examplesDir,
                           const std::vector<std::string>& members)
{
    host::CallLog::SetLoggingByDefault(false);
    registryDir_ = fs::temp_directory_path() / ("module_threads_" + std::to_string(::getpid()));
    fs::create_directories(registryDir_);
    platform::registry::SetFilePath((registryDir_ / "registry.txt").string());
    try {
        if (FAILED(classes_->Status())) throw std::runtime_error("registering the host's classes failed");
        codecheck::LoadAndRegisterModule(test_paths::BinDir() + module);
        for (const std::string& member : members) {
            files_.push_back(examplesDir / member);
            models_.push_back(std::make_shared<const host::MemberModel>(host::LoadMemberFile(files_.back())));
        }
        // The host's force calculator answers the shear forces of each member by its number, as
        // codecheck's host does for the member it checks.
        for (const auto& model : models_) classes_->Applications().AddMember(model);
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
}

LoadedModule::~LoadedModule()
{
    platform::registry::SetFilePath("");
    std::error_code ignored;
    fs::remove_all(registryDir_, ignored);
    host::CallLog::SetLoggingByDefault(true);
}

CheckText LoadedModule::Check(std::size_t m) const { return CheckModel(models_.at(m)); }

CheckText LoadedModule::CheckOnOwnHost(std::size_t m) const
{
    try {
        host::HostClasses classes;  // registered for this check alone, revoked at its end
        if (FAILED(classes.Status())) throw std::runtime_error("registering the host's classes failed");
        auto model = std::make_shared<const host::MemberModel>(host::LoadMemberFile(files_.at(m)));
        classes.Applications().AddMember(model);
        return CheckModel(model);
    } catch (const std::exception& error) {
        return CheckText{"", error.what()};
    }
}

CheckText LoadedModule::CheckModel(const std::shared_ptr<const host::MemberModel>& model) const
{
    CheckText text;
    try {
        const codecheck::CheckOptions options = FullResults();
        const std::unique_ptr<codecheck::CheckDriver> driver = DriverOf(*model, options);
        std::ostringstream out;
        const std::unique_ptr<codecheck::CheckListener> printer = codecheck::JsonPrinter(out);
        driver->Check(model, options, *printer);
        text.printout = out.str();
    } catch (const std::exception& error) {
        text.failure = error.what();
    }
    return text;
}

}  // namespace module_threads

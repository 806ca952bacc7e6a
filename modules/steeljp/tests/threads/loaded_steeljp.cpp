/*
 * Sets up one process-wide steeljp environment and hands out objects from it. The constructor
 * points the registry at a file in a temporary folder, loads the DLL, has it register itself, then
 * reads the report fields and member models. Site and code object creation are static, yet a code
 * object can be created only once that registration has been done. The first step to fail stops or
 * marks the setup through the failure text.
 */
#include "modules/steeljp/tests/threads/loaded_steeljp.h"

#include <unistd.h>

#include "host/memberrun/report_template.h"
#include "host/objects/call_log.h"
#include "host/objects/host_object.h"
#include "host/objects/member_json.h"
#include "modules/steeljp/steeljp_classes.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace steeljp_threads {
namespace {

namespace fs = std::filesystem;

constexpr LONG kSiteLanguage = 1;

}  // namespace

LoadedSteeljp::LoadedSteeljp()
{
    host::CallLog::SetLoggingByDefault(false);
    // The process id keeps test programs running at the same time out of each other's registry
    // file; two instances in one process would share the folder.
    registryDir_ = fs::temp_directory_path() / ("module_threads_" + std::to_string(::getpid()));
    fs::create_directories(registryDir_);
    platform::registry::SetFilePath((registryDir_ / "registry.txt").string());
    if (FAILED(classes_.Status())) {
        // This and the next two early returns leave the models empty, so a caller must look at
        // Failure() before taking an index modulo their count.
        failure_ = "registering the host's classes";
        return;
    }
    module_ = LoadLibrary((test_paths::BinDir() + "steeljp.dll").c_str());
    if (!module_) {
        failure_ = "loading steeljp.dll: " + platform::LastLoadError();
        return;
    }
    if (platform::GetProc<DllRegisterServerFn>(module_, "DllRegisterServer")() != S_OK) {
        failure_ = "registering steeljp.dll";
        return;
    }
    report_ = codecheck::LoadReportTemplate(test_paths::BinDir() + "steeljp.rtf").fields;
    if (report_.empty()) failure_ = "reading the report template";
    // Models keep the order of MemberNames(), since the threads test uses one index for both
    // lists.
    for (const std::string& member : MemberNames())
        models_.push_back(std::make_shared<const host::MemberModel>(host::LoadMemberFile(fs::path(test_paths::FromBin(EXAMPLES_DIR)) / member)));
}

LoadedSteeljp::~LoadedSteeljp()
{
    platform::registry::SetFilePath("");
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(registryDir_, ignored);
    host::CallLog::SetLoggingByDefault(true);
}

platform::ComPtr<host::ClientSite> LoadedSteeljp::MakeSite()
{
    platform::ComPtr<host::ClientSite> site = host::MakeHostObject<host::ClientSite>();
    site->SetLanguage(kSiteLanguage);
    site->SetLanguageDirectory(test_paths::BinDir());
    return site;
}

platform::ComPtr<IQDsnClient> LoadedSteeljp::CreateCodeObject()
{
    platform::ComPtr<IQDsnClient> code;
    if (FAILED(CoCreateInstance(steeljp::CLSID_NormCode, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid,
                                code.OutVoid())))
        code.Reset();
    return code;
}

const std::vector<std::string>& LoadedSteeljp::MemberNames()
{
    // The example members that need no host tool (adjoining members, buckling data).
    static const std::vector<std::string> names = {
        "beam_column_h300.json",          "aij_beam_column_h400.json",          "aij_beam_lateral_buckling_h400.json",
        "tension_angle_l75.json",         "aij_angle_l100_width_thickness.json", "aij_tension_net_area_h400.json",
        "beam_moment_gradient_h400.json",
    };
    return names;
}

}  // namespace steeljp_threads

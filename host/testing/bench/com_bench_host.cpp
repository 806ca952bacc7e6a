/*
 * Setting up and using the host are split. The constructor runs SetUp and turns a thrown
 * std::exception into the text that Error returns, and CreateCode throws that text again instead
 * of working on a half-built host. Once SetUp has passed, CreateCode makes objects through COM
 * from the class the module registered.
 */
#include "host/testing/bench/com_bench_host.h"

#include <cerrno>
#include <exception>

#include "host/codemodules/module_registration.h"
#include "host/codemodules/require.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_json.h"
#include "host/objects/unit_service.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace codecheck_bench {
namespace {

using codecheck::Require;
using platform::ComPtr;

// Registered for the life of the process: the benchmarks end with it.
template <class T>
void RegisterHostClass(REFCLSID clsid, const char* what)
{
    ComPtr<IClassFactory> factory;
    Require(platform::CreateHostClassFactory<T>(factory.Out()), std::string("making the factory of ") + what);
    // Revoking the class would take this cookie; it is dropped because the registration is never
    // undone.
    DWORD cookie = 0;
    Require(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
            std::string("registering ") + what);
}

}  // namespace

ComBenchHost::ComBenchHost(const BenchedModule& module) : codeClass_(module.codeClass)
{
    try {
        SetUp(module);
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

// File names are appended to this directly, so the path has to end with a slash.
std::string ComBenchHost::Directory() const { return test_paths::BinDir(); }

void ComBenchHost::SetUp(const BenchedModule& module)
{
    host::CallLog::SetLoggingByDefault(false);
    RegisterHostClass<host::DataStream>(CLSID_HostDataStream, "the data stream");
    RegisterHostClass<host::UnitService>(CLSID_HostUnitService, "the unit service");
    // One file for the program: every module its benchmarks set up stays registered beside the
    // others.
    platform::registry::SetFilePath(Directory() + program_invocation_short_name + "-registry.txt");
    // Follows SetFilePath so that the registration goes to this program's own file.
    codecheck::LoadAndRegisterModule(Directory() + module.moduleFile);
    // The model stays changeable only until adjust has run. If loading or adjust throws, model_ is
    // still null and Error says why.
    auto model = std::make_shared<host::MemberModel>(host::LoadMemberFile(test_paths::FromBin(module.memberFile)));
    if (module.adjust) module.adjust(*model);
    model_ = std::move(model);
}

ComPtr<IQDsnClient> ComBenchHost::CreateCode() const
{
    if (!error_.empty()) throw std::runtime_error(error_);
    // Each call makes a new site, with its language and directory set before SetHost hands it
    // over.
    const auto site = host::MakeHostObject<host::ClientSite>();
    site->SetLanguage(Language());
    site->SetLanguageDirectory(Directory());
    ComPtr<IQDsnClient> code;
    Require(CoCreateInstance(codeClass_, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code.OutVoid()),
            "creating the code object");
    Require(code->SetHost(site.Get()), "handing the host client to the code object");
    return code;
}

}  // namespace codecheck_bench

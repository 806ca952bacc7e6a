#include "modules/steeljp/benchmark/bench_host.h"

#include <exception>

#include "host/codecheck/module_registration.h"
#include "host/codecheck/require.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_json.h"
#include "host/objects/unit_service.h"
#include "modules/steeljp/steeljp_classes.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace steeljp_bench {
namespace {

using codecheck::Require;
using platform::ComPtr;

// Registered for the life of the process: the benchmarks end with it.
template <class T>
void RegisterHostClass(REFCLSID clsid, const char* what)
{
    ComPtr<IClassFactory> factory;
    Require(platform::CreateHostClassFactory<T>(factory.Out()), std::string("making the factory of ") + what);
    DWORD cookie = 0;
    Require(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
            std::string("registering ") + what);
}

}  // namespace

BenchHost& BenchHost::Get()
{
    static BenchHost host;
    return host;
}

BenchHost::BenchHost()
{
    try {
        SetUp();
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

std::string BenchHost::LanguageDirectory() const
{
    return test_paths::BinDir();
}

void BenchHost::SetUp()
{
    host::CallLog::SetLoggingByDefault(false);
    RegisterHostClass<host::DataStream>(CLSID_HostDataStream, "the data stream");
    RegisterHostClass<host::UnitService>(CLSID_HostUnitService, "the unit service");
    platform::registry::SetFilePath(LanguageDirectory() + "benchmark-registry.txt");
    codecheck::LoadAndRegisterModule(LanguageDirectory() + "steeljp.dll");
    model_ = std::make_shared<const host::MemberModel>(
        host::LoadMemberFile(test_paths::FromBin(EXAMPLES_DIR) + "beam_column_h300.json"));
    site_ = host::MakeHostObject<host::ClientSite>();
    site_->SetLanguage(Language());
    site_->SetLanguageDirectory(LanguageDirectory());
    Require(CoCreateInstance(steeljp::CLSID_NormCode, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code_.OutVoid()),
            "creating the code object");
    Require(code_->SetHost(site_.Get()), "handing the host client to the code object");
}

}  // namespace steeljp_bench

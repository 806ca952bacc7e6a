// A member check through the module's COM objects, as the host drives it: points per second
// (select, calculate, ratio) and full results per second (results object, all items, lines and
// report keys). Runs the built module from the build's bin folder over an example member.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/steeljp/steeljp_classes.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"

namespace {

using platform::BStr;
using platform::ComPtr;

// The module, its code service and one calculation object bound to the example member.
// The host's data stream class, made by a plain factory that keeps none of the streams it makes.
struct StreamClass {
    DWORD cookie = 0;
    StreamClass()
    {
        ComPtr<IClassFactory> factory;
        platform::CreateHostClassFactory<host::DataStream>(factory.Out());
        CoRegisterClassObject(CLSID_HostDataStream, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    }
    ~StreamClass() { CoRevokeClassObject(cookie); }
};

struct Bench {
    bool quietHost = (host::CallLog::SetLoggingByDefault(false), true);
    StreamClass streams;
    HMODULE module = LoadLibrary((std::string(CODECHECK_BIN_DIR) + "steeljp.dll").c_str());
    std::shared_ptr<const host::MemberModel> model = std::make_shared<const host::MemberModel>(
        host::LoadMemberFile(std::string(EXAMPLES_DIR) + "beam_column_h300.json"));
    host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
    ComPtr<host::UnitService> units = host::CreateHostObject<host::UnitService>();
    ComPtr<IQDsnMembDef> definition;
    ComPtr<IQDsnMembCalc> calc;

    Bench()
    {
        // The module creates its own objects through the registry: register it in a file of its own.
        platform::registry::SetFilePath(std::string(CODECHECK_BIN_DIR) + "benchmark-registry.txt");
        platform::GetProc<DllRegisterServerFn>(module, "DllRegisterServer")();
        auto getClassObject = platform::GetProc<DllGetClassObjectFn>(module, "DllGetClassObject");
        ComPtr<IClassFactory> factory;
        getClassObject(steeljp::CLSID_NormCodeService, IClassFactory::iid, factory.OutVoid());
        ComPtr<IQDsnCodeService> service;
        factory->CreateInstance(nullptr, IQDsnCodeService::iid, service.OutVoid());
        service->CreateMemberDefinition(model->definition.memberType, definition.Out());
        definition->PutMemberLength(model->definition.memberLength);
        service->CreateMemberCalc(calc.Out());
        calc->SetDefinition(definition.Get());
        calc->BindMember(objects.member.Get());
        calc->BindSection(objects.section.Get());
        calc->BindForces(objects.forces.Get());
        if (objects.calcParams) calc->BindCalcParams(objects.calcParams.Get());
    }
};

Bench& Shared()
{
    static Bench bench;
    return bench;
}

void BM_PointThroughCom(benchmark::State& state)
{
    Bench& bench = Shared();
    const std::size_t points = bench.model->points.size();
    std::size_t i = 0;
    for (auto _ : state) {
        bench.objects.forces->SelectPoint(i);
        LONG status = 0;
        double ratio = 0.0;
        bench.calc->SelectPoint(static_cast<LONG>(i) + 1, static_cast<LONG>(points), 0, 0);
        bench.calc->Calculate(&status);
        bench.calc->GetRatio(&ratio);
        benchmark::DoNotOptimize(ratio);
        i = (i + 1) % points;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointThroughCom);

void BM_FullResultsThroughCom(benchmark::State& state)
{
    Bench& bench = Shared();
    bench.objects.forces->SelectPoint(2);
    LONG status = 0;
    bench.calc->SelectPoint(3, 3, 0, 0);
    bench.calc->Calculate(&status);
    const char* keys[] = {"CodeName", "MatRy", "SecModY", "Sigc", "cSigby", "fby", "LbuckMe", "BuckLamy",
                          "VerifLine1", "VerifLine2", "VerifLine3", "VerifLine4", "VerifLine5", "VerifLine6",
                          "MemPassOrFail"};
    for (auto _ : state) {
        ComPtr<IQDsnMembRes> results;
        bench.calc->CreateResults(results.Out());
        results->SetLanguage(1);
        results->SetUnitService(bench.units.Get());
        results->SetDefinition(bench.definition.Get());
        LONG count = 0;
        results->GetLineCount(&count);
        for (LONG item = 0; item <= count; ++item)
            for (LONG column = 1; column <= 5; ++column) {
                BStr text;
                results->GetLineText(item, column, text.Out());
            }
        for (const char* key : keys) {
            BStr first, second;
            LONG handled = 0;
            results->GetReportValue(BStr(key).Get(), first.Out(), second.Out(), &handled);
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullResultsThroughCom);

}  // namespace

BENCHMARK_MAIN();

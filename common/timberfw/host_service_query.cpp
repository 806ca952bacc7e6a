// EC5_HostData::QueryHostService: the shear force at a position from the host's force calculator.
#include "common/timberfw/ec5_host_data.h"
#include "common/timbercommon/member_application.h"
#include "platform/com/cocreate.h"

namespace timberfw {

namespace {
// Steps of the query, as the error flag's id names them.
enum QueryStep : int {
    kStepCreate = 1,
    kStepOpen = 2,
    kStepWalk = 3,
    kStepForcesInfo = 4,
    kStepCompute = 5,
    kStepClose = 6,
};

constexpr LONG kInfoFirstPassed = 10;
constexpr LONG kInfoSecondPassed = 5;
constexpr LONG kInfoMemberNumber = 9;
constexpr DWORD kApplicationContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

// Application 11 -> document 15 -> model 11 -> results 9 -> member forces 7 -> calculator; the
// objects between are released on the way.
platform::ComPtr<HostForceCalculator> WalkToCalculator(HostApplication& application)
{
    platform::ComPtr<HostAppDocument> document;
    platform::ComPtr<HostAppModel> model;
    platform::ComPtr<HostAppResults> results;
    platform::ComPtr<HostAppMemberForces> forces;
    platform::ComPtr<HostForceCalculator> calculator;
    if (FAILED(application.GetDocument(document.Out())) || !document) return {};
    if (FAILED(document->GetModel(model.Out())) || !model) return {};
    if (FAILED(model->GetResults(results.Out())) || !results) return {};
    if (FAILED(results->GetMemberForces(forces.Out())) || !forces) return {};
    if (FAILED(forces->GetCalculator(calculator.Out()))) return {};
    return calculator;
}

// The application the host bound with the member, else one made by class.
HRESULT ApplicationOf(HostMemberData* member, platform::ComPtr<HostApplication>& application)
{
    const HRESULT bound = timbercommon::MemberApplication(member, application);
    if (bound != S_FALSE) return bound;
    const HRESULT hr =
        CoCreateInstance(CLSID_HostApplication, nullptr, kApplicationContext, HostApplication::iid, application.OutVoid());
    return SUCCEEDED(hr) && !application ? E_FAIL : hr;
}

double ComputeAt(HostForceCalculator& calculator, LONG member, LONG first, LONG second, double x, bool& done)
{
    platform::ComPtr<HostForceValue> value;
    double result = 0.0;
    done = SUCCEEDED(calculator.ComputeAt(member, first, second, x, value.Out())) && value &&
           SUCCEEDED(value->GetValue(&result));
    return done ? result : 0.0;
}
}  // namespace

// The calculator is walked to once per EC5_HostData and bound member, and again after a failed walk.
double EC5_HostData::QueryHostService(double x)
{
    const auto fail = [this](QueryStep step) {
        SetError(kErrHostService, step);
        return 0.0;
    };
    platform::ComPtr<HostApplication> application;
    if (FAILED(ApplicationOf(member_.Get(), application))) return fail(kStepCreate);
    if (FAILED(application->MarkQuery(0))) return fail(kStepOpen);
    if (!calculator_) {
        calculator_ = WalkToCalculator(*application.Get());
        if (!calculator_) return fail(kStepWalk);
    }
    LONG first = 0, second = 0, member = 0;
    if (!forces_ || FAILED(forces_->GetPointInfo(kInfoFirstPassed, &first)) ||
        FAILED(forces_->GetPointInfo(kInfoSecondPassed, &second)) ||
        FAILED(forces_->GetPointInfo(kInfoMemberNumber, &member)))
        return fail(kStepForcesInfo);
    bool done = false;
    const double result = ComputeAt(*calculator_.Get(), member, first, second, x, done);
    if (!done) return fail(kStepCompute);
    if (FAILED(application->MarkQuery(1))) return fail(kStepClose);
    return result;
}

}  // namespace timberfw

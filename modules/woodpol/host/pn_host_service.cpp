#include "modules/woodpol/host/pn_host_service.h"

#include "common/timbercommon/member_application.h"
#include "platform/com/cocreate.h"

namespace woodpol {
namespace {

constexpr DWORD kApplicationContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;
// Point items the host passes on to its calculator.
constexpr LONG kItemFirstPassed = 10;
constexpr LONG kItemSecondPassed = 5;
// The error id of a failed query: the value id of the point's position, as the host reads it.
constexpr int kErrIdQuery = 37;
constexpr LONG kMarkBefore = 0;
constexpr LONG kMarkAfter = 1;

// The application the host bound with the member, else one made by class for IUnknown and then
// asked for its interface.
platform::ComPtr<HostApplication> ApplicationOf(HostMemberData* member)
{
    platform::ComPtr<HostApplication> application;
    const HRESULT bound = timbercommon::MemberApplication(member, application);
    if (bound != S_FALSE) return application;
    platform::ComPtr<IUnknown> unknown;
    if (FAILED(CoCreateInstance(CLSID_HostApplication, nullptr, kApplicationContext, IUnknown::iid,
                                unknown.OutVoid())) ||
        !unknown || FAILED(unknown.As(application)))
        return {};
    return application;
}

// A point item the host hands on; 0 when it has none.
LONG PassedItem(HostForcesData* forces, LONG item)
{
    LONG value = 0;
    if (!forces || FAILED(forces->GetPointInfo(item, &value))) return 0;
    return value;
}

// The calculator's force at x; false when it could not give one.
bool ComputeForce(HostForceCalculator& calculator, LONG member, LONG first, LONG second, double x, double& force)
{
    platform::ComPtr<HostForceValue> value;
    if (FAILED(calculator.ComputeAt(member, first, second, x, value.Out())) || !value) return false;
    return SUCCEEDED(value->GetValue(&force));
}

}  // namespace

PnHostService::~PnHostService() { ReleaseChain(); }

void PnHostService::ReleaseChain()
{
    document_.Reset();
    model_.Reset();
    results_.Reset();
    memberForces_.Reset();
    calculator_.Reset();
}

void PnHostService::FollowMember(HostMemberData* member)
{
    if (member == member_.Get()) return;
    ReleaseChain();
    member_ = platform::ComPtr<HostMemberData>(member);
}

bool PnHostService::WalkChain(HostApplication& application)
{
    if (!document_ && (FAILED(application.GetDocument(document_.Out())) || !document_)) return false;
    if (!model_ && (FAILED(document_->GetModel(model_.Out())) || !model_)) return false;
    if (!results_ && (FAILED(model_->GetResults(results_.Out())) || !results_)) return false;
    if (!memberForces_ && (FAILED(results_->GetMemberForces(memberForces_.Out())) || !memberForces_)) return false;
    if (!calculator_ && (FAILED(memberForces_->GetCalculator(calculator_.Out())) || !calculator_)) return false;
    return true;
}

double PnHostService::Query(codefw::INT_Data& data, double x)
{
    FollowMember(data.GetMaterial());
    const platform::ComPtr<HostApplication> application = ApplicationOf(member_.Get());
    if (!application || FAILED(application->MarkQuery(kMarkBefore))) {
        data.SetError(codefw::kErrForces, kErrIdQuery);
        return 0.0;
    }
    const LONG first = PassedItem(data.GetPointData(), kItemFirstPassed);
    const LONG second = PassedItem(data.GetPointData(), kItemSecondPassed);
    double force = 0.0;
    const bool answered = WalkChain(*application.Get()) &&
                          ComputeForce(*calculator_.Get(), data.GetPointInt9(), first, second, x, force);
    // The host's bracket is closed whatever the query gave.
    const bool closed = SUCCEEDED(application->MarkQuery(kMarkAfter));
    if (answered && closed) return force;
    data.SetError(codefw::kErrForces, kErrIdQuery);
    return 0.0;
}

}  // namespace woodpol

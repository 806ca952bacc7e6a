/*
 * Implements the walk from the application object through document, model, results and member
 * forces to the calculator, which returns a shear force wrapped in a value object. Each step makes
 * a new object through HandOut and gives it the same shared state, so the member lookup, the
 * counts and the log are common to the whole chain.
 */
#include "host/objects/application.h"

#include "host/objects/host_object.h"

namespace host {

void ApplicationState::AddMember(std::shared_ptr<const MemberModel> model)
{
    if (!model) return;
    const std::lock_guard lock(mutex_);
    // Read before the move below, which leaves model empty. A member with the same number is
    // replaced.
    const LONG number = ItemNineOf(*model);
    members_[number] = std::move(model);
}

std::shared_ptr<const MemberModel> ApplicationState::Member(LONG number) const
{
    const std::lock_guard lock(mutex_);
    auto found = members_.find(number);
    // Returns shared ownership, so a caller can go on using the model after the lock is released
    // or AddMember replaces it.
    return found == members_.end() ? nullptr : found->second;
}

template <class Body, class... Args>
HRESULT ApplicationPart::Serve(int slot, Body body, const Args&... args)
{
    // Comes before any check in the body, so without a state even a null out pointer answers
    // E_FAIL; nothing is logged, as the log belongs to the state.
    if (!state_) return E_FAIL;
    return state_->Log().Serve(slot, body, args...);
}

HRESULT ApplicationPart::Reserved(int slot)
{
    return Serve(slot, [] { return E_NOTIMPL; });
}

template <class T>
HRESULT ApplicationPart::HandOut(int slot, typename T::Interface** out)
{
    if (out) *out = nullptr;
    return Serve(slot, [&] {
        if (!out) return E_POINTER;
        platform::ComPtr<T> made = MakeHostObject<T>();
        // Must precede the hand-out, since an object without a state answers E_FAIL to its calls.
        made->SetState(state_);
        state_->CountMade(T::kObject);
        *out = made.Detach();
        return S_OK;
    });
}

HRESULT ForceValue::GetValue(double* value)
{
    return Serve(SlotGetValue, [&] {
        if (!value) return E_POINTER;
        *value = value_;
        return S_OK;
    });
}

HRESULT ForceCalculator::ComputeAt(LONG member, LONG first, LONG second, double x, HostForceValue** value)
{
    if (value) *value = nullptr;
    return Serve(SlotComputeAt, [&] {
        if (!value) return E_POINTER;
        const std::shared_ptr<const MemberModel> model = state_->Member(member);
        // The negated range also refuses a NaN position; 0 and 1 themselves are allowed.
        if (!model || !(x >= 0.0 && x <= 1.0)) return E_INVALIDARG;
        const std::optional<double> shear = ShearForceAt(*model, x);
        if (!shear) return E_FAIL;
        platform::ComPtr<ForceValue> made = MakeHostObject<ForceValue>();
        made->SetState(state_);
        // The number is fixed here, so a value object keeps its result even if the member is
        // replaced later.
        made->SetValue(*shear);
        state_->CountMade(ForceValue::kObject);
        *value = made.Detach();
        return S_OK;
    }, member, first, second, x);
}

HRESULT AppMemberForces::GetCalculator(HostForceCalculator** calculator)
{
    return HandOut<ForceCalculator>(SlotGetCalculator, calculator);
}

HRESULT AppResults::GetMemberForces(HostAppMemberForces** forces)
{
    return HandOut<AppMemberForces>(SlotGetMemberForces, forces);
}

HRESULT AppModel::GetResults(HostAppResults** results)
{
    return HandOut<AppResults>(SlotGetResults, results);
}

HRESULT AppDocument::GetModel(HostAppModel** model)
{
    return HandOut<AppModel>(SlotGetModel, model);
}

HRESULT Application::MarkQuery(LONG stage)
{
    // Has no effect beyond the served call itself; stage is only passed to the log.
    return Serve(SlotMarkQuery, [] { return S_OK; }, stage);
}

HRESULT Application::GetDocument(HostAppDocument** document)
{
    return HandOut<AppDocument>(SlotGetDocument, document);
}

}  // namespace host

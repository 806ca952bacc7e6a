/*
 * Answers a module's calls about load cases from a shared, read-only member model. Calls for
 * names, numbers and counts say what they want by handle and index and depend on the model alone;
 * the value and component calls go by a selection kept here. That selection is built in order:
 * first the case or set, then a combination if the set has any, and, independently, the number of
 * points before the point. The slots answer through the call log, and the selecting ones change
 * state only after their checks pass.
 */
#include "host/objects/load_cases.h"

#include <utility>

#include "host/objects/serve_value.h"

namespace host {

namespace {
constexpr LONG kKindSimple = 1;
constexpr LONG kKindCombinations = 3;
constexpr LONG kNameFlag = 1;

// Slot 22's components: 0 and 1 along the member at the selected point, 2 to 5 of the whole.
constexpr LONG kComponentCount = 6;
// Indexed by component - 2, so the order here is the order of components 2 to 5: component 4 gives
// displacementX.
constexpr double DeflectionValues::*kWholeComponents[] = {
    &DeflectionValues::wholeY, &DeflectionValues::wholeZ, &DeflectionValues::displacementX,
    &DeflectionValues::displacementY};

// Slot 25's ids: psi0 and psi2.
constexpr LONG kFactorPsi0 = 4;
constexpr LONG kFactorPsi2 = 9;

bool Within(LONG index, LONG count) { return index >= 1 && index <= count; }
}  // namespace

void LoadCases::SetModel(std::shared_ptr<const MemberModel> model)
{
    model_ = std::move(model);
    // Handles and indexes checked against the old model mean nothing in the new one, and later
    // reads use them without another check. The option is kept.
    selected_ = combination_ = pointCount_ = point_ = 0;
}

const LoadCaseSetValues* LoadCases::Set() const
{
    return model_ && model_->loadCases ? &*model_->loadCases : nullptr;
}

LONG LoadCases::SetSize() const
{
    // Set() must not be null here: the callers test it first. A simple set counts as one entry
    // although it has no combinations.
    const LoadCaseSetValues& set = *Set();
    return static_cast<LONG>(set.IsSimple() ? 1 : set.combinations.size());
}

const LoadCaseValues* LoadCases::CaseOf(LONG handle, HRESULT& hr) const
{
    // hr tells the reason only when null is returned; with a case found it still holds
    // E_INVALIDARG, so callers test the pointer and not hr.
    hr = E_FAIL;
    const LoadCaseSetValues* set = Set();
    if (!set) return nullptr;
    hr = E_INVALIDARG;
    if (!Within(handle - kFirstCaseHandle + 1, static_cast<LONG>(set->cases.size()))) return nullptr;
    return &set->cases[static_cast<std::size_t>(handle - kFirstCaseHandle)];
}

bool LoadCases::IsSet(LONG handle, HRESULT& hr) const
{
    hr = !Set() ? E_FAIL : handle != kCaseSetHandle ? E_INVALIDARG : S_OK;
    return SUCCEEDED(hr);
}

const CombinationValues* LoadCases::SelectedCombination() const
{
    if (selected_ != kCaseSetHandle || combination_ == 0) return nullptr;
    // No bounds check is needed: SelectCombination lets only a valid number in, and SetModel
    // resets it when the model changes.
    return &Set()->combinations[static_cast<std::size_t>(combination_ - 1)];
}

const DeflectionValues* LoadCases::Selected(HRESULT& hr) const
{
    hr = E_FAIL;
    const LoadCaseSetValues* set = Set();
    if (!set || selected_ == 0) return nullptr;
    // Select accepted this handle against the same model, so CaseOf finds it and its result can be
    // used without a null test.
    if (selected_ != kCaseSetHandle) return &CaseOf(selected_, hr)->deflections;
    // A simple set must hold at least one case, since front() of an empty list is undefined.
    if (set->IsSimple()) return &set->cases.front().deflections;
    const CombinationValues* combination = SelectedCombination();
    return combination ? &combination->deflections : nullptr;
}

template <class T, class Pick>
HRESULT LoadCases::CaseValue(int slot, LONG handle, T* out, const Pick& pick)
{
    // The pointer is tested before the handle, so a null out gives E_POINTER whatever the handle;
    // on failure *out is left as it was.
    return log_.Serve(slot, [&] {
        if (!out) return E_POINTER;
        HRESULT hr = S_OK;
        const LoadCaseValues* loadCase = CaseOf(handle, hr);
        if (!loadCase) return hr;
        *out = pick(*loadCase);
        return S_OK;
    }, handle);
}

HRESULT LoadCases::Reserved7()
{
    return log_.Serve(SlotReserved7, [] { return E_NOTIMPL; });
}

HRESULT LoadCases::GetIdentifier(LONG* id)
{
    return ServeFromRecord(log_, SlotGetIdentifier, id, Set(), [](const LoadCaseSetValues& set) { return set.id; });
}

HRESULT LoadCases::GetCaseSet(LONG* set)
{
    return ServeFromRecord(log_, SlotGetCaseSet, set, Set(), [](const LoadCaseSetValues&) { return kCaseSetHandle; });
}

HRESULT LoadCases::GetCaseNumber(LONG loadCase, LONG* number)
{
    return CaseValue(SlotGetCaseNumber, loadCase, number, [](const LoadCaseValues& c) { return c.number; });
}

HRESULT LoadCases::GetCaseNature(LONG loadCase, LONG* nature)
{
    return CaseValue(SlotGetCaseNature, loadCase, nature, [](const LoadCaseValues& c) { return c.nature; });
}

HRESULT LoadCases::GetDurationClass(LONG loadCase, LONG* durationClass)
{
    return CaseValue(SlotGetDurationClass, loadCase, durationClass,
                     [](const LoadCaseValues& c) { return c.durationClass; });
}

HRESULT LoadCases::GetSetKind(LONG set, LONG* kind)
{
    return log_.Serve(SlotGetSetKind, [&] {
        if (!kind) return E_POINTER;
        HRESULT hr = S_OK;
        if (!IsSet(set, hr)) return hr;
        *kind = Set()->IsSimple() ? kKindSimple : kKindCombinations;
        return S_OK;
    }, set);
}

HRESULT LoadCases::GetName(LONG set, LONG index, LONG flag, BSTR* name)
{
    // Cleared outside the served call so that a caller reading the string after a failure finds
    // null, not an old pointer. By COM's rules the caller frees the string it gets.
    if (name) *name = nullptr;
    return log_.Serve(SlotGetName, [&] {
        if (!name) return E_POINTER;
        HRESULT hr = S_OK;
        if (!IsSet(set, hr)) return hr;
        // A simple set has the one index 1, answered with the name of its case.
        if (!Within(index, SetSize()) || flag != kNameFlag) return E_INVALIDARG;
        const LoadCaseSetValues& values = *Set();
        const std::string& text = values.IsSimple() ? values.cases.front().name
                                                    : values.combinations[static_cast<std::size_t>(index - 1)].name;
        *name = platform::AllocBstr(text);
        return *name ? S_OK : E_OUTOFMEMORY;
    }, set, index, flag);
}

HRESULT LoadCases::GetSetSize(LONG set, LONG* size)
{
    return log_.Serve(SlotGetSetSize, [&] {
        if (!size) return E_POINTER;
        HRESULT hr = S_OK;
        if (!IsSet(set, hr)) return hr;
        *size = SetSize();
        return S_OK;
    }, set);
}

const CombinationValues* LoadCases::CombinationOf(LONG set, LONG combination, HRESULT& hr) const
{
    if (!IsSet(set, hr)) return nullptr;
    const LoadCaseSetValues& values = *Set();
    hr = E_INVALIDARG;
    // SetSize() is 1 for a simple set, so without the first test combination 1 would pass and
    // index an empty list.
    if (values.IsSimple() || !Within(combination, SetSize())) return nullptr;
    return &values.combinations[static_cast<std::size_t>(combination - 1)];
}

template <class T, class Pick>
HRESULT LoadCases::CombinationValue(int slot, LONG set, LONG combination, T* out, const Pick& pick)
{
    return log_.Serve(slot, [&] {
        if (!out) return E_POINTER;
        HRESULT hr = S_OK;
        const CombinationValues* found = CombinationOf(set, combination, hr);
        if (!found) return hr;
        *out = pick(*found);
        return S_OK;
    }, set, combination);
}

HRESULT LoadCases::GetComponentCount(LONG set, LONG combination, LONG* count)
{
    return CombinationValue(SlotGetComponentCount, set, combination, count,
                            [](const CombinationValues& c) { return static_cast<LONG>(c.components.size()); });
}

HRESULT LoadCases::SetPointCount(LONG count)
{
    return log_.Serve(SlotSetPointCount, [&] {
        if (!Set()) return E_FAIL;
        if (count < 1) return E_INVALIDARG;
        pointCount_ = count;
        // A point number means a place only together with its count: point 3 is the middle of 5
        // points but a quarter of the way along 9.
        point_ = 0;
        return S_OK;
    }, count);
}

HRESULT LoadCases::SelectPoint(LONG index)
{
    return log_.Serve(SlotSelectPoint, [&] {
        if (!Set()) return E_FAIL;
        if (!Within(index, pointCount_)) return E_INVALIDARG;
        point_ = index;
        return S_OK;
    }, index);
}

HRESULT LoadCases::Select(LONG caseOrSet)
{
    return log_.Serve(SlotSelect, [&] {
        HRESULT hr = S_OK;
        // CaseOf runs only when the handle is not the set, and then overwrites hr, so a refusal
        // carries its reason.
        if (!IsSet(caseOrSet, hr) && !CaseOf(caseOrSet, hr)) return hr;
        selected_ = caseOrSet;
        // The combination belongs to the earlier selection; the point is kept and serves the new
        // one.
        combination_ = 0;
        return S_OK;
    }, caseOrSet);
}

HRESULT LoadCases::SelectCombination(LONG combination)
{
    return log_.Serve(SlotSelectCombination, [&] {
        // Must follow Select with the set's handle; a selected single case has no combinations to
        // choose from.
        if (!Set() || selected_ != kCaseSetHandle) return E_FAIL;
        if (Set()->IsSimple() || !Within(combination, SetSize())) return E_INVALIDARG;
        combination_ = combination;
        return S_OK;
    }, combination);
}

HRESULT LoadCases::SetOption(LONG option)
{
    return log_.Serve(SlotSetOption, [&] {
        if (!Set()) return E_FAIL;
        option_ = option;
        return S_OK;
    }, option);
}

HRESULT LoadCases::GetValue(LONG component, double* value)
{
    return log_.Serve(SlotGetValue, [&] {
        if (!value) return E_POINTER;
        HRESULT hr = S_OK;
        const DeflectionValues* deflections = Selected(hr);
        if (!deflections) return hr;
        if (component < 0 || component >= kComponentCount) return E_INVALIDARG;
        if (component >= 2) {
            *value = deflections->*kWholeComponents[component - 2];
            return S_OK;
        }
        // Only components 0 and 1 need a point; the others were answered above without one.
        if (point_ == 0) return E_FAIL;
        *value = ValueAtPoint(component == 0 ? deflections->alongY : deflections->alongZ, point_, pointCount_);
        return S_OK;
    }, component);
}

HRESULT LoadCases::GetComponent(LONG index, LONG* loadCase, double* factor)
{
    return log_.Serve(SlotGetComponent, [&] {
        if (!loadCase || !factor) return E_POINTER;
        const CombinationValues* combination = Set() ? SelectedCombination() : nullptr;
        if (!combination) return E_FAIL;
        if (!Within(index, static_cast<LONG>(combination->components.size()))) return E_INVALIDARG;
        // caseIndex counts from 0 and handles from 2001, so caseIndex 2 is answered as 2003, the
        // handle of the third case.
        const CombinationComponent& component = combination->components[static_cast<std::size_t>(index - 1)];
        *loadCase = kFirstCaseHandle + static_cast<LONG>(component.caseIndex);
        *factor = component.factor;
        return S_OK;
    }, index);
}

HRESULT LoadCases::GetCombinationKind(LONG set, LONG combination, LONG* kind)
{
    return CombinationValue(SlotGetCombinationKind, set, combination, kind,
                            [](const CombinationValues& c) { return c.kind; });
}

HRESULT LoadCases::GetCombinationFactor(LONG nature, LONG id, double* factor)
{
    return log_.Serve(SlotGetCombinationFactor, [&] {
        if (!factor) return E_POINTER;
        const LoadCaseSetValues* set = Set();
        if (!set) return E_FAIL;
        // A nature missing from the map is refused rather than answered with zero factors.
        const auto found = set->combinationFactors.find(nature);
        if (found == set->combinationFactors.end() || (id != kFactorPsi0 && id != kFactorPsi2)) return E_INVALIDARG;
        *factor = id == kFactorPsi0 ? found->second.psi0 : found->second.psi2;
        return S_OK;
    }, nature, id);
}

}  // namespace host

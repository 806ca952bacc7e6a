/*
 * Turns the deflection search's questions into calls on the bound host object. Reads pass their
 * result through one helper, which records a failure under the method's number, so a caller gets a
 * plain value and learns of the failure from the shared flag. Questions about the current set ask
 * the host for it anew each time. Selections are state in the host object: the component reads
 * through Value depend on the case or combination selected before them.
 */
#include "modules/woodpol/host/pn_load_case_data.h"

#include "common/codefw/int_com_err.h"
#include "common/timbercommon/case_deflection.h"
#include "platform/com/bstr.h"

namespace woodpol {
namespace {

constexpr LONG kSetOfCombinations = 3;
constexpr LONG kSimpleCase = 1;
constexpr LONG kHostNatureLast = 6;
// Methods of the host object, as the error flag names them.
enum PnLoadCaseMethod : int {
    kMethodCaseSet = 9,
    kMethodCaseNumber = 10,
    kMethodSetKind = 11,
    kMethodName = 12,
    kMethodNature = 13,
    kMethodDuration = 14,
    kMethodSetSize = 15,
    kMethodComponentCount = 16,
    kMethodValue = 22,
    kMethodComponent = 23,
};

}  // namespace

// Sets the flag on failure and never clears it, so an earlier error survives later reads that
// succeed.
bool PnLoadCaseData::Succeeded(HRESULT hr, int method)
{
    if (SUCCEEDED(hr)) return true;
    errors_->SetError(codefw::kErrLoadCases, method);
    return false;
}

int PnLoadCaseData::GetCurrentCase()
{
    LONG set = 0;
    if (!cases_ || !Succeeded(cases_->GetCaseSet(&set), kMethodCaseSet)) return 0;
    return set;
}

int PnLoadCaseData::IsCurrentCaseSimple()
{
    if (!cases_) return 0;
    LONG kind = 0;
    // If the current case cannot be read, 0 is passed on as the set, with the flag already raised
    // by that read.
    if (!Succeeded(cases_->GetSetKind(GetCurrentCase(), &kind), kMethodSetKind)) return 0;
    return kind == kSimpleCase ? 1 : 0;
}

int PnLoadCaseData::GetCombinationStepCount()
{
    if (!cases_) return 0;
    const LONG set = GetCurrentCase();
    LONG kind = 0;
    // The kind is judged only after a successful read. A failed read and a kind other than 3 both
    // count as one step, so a loop over the steps still runs once; only the failure raises the
    // flag.
    if (!Succeeded(cases_->GetSetKind(set, &kind), kMethodSetKind) || kind != kSetOfCombinations) return 1;
    LONG count = 1;
    if (!Succeeded(cases_->GetSetSize(set, &count), kMethodSetSize)) return 1;
    return count;
}

int PnLoadCaseData::GetItemCount(int loadCase)
{
    LONG count = 0;
    if (!cases_ || !Succeeded(cases_->GetSetSize(loadCase, &count), kMethodSetSize)) return 0;
    return count;
}

int PnLoadCaseData::GetComponentCaseCount(int step)
{
    if (!cases_) return 0;
    LONG count = 0;
    if (!Succeeded(cases_->GetComponentCount(GetCurrentCase(), step, &count), kMethodComponentCount)) return 0;
    return count;
}

HRESULT PnLoadCaseData::GetComponentCase(int step, int index, int* loadCase, double* factor)
{
    if (!loadCase || !factor) return E_POINTER;
    if (!cases_) return E_FAIL;
    // The component is read from the host's selection, so set and combination are selected first,
    // in that order. The selection stays changed afterwards: a caller that then reads the selected
    // case's deflections must select its own case again.
    cases_->Select(GetCurrentCase());
    cases_->SelectCombination(step);
    LONG component = 0;
    double componentFactor = 0.0;
    const HRESULT hr = cases_->GetComponent(index, &component, &componentFactor);
    // A failed read leaves the caller's values as they were.
    if (!Succeeded(hr, kMethodComponent)) return hr;
    *loadCase = component;
    *factor = componentFactor;
    return hr;
}

HRESULT PnLoadCaseData::SetDivisionCount(int count)
{
    return cases_ ? cases_->SetPointCount(count) : E_FAIL;
}

HRESULT PnLoadCaseData::SelectCase(int loadCase)
{
    return cases_ ? cases_->Select(loadCase) : E_FAIL;
}

HRESULT PnLoadCaseData::SelectItem(int item)
{
    return cases_ ? cases_->SelectCombination(item) : E_FAIL;
}

double PnLoadCaseData::CaseDeflection(int loadCase, int point, LONG component)
{
    if (!cases_) return 0.0;
    double value = 0.0;
    const auto axis = static_cast<timbercommon::DeflectionAxis>(component);
    // The result is dropped on purpose: the call is made for the flag, and value is returned
    // either way, starting from 0.0.
    Succeeded(timbercommon::GetCaseDeflection(*cases_.Get(), loadCase, point, axis, &value), kMethodValue);
    return value;
}

double PnLoadCaseData::GetCaseDeflection(int loadCase, int point)
{
    return CaseDeflection(loadCase, point, static_cast<LONG>(timbercommon::DeflectionAxis::Y));
}

double PnLoadCaseData::GetCaseDeflection2(int loadCase, int point)
{
    return CaseDeflection(loadCase, point, static_cast<LONG>(timbercommon::DeflectionAxis::Z));
}

double PnLoadCaseData::Value(LONG component)
{
    double value = 0.0;
    if (!cases_ || !Succeeded(cases_->GetValue(component, &value), kMethodValue)) return 0.0;
    return value;
}

std::string PnLoadCaseData::GetCaseText(int loadCase, int item, int flag)
{
    if (!cases_) return {};
    platform::BStr text;
    if (!Succeeded(cases_->GetName(loadCase, item, flag, text.Out()), kMethodName)) return {};
    return text.ToUtf8();
}

int PnLoadCaseData::GetCaseNature(int loadCase)
{
    LONG nature = -1;
    if (!cases_ || !Succeeded(cases_->GetCaseNature(loadCase, &nature), kMethodNature)) return 0;
    // Shifting by one frees 0 to mean no known nature: host nature 0 gives 1 and 6 gives 7, while
    // 7 or -1 gives 0.
    return nature >= 0 && nature <= kHostNatureLast ? static_cast<int>(nature) + 1 : 0;
}

int PnLoadCaseData::GetCaseNumber(int loadCase)
{
    LONG number = 0;
    if (!cases_ || !Succeeded(cases_->GetCaseNumber(loadCase, &number), kMethodCaseNumber)) return 0;
    return number;
}

int PnLoadCaseData::GetCaseDurationClass(int loadCase)
{
    LONG durationClass = 0;
    if (!cases_ || !Succeeded(cases_->GetDurationClass(loadCase, &durationClass), kMethodDuration)) return 0;
    return durationClass;
}

}  // namespace woodpol

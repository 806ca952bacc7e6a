// EC5_HostData's load cases: the case set, its combinations and components, and deflections.
#include <algorithm>

#include "common/timberfw/ec5_host_data.h"
#include "common/timbercommon/case_deflection.h"
#include "common/timberfw/host_read.h"

namespace timberfw {

namespace {
// Each slot goes with kErrLoadCases into ReadHost or SetError, so a recorded error tells which
// kind of host call failed.
constexpr int kSlotCaseSet = 9;
constexpr int kSlotCaseNumber = 10;
constexpr int kSlotSetKind = 11;
constexpr int kSlotName = 12;
constexpr int kSlotNature = 13;
constexpr int kSlotDurationClass = 14;
constexpr int kSlotSetSize = 15;
constexpr int kSlotComponentCount = 16;
constexpr int kSlotPointCount = 17;
constexpr int kSlotSelect = 19;
constexpr int kSlotSelectCombination = 20;
constexpr int kSlotValue = 22;
constexpr int kSlotComponent = 23;
constexpr int kSlotCombinationKind = 24;
constexpr int kSlotCombinationFactor = 25;

constexpr LONG kSetKindSimple = 1;
// The host counts natures from 0 to 6. GetCaseNature shifts them up by one, so here they run from
// 1 to kNatureLast, which is 7.
constexpr LONG kHostNatureLast = 6;
constexpr LONG kDurationClassFirst = 1;
constexpr LONG kDurationClassLast = 5;
constexpr LONG kCombinationKindUnitVariables = 5;
constexpr LONG kNatureLast = kHostNatureLast + 1;
// Answer for a case that has no nature, kept apart from the 0.0 given for a nature out of range.
constexpr double kNoCombinationFactor = -1.0;

// The factor ids the host takes as its own 0.
constexpr LONG FactorIdForHost(LONG id) { return id == 7 || id == 10 ? 0 : id; }
}  // namespace

LONG EC5_HostData::GetCaseSet()
{
    // The set is asked of the host at each call and not stored, so the methods that build on it
    // follow a set changed in between.
    return ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotCaseSet,
                          [](HostLoadCases& cases, LONG& set) { return cases.GetCaseSet(&set); });
}

LONG EC5_HostData::GetSetSize(LONG set)
{
    return ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotSetSize,
                          [&](HostLoadCases& cases, LONG& size) { return cases.GetSetSize(set, &size); });
}

void EC5_HostData::SelectCaseSet(LONG set)
{
    if (cases_ && FAILED(cases_->Select(set))) SetError(kErrLoadCases, kSlotSelect);
}

void EC5_HostData::SelectCombination(LONG index)
{
    // Stored before the host is asked, and kept even when the host refuses it or there are no load
    // cases: GetComponentCount, GetComponent and CaseKindIs5 work from this member.
    combination_ = index;
    if (cases_ && FAILED(cases_->SelectCombination(index))) SetError(kErrLoadCases, kSlotSelectCombination);
}

bool EC5_HostData::IsSimpleCase()
{
    // Without load cases the answer is false before any host call, so no error is recorded.
    if (!cases_) return false;
    const LONG set = GetCaseSet();
    return ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotSetKind,
                          [&](HostLoadCases& cases, LONG& kind) { return cases.GetSetKind(set, &kind); }) ==
           kSetKindSimple;
}

std::string EC5_HostData::GetCaseName(LONG set, LONG index, LONG flag)
{
    return ReadHost<std::string>(*this, cases_.Get(), kErrLoadCases, kSlotName,
                                 [&](HostLoadCases& cases, std::string& text) {
                                     return ReadHostText(text, [&](BSTR* name) { return cases.GetName(set, index, flag, name); });
                                 });
}

LONG EC5_HostData::GetCaseNumber(LONG loadCase)
{
    return ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotCaseNumber,
                          [&](HostLoadCases& cases, LONG& number) { return cases.GetCaseNumber(loadCase, &number); });
}

LONG EC5_HostData::GetCaseNature(LONG loadCase)
{
    if (!cases_) return kNatureNone;
    LONG nature = 0;
    // A failure has to leave here: the initial 0 would otherwise come out of the shift below as
    // nature 1.
    if (FAILED(cases_->GetCaseNature(loadCase, &nature))) {
        SetError(kErrLoadCases, kSlotNature);
        return kNatureNone;
    }
    // Host nature 0 becomes 1 and 6 becomes 7; a value such as -1 or 7 is no known nature and
    // gives kNatureNone.
    return nature >= 0 && nature <= kHostNatureLast ? nature + 1 : kNatureNone;
}

LONG EC5_HostData::GetLoadDurationClass(LONG loadCase)
{
    const LONG given = ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotDurationClass,
                                      [&](HostLoadCases& cases, LONG& durationClass) {
                                          return cases.GetDurationClass(loadCase, &durationClass);
                                      });
    // Classes 1 to 5 pass unchanged; a 0 or a 6 from the host becomes kNoDurationClass.
    return given >= kDurationClassFirst && given <= kDurationClassLast ? given : kNoDurationClass;
}

void EC5_HostData::SetPointCount(LONG count)
{
    if (cases_ && FAILED(cases_->SetPointCount(count))) SetError(kErrLoadCases, kSlotPointCount);
}

LONG EC5_HostData::GetComponentCount()
{
    // A combination_ of 0 or less stands for no combination, which has no components, so the host
    // is not asked.
    if (!cases_ || combination_ <= 0) return 0;
    const LONG set = GetCaseSet();
    return ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotComponentCount, [&](HostLoadCases& cases, LONG& count) {
        return cases.GetComponentCount(set, combination_, &count);
    });
}

void EC5_HostData::GetComponent(LONG index, LONG& loadCase, double& factor)
{
    // Both outputs are set before the first return, so the caller never reads its own old values.
    loadCase = 0;
    factor = 0.0;
    if (!cases_) return;
    // The host's GetComponent takes an index but neither set nor combination, so both are selected
    // again right before it. A selection that fails is recorded and the read still goes on.
    SelectCaseSet(GetCaseSet());
    if (FAILED(cases_->SelectCombination(combination_))) SetError(kErrLoadCases, kSlotSelectCombination);
    if (FAILED(cases_->GetComponent(index, &loadCase, &factor))) {
        SetError(kErrLoadCases, kSlotComponent);
        // Cleared a second time because the failed call was handed both outputs and may have
        // written to one of them.
        loadCase = 0;
        factor = 0.0;
    }
}

bool EC5_HostData::CaseKindIs5()
{
    // Same guard as in GetComponentCount: without a selected combination there is no kind to
    // compare, and the answer is false.
    if (!cases_ || combination_ <= 0) return false;
    const LONG set = GetCaseSet();
    return ReadHost<LONG>(*this, cases_.Get(), kErrLoadCases, kSlotCombinationKind, [&](HostLoadCases& cases, LONG& kind) {
        return cases.GetCombinationKind(set, combination_, &kind);
    }) == kCombinationKindUnitVariables;
}

double EC5_HostData::GetCombinationFactor(LONG nature, LONG id)
{
    // This test comes first so that a missing nature gives -1.0; the range test after it gives
    // 0.0, for example for nature 8.
    if (nature == kNatureNone) return kNoCombinationFactor;
    if (nature < kNatureNone || nature > kNatureLast) return 0.0;
    return ReadHost<double>(*this, cases_.Get(), kErrLoadCases, kSlotCombinationFactor,
                            [&](HostLoadCases& cases, double& factor) {
                                // Undoes the shift made in GetCaseNature: nature 7 goes to the
                                // host as 6. An id of 7 or 10 goes as 0, others unchanged.
                                return cases.GetCombinationFactor(nature - 1, FactorIdForHost(id), &factor);
                            });
}

double EC5_HostData::CaseValue(LONG component)
{
    // Only the component is passed; unlike in CaseDeflectionAt, the call names no load case or
    // point.
    return ReadHost<double>(*this, cases_.Get(), kErrLoadCases, kSlotValue,
                            [&](HostLoadCases& cases, double& value) { return cases.GetValue(component, &value); });
}

double EC5_HostData::CaseDeflectionAt(LONG loadCase, LONG point, LONG component)
{
    if (!cases_) return 0.0;
    double value = 0.0;
    const auto axis = static_cast<timbercommon::DeflectionAxis>(component);
    // The slot is shared with CaseValue, so an error that carries it can come from either method.
    if (FAILED(timbercommon::GetCaseDeflection(*cases_.Get(), loadCase, point, axis, &value))) SetError(kErrLoadCases, kSlotValue);
    return value;
}

}  // namespace timberfw

// The host's load cases, combinations and deflections of one member as woodpol's deflection search
// reads them: the operations over the host object handed to the calculation's CheckSection. Each
// is one or a few host calls. A read that fails sets the error flag of the member's host data
// (kind load cases, id the host's method) and answers the value it starts with; a selection
// answers the host's result alone, since the search selects item 1 of a simple case too, which a
// host may refuse (the reads after a selection that mattered fail in turn). Without a bound
// object every answer is 0 (a selection E_FAIL) and nothing is called.
#pragma once

#include <string>

#include "common/modulecore/host_call_error.h"
#include "hostapi/host_load_cases.h"
#include "platform/com/comptr.h"

namespace woodpol {

class PnLoadCaseData {
public:
    // The error flag outlives this object.
    explicit PnLoadCaseData(modulecore::HostCallError& errors) : errors_(&errors) {}
    PnLoadCaseData(const PnLoadCaseData&) = delete;
    PnLoadCaseData& operator=(const PnLoadCaseData&) = delete;

    // Keeps the new object with a reference of its own and lets go of the one held before.
    void Bind(HostLoadCases* cases) { cases_ = platform::ComPtr<HostLoadCases>(cases); }
    HostLoadCases* Get() const { return cases_.Get(); }  // borrowed

    // The case or combination set the host is evaluating (method 9).
    int GetCurrentCase();
    // 1 when the current case is one simple load case (method 11 answers 1), else 0.
    int IsCurrentCaseSimple();
    // The combinations of the current set (method 15) when it is a set of combinations (method
    // 11 answers 3), else 1.
    int GetCombinationStepCount();
    int GetItemCount(int loadCase);
    // Component cases of combination `step` of the current set (method 16).
    int GetComponentCaseCount(int step);
    // Component `index` of combination `step` of the current set: its case and its factor; the
    // answer of method 23.
    HRESULT GetComponentCase(int step, int index, int* loadCase, double* factor);
    HRESULT SetDivisionCount(int count);
    HRESULT SelectCase(int loadCase);
    HRESULT SelectItem(int item);
    // Deflection in y (component 0) or z (1) of a case at division point `point`.
    double GetCaseDeflection(int loadCase, int point);
    double GetCaseDeflection2(int loadCase, int point);
    // Of the selected case or item: deflections y and z, displacements X and Y (components 2 to 5).
    double GetDeflectionY() { return Value(2); }
    double GetDeflectionZ() { return Value(3); }
    double GetDisplacementX() { return Value(4); }
    double GetDisplacementY() { return Value(5); }
    // The host's text of entry `item` of a case (method 12).
    std::string GetCaseText(int loadCase, int item, int flag);
    // The host's nature 0 to 6 as 1 to 7; any other (or none) 0.
    int GetCaseNature(int loadCase);
    // The user's number of a case (method 10).
    int GetCaseNumber(int loadCase);
    // The load-duration class of a simple case (method 14): 0 undefined, 1 to 5, as the host gives it.
    int GetCaseDurationClass(int loadCase);

private:
    // Whether a call succeeded; a failure sets the error flag with the method's number.
    bool Succeeded(HRESULT hr, int method);
    double Value(LONG component);
    double CaseDeflection(int loadCase, int point, LONG component);

    modulecore::HostCallError* errors_;
    platform::ComPtr<HostLoadCases> cases_;
};

}  // namespace woodpol

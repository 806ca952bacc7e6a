// The host's load cases of a member and their deflections: the current case set (one simple load
// case, or a set of load combinations), the cases' natures and load-duration classes, and the
// deflections of a case or combination. Handed to a member calculation (IQDsnMembCalc slot 22)
// for the deflection checks, borrowed for the call. Other modules name it HostLoadCaseData or
// HostDeflectionData. Every slot returns an HRESULT; negative is failure.
//
// Cases and case sets are handles of the host (LONG), passed back to it as they came. Slots 20,
// 22 and 23 answer for what slots 18 to 20 selected. Deflections in m.
//
// The combination factors of slot 25, by id: 4 psi0 (the combination value of an accompanying
// variable action), 9 psi2 (the quasi-permanent value). The kinds of slot 24: 5 a combination
// whose variable actions count once (factor 1.0) in the final deflections; any other value one
// whose variable actions count with their factors.
#pragma once

#include "platform/com/unknown.h"

struct HostLoadCases : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{88FDC77E-9236-472E-84EA-7E41AE90A72E}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    // 8: an identifier of the case set; a new one means other cases.
    virtual HRESULT GetIdentifier(LONG* id) = 0;
    // 9: the current case set.
    virtual HRESULT GetCaseSet(LONG* set) = 0;
    // 10: the number of a case, as texts print it.
    virtual HRESULT GetCaseNumber(LONG loadCase, LONG* number) = 0;
    // 11: the kind of a case set: 1 one simple load case, 3 a set of load combinations (its entries,
    // slot 15, are the combinations); modules take any kind but 1 as combinations.
    virtual HRESULT GetSetKind(LONG set, LONG* kind) = 0;
    // 12: the name of entry index (from 1) of a case set; flag 1 asks for the name text. A new
    // BSTR that the caller frees.
    virtual HRESULT GetName(LONG set, LONG index, LONG flag, BSTR* name) = 0;
    // 13: the nature of a case, 0 permanent, 1 to 6 variable natures of the host.
    virtual HRESULT GetCaseNature(LONG loadCase, LONG* nature) = 0;
    // 14: the load-duration class of a case, 1 permanent to 5 instantaneous.
    virtual HRESULT GetDurationClass(LONG loadCase, LONG* durationClass) = 0;
    // 15: the number of entries of a case set (1 for a simple load case).
    virtual HRESULT GetSetSize(LONG set, LONG* size) = 0;
    // 16: the number of component cases of combination index (from 1) of a case set.
    virtual HRESULT GetComponentCount(LONG set, LONG combination, LONG* count) = 0;
    // 17: the number of equally spaced points along the member at which slot 22 answers.
    virtual HRESULT SetPointCount(LONG count) = 0;
    // 18: selects point index (1 to the count).
    virtual HRESULT SelectPoint(LONG index) = 0;
    // 19: selects a case or a case set.
    virtual HRESULT Select(LONG caseOrSet) = 0;
    // 20: selects combination index (from 1) of the selected case set.
    virtual HRESULT SelectCombination(LONG combination) = 0;
    // 21: an option of the module's member definition, kept by the host.
    virtual HRESULT SetOption(LONG option) = 0;
    // 22: a value of the selected case or combination: 0 deflection in y, 1 in z at the selected
    // point; 2 deflection in y, 3 in z of the case as a whole; 4 displacement X, 5 displacement Y.
    virtual HRESULT GetValue(LONG component, double* value) = 0;
    // 23: component index (from 1) of the selected combination: its case and its factor.
    virtual HRESULT GetComponent(LONG index, LONG* loadCase, double* factor) = 0;
    // 24: the kind of combination index (from 1) of a case set (above).
    virtual HRESULT GetCombinationKind(LONG set, LONG combination, LONG* kind) = 0;
    // 25: combination factor id (above) of the host nature 0 to 6.
    virtual HRESULT GetCombinationFactor(LONG nature, LONG id, double* factor) = 0;

protected:
    ~HostLoadCases() = default;
};

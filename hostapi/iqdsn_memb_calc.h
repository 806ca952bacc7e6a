// The calculation of one member at its points, made by the code service (slot 9). The host binds
// the definition and its data objects, then for each point selects it, calculates, reads the ratio
// and asks for a results object, and at the end collects the messages. Out BSTRs are new and the
// host frees them; an out interface carries one reference that the host releases. A null out
// pointer answers E_POINTER. The host sets an out value before a call that may leave it as it was.
#pragma once

#include "hostapi/host_calc_params.h"
#include "hostapi/host_forces_data.h"
#include "hostapi/host_member_data.h"
#include "hostapi/host_section_data.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"

struct IQDsnMembCalc : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{45CAE2B1-A649-11D3-9A6F-00105AC6705D}");
    using base_interface = IDispatch;

    // 7-10: whether the module calculates members, takes buckling lengths from adjoining members,
    // designs groups and optimises: 1 yes, 0 no. The host offers only what is answered 1.
    virtual HRESULT CanCalculate(LONG* can) = 0;
    virtual HRESULT CanUseAdjoining(LONG* can) = 0;
    virtual HRESULT CanGroupDesign(LONG* can) = 0;
    virtual HRESULT CanOptimise(LONG* can) = 0;
    // 11: the member definition, read again before each calculation; borrowed: the host keeps it
    // alive while it is bound. (The timber modules' documents call it PutCalcOption.)
    virtual HRESULT SetDefinition(IQDsnMembDef* definition) = 0;
    // 12: 1 when the module's results answer the keys of a report template (IQDsnMembRes 36-39).
    virtual HRESULT CanReport(LONG* can) = 0;
    // 13-16: the host's data objects of the member, read at each calculation. The host keeps each
    // alive while bound; the module may hold a reference of its own, released when it goes.
    virtual HRESULT BindMember(HostMemberData* member) = 0;
    virtual HRESULT BindSection(HostSectionData* section) = 0;
    virtual HRESULT BindForces(HostForcesData* forces) = 0;
    virtual HRESULT BindCalcParams(HostCalcParams* params) = 0;
    // 17: once per member, before its points: buckling length factors from the adjoining members,
    // through the tools of the bound member (HostMemberTools) where the host binds them there,
    // else the host client's. A failure is an error of the member, not of a point.
    virtual HRESULT ComputeAdjoiningBuckling() = 0;
    // 18: checks the selected point: 1 passed, 0 failed, -3 limit slenderness reached, -2 not
    // checkable. Slots 19 and 25 answer for this calculation until the next.
    virtual HRESULT Calculate(LONG* status) = 0;
    // 19: governing ratio of the last calculation.
    virtual HRESULT GetRatio(double* ratio) = 0;
    // 20: 1 when the module needs the forces of every point before it calculates one, 0 when the
    // host may give them point by point.
    virtual HRESULT GetNeedsForces(LONG* needs) = 0;
    // 21: the host's selection of the point; the module keeps it for the calculation and its
    // results. Four 32-bit integers in every framework: framework B reads its two group values
    // (doubles) from the four words, first two the first value, low word first. Declared as
    // integers because on x86-64 two doubles would travel in other registers than four integers.
    virtual HRESULT SelectPoint(LONG first, LONG second, LONG third, LONG fourth) = 0;
    // 22-24: deflections over the host's load cases: 22 over the load-case object host (borrowed;
    // framework B asks it for the host's load cases),
    // 23 with two factors, out 1 when they pass; 24 the largest deflection ratio. A module without
    // deflection checks answers S_OK and leaves the out value.
    virtual HRESULT CheckSection(IUnknown* host, LONG* result) = 0;
    virtual HRESULT CheckDeflections(double first, double second, LONG* result) = 0;
    virtual HRESULT GetDeflectionRatio(double* ratio) = 0;
    // 25: a new results object loaded with the results of the last calculation; a failure leaves
    // the host without results for the point.
    virtual HRESULT CreateResults(IQDsnMembRes** results) = 0;
    // 26: 1 when the host is done with the calculation made last: the module adds its notes to the
    // messages. Any other value changes nothing. (Reset in the timber modules' documents.)
    virtual HRESULT UpdateMessages(LONG what) = 0;
    // 27-29: the messages collected so far, each naming the host items it applies to; index counts
    // from 1. 28: the text in the host's language (a module may keep the language it has loaded);
    // 29: its kind, 1 a note, 2 a condition that stopped the check.
    virtual HRESULT GetMessageCount(LONG* count) = 0;
    virtual HRESULT GetMessageText(LONG index, LONG language, BSTR* text) = 0;
    virtual HRESULT GetMessageKind(LONG index, LONG* kind) = 0;

protected:
    ~IQDsnMembCalc() = default;
};

// The calculation of one member at its points. Out BSTRs are new and the host frees them; an out
// interface carries one reference that the host releases. A null out pointer answers E_POINTER.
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

    // 7-10: what the module can do; all 1.
    virtual HRESULT CanCalculate(LONG* can) = 0;
    virtual HRESULT CanUseAdjoining(LONG* can) = 0;
    virtual HRESULT CanGroupDesign(LONG* can) = 0;
    virtual HRESULT CanOptimise(LONG* can) = 0;
    // 11: the member definition; borrowed, the host keeps it alive while it is bound.
    virtual HRESULT SetDefinition(IQDsnMembDef* definition) = 0;
    // 12: 1.
    virtual HRESULT CanReport(LONG* can) = 0;
    // 13-16: the host's data objects of the member; each held with a reference.
    virtual HRESULT BindMember(HostMemberData* member) = 0;
    virtual HRESULT BindSection(HostSectionData* section) = 0;
    virtual HRESULT BindForces(HostForcesData* forces) = 0;
    virtual HRESULT BindCalcParams(HostCalcParams* params) = 0;
    // 17: buckling length factors from the adjoining members.
    virtual HRESULT ComputeAdjoiningBuckling() = 0;
    // 18: checks the selected point: 1 passed, 0 failed, -3 limit slenderness reached, -2 not
    // checkable.
    virtual HRESULT Calculate(LONG* status) = 0;
    // 19: governing ratio of the last calculation.
    virtual HRESULT GetRatio(double* ratio) = 0;
    // 20: 0: the module does not need all forces at once.
    virtual HRESULT GetNeedsForces(LONG* needs) = 0;
    // 21: the host's point selection, kept for the results.
    virtual HRESULT SelectPoint(LONG first, LONG second, LONG third, LONG fourth) = 0;
    // 22-24: not used by this framework; S_OK with the out value untouched.
    virtual HRESULT CheckSection(IUnknown* host, LONG* result) = 0;
    virtual HRESULT CheckDeflections(double first, double second, LONG* result) = 0;
    virtual HRESULT GetDeflectionRatio(double* ratio) = 0;
    // 25: a new results object loaded with the results of the last calculation.
    virtual HRESULT CreateResults(IQDsnMembRes** results) = 0;
    // 26: 1 collects the messages of the point calculated last.
    virtual HRESULT UpdateMessages(LONG what) = 0;
    // 27-29: the collected messages; index counts from 1.
    virtual HRESULT GetMessageCount(LONG* count) = 0;
    virtual HRESULT GetMessageText(LONG index, LONG language, BSTR* text) = 0;
    virtual HRESULT GetMessageKind(LONG index, LONG* kind) = 0;

protected:
    ~IQDsnMembCalc() = default;
};

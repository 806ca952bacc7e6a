// The host's manual verification: the member definitions offered, the one being verified, its
// forces and its calculation configuration. Handed to IQDsnCodeService slot 10 as IUnknown and
// queried for this interface. Every slot returns an HRESULT; negative is failure. Out objects
// carry one reference that the caller releases; out BSTRs are new and the caller frees them.
#pragma once

#include "hostapi/host_calc_config.h"
#include "hostapi/host_manual_forces.h"
#include "hostapi/iqdsn_memb_def_data.h"

struct HostManualVerification : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{BDD4EA19-D0AB-48B9-BFE8-3E8A87747CE0}");
    using base_interface = IDispatch;

    // 7, 8: the id of the current definition of the verification.
    virtual HRESULT PutCurrentDefinition(LONG id) = 0;
    virtual HRESULT GetCurrentDefinition(LONG* id) = 0;
    // 9: reserved.
    virtual HRESULT Reserved9() = 0;
    // 10: the verification's own definition, which the module reads and writes by stream.
    virtual HRESULT GetDefinitionData(IQDsnMembDefData** data) = 0;
    // 11: reserved.
    virtual HRESULT Reserved11() = 0;
    // 12: the forces of the verification.
    virtual HRESULT GetForces(HostManualForces** forces) = 0;
    // 13: reserved.
    virtual HRESULT Reserved13() = 0;
    // 14: the calculation configuration of the verification.
    virtual HRESULT GetCalcConfig(HostCalcConfig** config) = 0;
    // 15: the number of definitions offered.
    virtual HRESULT GetDefinitionCount(LONG* count) = 0;
    // 16: the id of the definition at a 1-based position of the offer.
    virtual HRESULT GetDefinitionId(LONG index, LONG* id) = 0;
    // 17: the number the user sees for a definition id.
    virtual HRESULT GetDefinitionNumber(LONG id, LONG* number) = 0;
    // 18: the name of a definition id.
    virtual HRESULT GetDefinitionName(LONG id, BSTR* name) = 0;
    // 19: the data of a definition id, to read it by stream.
    virtual HRESULT GetDefinition(LONG id, IQDsnMembDefData** data) = 0;

protected:
    ~HostManualVerification() = default;
};

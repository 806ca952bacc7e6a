// The code service of a module, made by its code object (slot 8): the module's factory of
// definitions and calculations, and its code-level dialogs. An out interface carries one
// reference that the host releases; a null out pointer answers E_POINTER. Window handles travel
// as 32-bit longs. Objects the host passes in stay the host's. Code services of one module may
// be used on separate threads at once (the module's "Both" threading model); the dialog slots
// (8, 10, 11) run on the host's one user-interface thread, the modal ones until they return.
#pragma once

#include "hostapi/host_calc_config.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"

struct IQDsnCodeService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{9AAB28A1-F0B4-11D2-999B-00201888053E}");
    using base_interface = IDispatch;

    // 7: a new definition with the module's defaults of a member type (1 to 7).
    virtual HRESULT CreateMemberDefinition(LONG memberType, IQDsnMembDef** definition) = 0;
    // 8: the member-definition dialog, modeless (modal in steelno, returning when it ended), on a
    // copy of the definition; the dialog hands the edited copy to the host (HostMemberDefDialog).
    // A failure means no dialog was opened. (The
    // timber modules hand the first argument, which they call the mode, to the host dialog.)
    virtual HRESULT EditMemberDefinition(LONG unused, LONG value, LONG parent, IQDsnMembDef* definition) = 0;
    // 9: a new member calculation.
    virtual HRESULT CreateMemberCalc(IQDsnMembCalc** calc) = 0;
    // 10: the manual verification dialog, modal, over the host's verification object (queried
    // for HostManualVerification); out 1 confirmed, 3 the dialog's other ending, 2 cancelled.
    virtual HRESULT ManualVerification(LONG parent, IUnknown* verification, LONG* result) = 0;
    // 11: the calculation configuration dialog, modal; out 1 when the configuration was written
    // back, else 0.
    virtual HRESULT EditCalcConfiguration(LONG parent, HostCalcConfig* config, LONG* written) = 0;

protected:
    ~IQDsnCodeService() = default;
};

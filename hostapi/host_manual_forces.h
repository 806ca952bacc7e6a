// The forces of a manual verification, typed in by the user instead of taken from the analysis.
// Obtained from the manual-verification object (slot 12). Every slot returns an HRESULT;
// negative is failure. A direction is 1 or 2; another one answers E_INVALIDARG.
#pragma once

#include "platform/com/unknown.h"

struct HostManualForces : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{5FDE2BEC-9EB7-40AB-A23E-EA45F7FDB571}");
    using base_interface = IDispatch;

    // 7: reserved.
    virtual HRESULT Reserved7() = 0;
    // 8, 9: the six section forces, in the order N, Vy, Vz, Mx, My, Mz (N, N·m).
    virtual HRESULT PutSectionForces(double n, double vy, double vz, double mx, double my, double mz) = 0;
    virtual HRESULT GetSectionForces(double* n, double* vy, double* vz, double* mx, double* my, double* mz) = 0;
    // 10, 11: the three values of a direction, passed through by position.
    virtual HRESULT PutDirectionTriple(LONG direction, double first, double second, double third) = 0;
    virtual HRESULT GetDirectionTriple(LONG direction, double* first, double* second, double* third) = 0;
    // 12, 13: the five values of a direction, passed through by position.
    virtual HRESULT PutDirectionQuintuple(LONG direction, double first, double second, double third, double fourth,
                                          double fifth) = 0;
    virtual HRESULT GetDirectionQuintuple(LONG direction, double* first, double* second, double* third,
                                          double* fourth, double* fifth) = 0;

protected:
    ~HostManualForces() = default;
};

// The module's pictures and coefficients for the host's internal-points editor. which is the
// point list 1..4 (1 about y, 2 about z, 3 upper flange, 4 lower flange); a which outside 1..4
// answers E_FAIL, a null out pointer E_POINTER. Interval choices count from 1.
#pragma once

#include "platform/com/unknown.h"
#include "platform/ui/gdi.h"

struct IQDsnIntPsEditService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{C9E39AFC-7320-4A99-89A0-ADDD941954D2}");
    using base_interface = IDispatch;

    // 7, 8: the editing mode of a list.
    virtual HRESULT PutMode(LONG which, LONG mode) = 0;
    virtual HRESULT GetMode(LONG which, LONG* mode) = 0;
    // 9: the number of interval choices of a list.
    virtual HRESULT GetIntervalCount(LONG which, LONG* count) = 0;
    // 10: the two pictures of choice index, handed over: the caller deletes them. width and
    // height may be null.
    virtual HRESULT GetInterval(LONG which, LONG index, HBITMAP* first, HBITMAP* second, LONG* width,
                                LONG* height) = 0;
    // 11: the coefficient pair of choice index.
    virtual HRESULT GetIntervalData(LONG which, LONG index, double* first, double* second) = 0;
    // 12, 13: the host's number of the member being edited.
    virtual HRESULT PutOwner(LONG member) = 0;
    virtual HRESULT GetOwner(LONG* member) = 0;

protected:
    ~IQDsnIntPsEditService() = default;
};

// The host's internal-points editor: four point lists (1 about y, 2 about z, 3 upper flange,
// 4 lower flange), each with an enabled flag and three option flags. Obtained from the host
// client (slot 12) or by querying an object the host passes in. Every slot returns an HRESULT;
// negative is failure. Entries are counted from 1.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnIntPsEditService;

struct HostPointsEditor : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{B08E677C-53CE-4672-B4F3-4ACC43660AFE}");
    using base_interface = IDispatch;

    // 7: empties the entries of a list.
    virtual HRESULT ClearPoints(LONG list) = 0;
    // 8: the internal points of a list; entry count + 1 holds the value after the last point.
    virtual HRESULT GetPointCount(LONG list, LONG* count) = 0;
    // 9, 10: the enabled flag of a list.
    virtual HRESULT PutEnabled(LONG list, LONG enabled) = 0;
    virtual HRESULT GetEnabled(LONG list, LONG* enabled) = 0;
    // 11, 12: entry index of a list; index = entries + 1 appends.
    virtual HRESULT PutPoint(LONG list, LONG index, double position, double value) = 0;
    virtual HRESULT GetPoint(LONG list, LONG index, double* position, double* value) = 0;
    // 13, 14: option flag 1..3 of a list; any nonzero value means set.
    virtual HRESULT PutOption(LONG list, LONG option, LONG flag) = 0;
    virtual HRESULT GetOption(LONG list, LONG option, LONG* flag) = 0;
    // 15: runs the editor on a list; it asks service for pictures, coefficients and modes, and
    // the caller keeps service. The second argument is always 1.
    virtual HRESULT Run(LONG list, LONG mode, IQDsnIntPsEditService* service) = 0;

protected:
    ~HostPointsEditor() = default;
};

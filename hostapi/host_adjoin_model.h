// The host's model of the members adjoining the member being checked, in the plane of one
// buckling axis. Obtained from the host client (slot 14) with one reference that the caller
// releases. Every slot returns an HRESULT; negative is failure. Slot 7 selects the member and
// the plane; the other slots answer for that selection.
#pragma once

#include "platform/com/unknown.h"

struct HostAdjoinChain;

struct HostAdjoinModel : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{AEEC06A6-9899-4E4C-B140-064952DCEB4E}");
    using base_interface = IDispatch;

    // 7: axis 1 (about y) or 2 (about z), and the host's member number.
    virtual HRESULT SelectMember(LONG axis, LONG member) = 0;
    // 8: nonzero when the section's principal axes lie along the plane's axes.
    virtual HRESULT GetAligned(LONG* aligned) = 0;
    // 9 to 12: the member's start and end node in the plane.
    virtual HRESULT GetStartX(double* x) = 0;
    virtual HRESULT GetStartY(double* y) = 0;
    virtual HRESULT GetEndX(double* x) = 0;
    virtual HRESULT GetEndY(double* y) = 0;
    // 13: angle of the section's principal axes to the plane's axes, in radians; read when
    // the axes are not aligned.
    virtual HRESULT GetAngle(double* angle) = 0;
    // 14, 15: 1 when the member is hinged at its start or end.
    virtual HRESULT GetStartRelease(LONG* release) = 0;
    virtual HRESULT GetEndRelease(LONG* release) = 0;
    // 16, 17: support at the start or end node: 0 none, 2 fixed, any other value pinned.
    virtual HRESULT GetStartSupport(LONG* support) = 0;
    virtual HRESULT GetEndSupport(LONG* support) = 0;
    // 18, 19: the number of members adjoining the start or end node.
    virtual HRESULT GetStartMemberCount(LONG* count) = 0;
    virtual HRESULT GetEndMemberCount(LONG* count) = 0;
    // 20: the number of spans of the frame in the selected plane (1 or more).
    virtual HRESULT GetSpanCount(LONG* count) = 0;
    // 21, 22: adjoining member index (1..count) of the start or end node as an element chain;
    // the out chain carries one reference that the caller releases.
    virtual HRESULT GetStartMember(LONG index, HostAdjoinChain** chain) = 0;
    virtual HRESULT GetEndMember(LONG index, HostAdjoinChain** chain) = 0;

protected:
    ~HostAdjoinModel() = default;
};

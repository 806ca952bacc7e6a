// Buckling lengths from the adjoining members of one axis: the module's service, bound to one
// axis of one member, through which the host's adjoining-members tool and the member
// calculation obtain the buckling length factor. The tool calls it while it runs and borrows it;
// the module holds it. Every slot returns an HRESULT; a null out pointer answers E_POINTER.
#pragma once

#include "platform/com/unknown.h"

struct HostBucklingData;

struct IQDsnAdjoinService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{EB17B256-5405-4099-909A-33455250BAEA}");
    using base_interface = IDispatch;

    // 7: 1 for the first axis (y), 2 for the second (z).
    virtual HRESULT GetAxis(LONG* axis) = 0;
    // 8: the design chart family of the buckling type: 3, 6 or 10.
    virtual HRESULT GetDiagramKind(LONG* kind) = 0;
    // 9: the host's buckling-data object of the tool, with one reference the caller releases;
    // E_FAIL when the host has none.
    virtual HRESULT GetBucklingData(HostBucklingData** data) = 0;
    // 10: shows the caller's window again; nonzero refresh copies the tool's data back into the
    // member definition.
    virtual HRESULT Show(LONG refresh) = 0;
    // 11 to 13: the member's length and its second moments about y and z.
    virtual HRESULT PutValue1(double length) = 0;
    virtual HRESULT PutValue2(double stiffnessY) = 0;
    virtual HRESULT PutValue3(double stiffnessZ) = 0;
    // 14: three outs: 1 in the first when the module computes the factor from the tool's data; a
    // module whose host computes it describes the axis instead (the first out, the kind of the
    // axis's type and whether the definition gives the factor). A module that computes the factor
    // leaves the two further outs untouched, and they may be null.
    virtual HRESULT GetCanCompute(LONG* can, LONG* first, LONG* second) = 0;
    // 15: the buckling length factor from the tool's current data.
    virtual HRESULT GetLengthFactor(double* factor) = 0;

protected:
    ~IQDsnAdjoinService() = default;
};

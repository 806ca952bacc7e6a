// The data side of a member definition, the base of IQDsnMembDef: what the host and its tools
// (the definition dialog, the points editor, the adjoining-members tool, the manual verification)
// read and write of a definition. "which" numbers the four subjects: 1 about y, 2 about z,
// 3 upper flange, 4 lower flange. A "which", index or option out of range answers E_FAIL; a
// null out pointer E_POINTER. Out BSTRs are new and the host frees them; host objects passed in
// stay the host's (the module releases what it queried).
#pragma once

#include "hostapi/host_data_stream.h"
#include "platform/com/unknown.h"

struct IQDsnMembDefData : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{F93387D1-1C5D-11D5-8814-0050DA7675E2}");
    using base_interface = IDispatch;

    // 7, 8: the definition record into / from a host data stream the caller owns; the layout is
    // the module's. A failed load keeps the definition as it was.
    virtual HRESULT Save(HostDataStream* stream) = 0;
    virtual HRESULT Load(HostDataStream* stream) = 0;
    // 9, 10: a 16-bit tag the host keeps with the definition (not streamed).
    virtual HRESULT GetTag(LONG* tag) = 0;
    virtual HRESULT PutTag(LONG tag) = 0;
    // 11, 12: the definition's name.
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT PutName(BSTR name) = 0;
    // 13, 14: buckling length about y (1) or z (2), in m, or -f for f times the member length.
    virtual HRESULT PutLengthFactor(LONG which, double value) = 0;
    virtual HRESULT GetLengthFactor(LONG which, double* value) = 0;
    // 15-18: limit check and limit value of axis 1 / 2.
    virtual HRESULT PutAxisFlag(LONG which, LONG on) = 0;
    virtual HRESULT GetAxisFlag(LONG which, LONG* on) = 0;
    virtual HRESULT PutAxisValue(LONG which, double value) = 0;
    virtual HRESULT GetAxisValue(LONG which, double* value) = 0;
    // 19-22: limit check and limit value of flange 3 / 4.
    virtual HRESULT PutFlangeFlag(LONG which, LONG on) = 0;
    virtual HRESULT GetFlangeFlag(LONG which, LONG* on) = 0;
    virtual HRESULT PutFlangeValue(LONG which, double value) = 0;
    virtual HRESULT GetFlangeValue(LONG which, double* value) = 0;
    // 23-26: check mode 1..3 and its two values.
    virtual HRESULT PutCheckMode(LONG mode) = 0;
    virtual HRESULT GetCheckMode(LONG* mode) = 0;
    virtual HRESULT PutModeValue(LONG which, double value) = 0;
    virtual HRESULT GetModeValue(LONG which, double* value) = 0;
    // 27-34: the internal-point lists; point indexes count from 1.
    virtual HRESULT ClearPoints(LONG which) = 0;
    virtual HRESULT GetPointCount(LONG which, LONG* count) = 0;
    virtual HRESULT PutPointsEnabled(LONG which, LONG enabled) = 0;
    virtual HRESULT GetPointsEnabled(LONG which, LONG* enabled) = 0;
    virtual HRESULT PutPoint(LONG which, LONG index, double position, double value) = 0;
    virtual HRESULT GetPoint(LONG which, LONG index, double* position, double* value) = 0;
    virtual HRESULT PutPointFlag(LONG which, LONG option, LONG on) = 0;
    virtual HRESULT GetPointFlag(LONG which, LONG option, LONG* flag) = 0;
    // 35, 36: the point lists to / from the host's points editor (queried from the object).
    virtual HRESULT ExportPoints(IUnknown* editor) = 0;
    virtual HRESULT ImportPoints(IUnknown* editor) = 0;
    // 37: 1 when the load is not the default one.
    virtual HRESULT GetNonDefaultLoad(LONG* nonDefault) = 0;
    // 38: where new internal points go by default, relative to the length.
    virtual HRESULT GetDefaultPointPositions(double* first, double* second) = 0;
    // 39-42: two option words.
    virtual HRESULT GetOption1(LONG* value) = 0;
    virtual HRESULT PutOption1(LONG value) = 0;
    virtual HRESULT GetOption2(LONG* value) = 0;
    virtual HRESULT PutOption2(LONG value) = 0;
    // 43, 44: reserved; the host reads nothing from them.
    virtual HRESULT Reserved43(LONG first, LONG second) = 0;
    virtual HRESULT Reserved44(LONG x, LONG* result) = 0;
    // 45, 46: buckling data of axis 1 / 2 to / from the host's buckling-data object.
    virtual HRESULT ExportBuckling(LONG which, IUnknown* data) = 0;
    virtual HRESULT ImportBuckling(LONG which, IUnknown* data) = 0;
    // 47, 48: the module's code parameter object (out: one reference the host releases); a
    // module without one fails both.
    virtual HRESULT GetCodeParams(IDispatch** params) = 0;
    virtual HRESULT PutCodeParams(IDispatch* params) = 0;

protected:
    ~IQDsnMembDefData() = default;
};

// The host's calculation configuration, handed to IQDsnCodeService slot 11. Every slot returns an
// HRESULT; negative is failure. Indexes of the point list, the groups and the entries of a group
// count from 1.
#pragma once

#include "hostapi/host_data_stream.h"

struct HostCalcConfig : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{6B3E1C52-8D4A-4F27-B1E9-2A7C5D0F9E34}");
    using base_interface = IDispatch;

    // 7, 8: a configuration long by index.
    virtual HRESULT PutLong(LONG index, LONG value) = 0;
    virtual HRESULT GetLong(LONG index, LONG* value) = 0;
    // 9, 10: the point count.
    virtual HRESULT PutPointCount(SHORT count) = 0;
    virtual HRESULT GetPointCount(SHORT* count) = 0;
    // 11, 12: a configuration double by index.
    virtual HRESULT PutDouble(LONG index, double value) = 0;
    virtual HRESULT GetDouble(LONG index, double* value) = 0;
    // 13-16: the point list.
    virtual HRESULT ClearPoints() = 0;
    virtual HRESULT GetPointListCount(LONG* count) = 0;
    virtual HRESULT AppendPoint(double position) = 0;
    virtual HRESULT GetPoint(LONG index, double* position) = 0;
    // 17, 18: the selected entry: its group id and its position in the group.
    virtual HRESULT PutSelection(LONG group, LONG position) = 0;
    virtual HRESULT GetSelection(LONG* group, LONG* position) = 0;
    // 19, 20: the module's own data: taken from / written into the stream (the caller's).
    virtual HRESULT PutModuleData(HostDataStream* stream) = 0;
    virtual HRESULT GetModuleData(HostDataStream* stream) = 0;
    virtual HRESULT Reserved21() = 0;
    // 22-25: the entry groups, their entries and the entries' texts (new BSTRs).
    virtual HRESULT GetGroupCount(LONG* count) = 0;
    virtual HRESULT GetGroupId(LONG index, LONG* group) = 0;
    virtual HRESULT GetEntryCount(LONG group, LONG* count) = 0;
    virtual HRESULT GetEntryText(LONG group, LONG entry, BSTR* text) = 0;

protected:
    ~HostCalcConfig() = default;
};

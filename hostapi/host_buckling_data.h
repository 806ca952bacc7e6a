// The host's buckling-data object of the adjoining-members tool: the buckling data of one axis
// (six items and the settings) as the tool edits them. Obtained from the host client (slot 13)
// or by querying an object the host passes in. Every slot returns an HRESULT; negative is
// failure. Item codes are 1..6; the element count of item c's list is asked under code c + 6.
#pragma once

#include "platform/com/unknown.h"

struct HostDataStream;
struct IQDsnAdjoinService;

struct HostBucklingData : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{5C4DD378-0723-4C54-8D64-6322DC32BA96}");
    using base_interface = IDispatch;

    // 7: forgets every item and the settings; a writer calls it first.
    virtual HRESULT Clear() = 0;
    // 8: code c + 6: the element count of item c's list; code c: the next element of that list.
    virtual HRESULT GetListValue(LONG code, LONG* value) = 0;
    // 9: adds one element to item code's list.
    virtual HRESULT PutListValue(LONG code, LONG value) = 0;
    // 10: item code's list from channel 1 of values; the caller keeps the stream.
    virtual HRESULT PutList(LONG code, HostDataStream* values) = 0;
    // 11 to 18: the two values and the two kinds of an item, read and written.
    virtual HRESULT GetItemValue2(LONG code, double* value) = 0;
    virtual HRESULT PutItemValue2(LONG code, double value) = 0;
    virtual HRESULT GetItemValue1(LONG code, double* value) = 0;
    virtual HRESULT PutItemValue1(LONG code, double value) = 0;
    virtual HRESULT GetItemKindA(LONG code, LONG* kind) = 0;
    virtual HRESULT PutItemKindA(LONG code, LONG kind) = 0;
    virtual HRESULT GetItemKindB(LONG code, LONG* kind) = 0;
    virtual HRESULT PutItemKindB(LONG code, LONG kind) = 0;
    // 19 to 30: the settings; factor3 and factor4 travel with the one option value.
    virtual HRESULT GetMode1(LONG* mode) = 0;
    virtual HRESULT PutMode1(LONG mode) = 0;
    virtual HRESULT GetFactor1(double* factor) = 0;
    virtual HRESULT PutFactor1(double factor) = 0;
    virtual HRESULT GetFactor3(double* factor, LONG* option) = 0;
    virtual HRESULT PutFactor3(double factor, LONG option) = 0;
    virtual HRESULT GetMode2(LONG* mode) = 0;
    virtual HRESULT PutMode2(LONG mode) = 0;
    virtual HRESULT GetFactor2(double* factor) = 0;
    virtual HRESULT PutFactor2(double factor) = 0;
    virtual HRESULT GetFactor4(double* factor, LONG* option) = 0;
    virtual HRESULT PutFactor4(double factor, LONG option) = 0;
    // 31 to 36: the three axis options of a module whose block keeps them (1 after Clear), each
    // read and written; a module without them never calls these.
    virtual HRESULT GetAxisOption1(LONG* option) = 0;
    virtual HRESULT PutAxisOption1(LONG option) = 0;
    virtual HRESULT GetAxisOption2(LONG* option) = 0;
    virtual HRESULT PutAxisOption2(LONG option) = 0;
    virtual HRESULT GetAxisOption3(LONG* option) = 0;
    virtual HRESULT PutAxisOption3(LONG option) = 0;
    // 37: runs the adjoining-members tool for this axis; the tool talks back through service,
    // which the caller keeps.
    virtual HRESULT RunTool(IQDsnAdjoinService* service) = 0;

protected:
    ~HostBucklingData() = default;
};

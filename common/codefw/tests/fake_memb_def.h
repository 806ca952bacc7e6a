// A member definition object of a test: it saves its record with the module's definition stream
// and answers its name and length; a test can make Save, GetName and GetMemberLength fail or make
// Save write a short stream. Every other slot answers E_NOTIMPL. Traits name a module's record,
// its writer and its buckling lengths y (1) and z (2).
#pragma once

#include <string>

#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"

namespace membdeftest {

// Traits must supply a Record type with a name that platform::AllocBstr takes, a static
// Write(record, stream) whose result tests as true on success, and a static Length(record, which)
// giving a double. The members that use them are virtual, so in practice a Traits has to define
// them all even for a test that never saves or never asks a length.
template <class Traits>
class BasicFakeMembDef : public platform::ComClass<IQDsnMembDef> {
public:
    using Interface = IQDsnMembDef;

    // The fields are public and read afresh at each call, so a test may change them between two
    // calls on the same object.
    typename Traits::Record record;
    // Kept apart from the record: Save hands Traits::Write the record alone, so this length
    // reaches a caller through GetMemberLength.
    double memberLength = 4.0;
    // Only a failing code has an effect here and in the two results below. A success code such as
    // S_FALSE is not passed on; the method goes on and gives its ordinary answer.
    HRESULT saveResult = S_OK;
    HRESULT nameResult = S_OK;
    HRESULT lengthResult = S_OK;
    // Looked at only after saveResult, so a failing saveResult wins and nothing is written.
    bool shortSave = false;  // Save writes only the first long
    // Counts the calls of Save, not its successes.
    int saves = 0;

    HRESULT Save(HostDataStream* stream) override
    {
        // Counted before any return, so that an attempt made to fail is still seen by the test.
        ++saves;
        if (FAILED(saveResult)) return saveResult;
        // A writer that reports failure becomes E_FAIL, so Save can fail here even while
        // saveResult is S_OK.
        if (!shortSave) return Traits::Write(record, stream) ? S_OK : E_FAIL;
        stream->Reset();
        // The literal is unsigned and too large for a positive LONG, hence the cast; the long
        // written is -2147483648. The answer is that of WriteLong, so a short save can still
        // report success, and a caller notices the missing values only when it reads the stream.
        return stream->WriteLong(static_cast<LONG>(0x80000000u));
    }
    // The string is newly allocated at each call and, by the COM rule for out parameters, the
    // caller frees it.
    HRESULT GetName(BSTR* name) override
    {
        // Returns before the out parameter is touched, so after a failure the caller's variable
        // keeps what it held; GetMemberLength does the same.
        if (FAILED(nameResult)) return nameResult;
        *name = platform::AllocBstr(record.name);
        return S_OK;
    }
    HRESULT GetMemberLength(double* length) override
    {
        if (FAILED(lengthResult)) return lengthResult;
        *length = memberLength;
        return S_OK;
    }
    // Has no result field to make it fail, and passes which on unchecked: an index other than 1 or
    // 2 is for Traits::Length to deal with.
    HRESULT GetLengthFactor(LONG which, double* value) override
    {
        *value = Traits::Length(record, which);
        return S_OK;
    }

    // From here down the slots leave their out parameters unset. E_NOTIMPL is a failing code, so a
    // caller that tests with FAILED takes the error path, and one that ignores the result reads
    // its own old value.
    HRESULT Load(HostDataStream*) override { return E_NOTIMPL; }
    HRESULT GetTag(LONG*) override { return E_NOTIMPL; }
    HRESULT PutTag(LONG) override { return E_NOTIMPL; }
    HRESULT PutName(BSTR) override { return E_NOTIMPL; }
    HRESULT PutLengthFactor(LONG, double) override { return E_NOTIMPL; }
    HRESULT PutAxisFlag(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT GetAxisFlag(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT PutAxisValue(LONG, double) override { return E_NOTIMPL; }
    HRESULT GetAxisValue(LONG, double*) override { return E_NOTIMPL; }
    HRESULT PutFlangeFlag(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT GetFlangeFlag(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT PutFlangeValue(LONG, double) override { return E_NOTIMPL; }
    HRESULT GetFlangeValue(LONG, double*) override { return E_NOTIMPL; }
    HRESULT PutCheckMode(LONG) override { return E_NOTIMPL; }
    HRESULT GetCheckMode(LONG*) override { return E_NOTIMPL; }
    HRESULT PutModeValue(LONG, double) override { return E_NOTIMPL; }
    HRESULT GetModeValue(LONG, double*) override { return E_NOTIMPL; }
    HRESULT ClearPoints(LONG) override { return E_NOTIMPL; }
    HRESULT GetPointCount(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT PutPointsEnabled(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT GetPointsEnabled(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT PutPoint(LONG, LONG, double, double) override { return E_NOTIMPL; }
    HRESULT GetPoint(LONG, LONG, double*, double*) override { return E_NOTIMPL; }
    HRESULT PutPointFlag(LONG, LONG, LONG) override { return E_NOTIMPL; }
    HRESULT GetPointFlag(LONG, LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT ExportPoints(IUnknown*) override { return E_NOTIMPL; }
    HRESULT ImportPoints(IUnknown*) override { return E_NOTIMPL; }
    HRESULT GetNonDefaultLoad(LONG*) override { return E_NOTIMPL; }
    HRESULT GetDefaultPointPositions(double*, double*) override { return E_NOTIMPL; }
    HRESULT GetOption1(LONG*) override { return E_NOTIMPL; }
    HRESULT PutOption1(LONG) override { return E_NOTIMPL; }
    HRESULT GetOption2(LONG*) override { return E_NOTIMPL; }
    HRESULT PutOption2(LONG) override { return E_NOTIMPL; }
    HRESULT Reserved43(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT Reserved44(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT ExportBuckling(LONG, IUnknown*) override { return E_NOTIMPL; }
    HRESULT ImportBuckling(LONG, IUnknown*) override { return E_NOTIMPL; }
    HRESULT GetCodeParams(IDispatch**) override { return E_NOTIMPL; }
    HRESULT PutCodeParams(IDispatch*) override { return E_NOTIMPL; }
    HRESULT GetDefinitionVersion(LONG*) override { return E_NOTIMPL; }
    HRESULT GetCodeGuid(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetMaterialKind(LONG*) override { return E_NOTIMPL; }
    HRESULT PutMemberLength(double) override { return E_NOTIMPL; }
    HRESULT GetAxisApplies(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetSupportsLoadLevel(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetUsesAdjoining(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT Reserved57(LONG*, LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT Reserved58(LONG, LONG, LONG) override { return E_NOTIMPL; }
    HRESULT Reserved59(LONG, LONG*, LONG) override { return E_NOTIMPL; }
    HRESULT GetParamNames(HostDataStream*) override { return E_NOTIMPL; }
    HRESULT ParamByName(BSTR, LONG, HostDataStream*) override { return E_NOTIMPL; }
};

}  // namespace membdeftest

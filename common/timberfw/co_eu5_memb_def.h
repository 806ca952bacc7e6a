// The member-definition object of the timber module: one member definition as the host holds
// it. It saves and loads itself through host data streams, answers single values by subject
// and list, exchanges its point lists with the host's points editor, and reads and sets its
// parameters by name.
//
// The timber module's fixed answers: layout version 1 (slot 49), timber (51: 2), no load level
// (55) and no adjoining members (56); every subject has a buckling length (54); no code
// parameter object (47 and 48 fail); buckling data is not exchanged (45, 46 do nothing).
#pragma once

#include "common/timberfw/definition_source.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/memb_definition.h"
#include "platform/com/comobject.h"

namespace timberfw {

class CoEu5MembDef : public platform::ComClass<IQDsnMembDef, IEu5DefinitionSource> {
public:
    HRESULT Save(HostDataStream* stream) override;
    HRESULT Load(HostDataStream* stream) override;
    HRESULT GetTag(LONG* tag) override;
    HRESULT PutTag(LONG tag) override;
    HRESULT GetName(BSTR* name) override;
    HRESULT PutName(BSTR name) override;
    HRESULT PutLengthFactor(LONG which, double value) override;
    HRESULT GetLengthFactor(LONG which, double* value) override;
    HRESULT PutAxisFlag(LONG which, LONG on) override;
    HRESULT GetAxisFlag(LONG which, LONG* on) override;
    HRESULT PutAxisValue(LONG which, double value) override;
    HRESULT GetAxisValue(LONG which, double* value) override;
    HRESULT PutFlangeFlag(LONG which, LONG on) override;
    HRESULT GetFlangeFlag(LONG which, LONG* on) override;
    HRESULT PutFlangeValue(LONG which, double value) override;
    HRESULT GetFlangeValue(LONG which, double* value) override;
    HRESULT PutCheckMode(LONG mode) override;
    HRESULT GetCheckMode(LONG* mode) override;
    HRESULT PutModeValue(LONG which, double value) override;
    HRESULT GetModeValue(LONG which, double* value) override;
    HRESULT ClearPoints(LONG which) override;
    HRESULT GetPointCount(LONG which, LONG* count) override;
    HRESULT PutPointsEnabled(LONG which, LONG enabled) override;
    HRESULT GetPointsEnabled(LONG which, LONG* enabled) override;
    HRESULT PutPoint(LONG which, LONG index, double position, double value) override;
    HRESULT GetPoint(LONG which, LONG index, double* position, double* value) override;
    HRESULT PutPointFlag(LONG which, LONG option, LONG on) override;
    HRESULT GetPointFlag(LONG which, LONG option, LONG* flag) override;
    HRESULT ExportPoints(IUnknown* editor) override;
    HRESULT ImportPoints(IUnknown* editor) override;
    HRESULT GetNonDefaultLoad(LONG* nonDefault) override;
    HRESULT GetDefaultPointPositions(double* first, double* second) override;
    HRESULT GetOption1(LONG* value) override;
    HRESULT PutOption1(LONG value) override;
    HRESULT GetOption2(LONG* value) override;
    HRESULT PutOption2(LONG value) override;
    HRESULT Reserved43(LONG first, LONG second) override;
    HRESULT Reserved44(LONG x, LONG* result) override;
    HRESULT ExportBuckling(LONG which, IUnknown* data) override;
    HRESULT ImportBuckling(LONG which, IUnknown* data) override;
    HRESULT GetCodeParams(IDispatch** params) override;
    HRESULT PutCodeParams(IDispatch* params) override;

    HRESULT GetDefinitionVersion(LONG* version) override;
    HRESULT GetCodeGuid(BSTR* guid) override;
    HRESULT GetMaterialKind(LONG* kind) override;
    HRESULT GetMemberLength(double* length) override;
    HRESULT PutMemberLength(double length) override;
    HRESULT GetAxisApplies(LONG which, LONG* applies) override;
    HRESULT GetSupportsLoadLevel(LONG x, LONG* supports) override;
    HRESULT GetUsesAdjoining(LONG which, LONG* uses) override;
    HRESULT Reserved57(LONG* first, LONG* second, LONG* third) override;
    HRESULT Reserved58(LONG first, LONG second, LONG third) override;
    HRESULT Reserved59(LONG x, LONG* result, LONG y) override;
    HRESULT GetParamNames(HostDataStream* stream) override;
    HRESULT ParamByName(BSTR name, LONG put, HostDataStream* stream) override;

    const MEMB_Definition& HeldRecord() const override { return definition_; }
    double HeldMemberLength() const override;

    // The definition itself, for the module's own objects that hold this one directly.
    const MEMB_Definition& Definition() const { return definition_; }
    MEMB_Definition& Definition() { return definition_; }
    // The member length the host set (slot 53); negative while none is set.
    double MemberLength() const { return memberLength_; }

private:
    LONG tag_ = 2;
    double memberLength_ = -1.0;
    MEMB_Definition definition_;
};

}  // namespace timberfw

// The member definition object: one member definition of the module, as the host holds it.
// It saves and loads itself through host data streams, answers single values by subject and
// list, exchanges points and buckling data with the host's tools, and reads and sets its
// parameters by name.
//
// Framework A's answers: layout version 1 (slot 49), steel (51: 1), a load level always
// (55: 1); the reserved slots succeed, 44 and 59 answering 0; no code parameter object (47 and
// 48 fail); subjects 3 and 4 keep no buckling length (13 ignores them, 14 answers 1.0). A module
// departs from them through its fixed answers (object_answers.h) and its hooks
// (definition_hooks.h): its own factors on save, a code parameter object, slots 44 and 57, and the
// checks of its deflection-limits dialog the slots do not reach (IDeflectionLimits).
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/definition_record_source.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/refhost/deflection_limits.h"
#include "platform/com/comobject.h"

namespace codefw {

class CoNormMembDef : public platform::ComClass<IQDsnMembDef, IDefinitionRecordSource, IDeflectionLimits> {
public:
    // Makes the module's record; fails when the module has none.
    HRESULT FinalConstruct();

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

    HRESULT CopyRecord(DefinitionRecord* into) override;

    // IDeflectionLimits over the module's own checks (DefinitionHooks::ownDeflectionLimits).
    HRESULT GetLimitNames(HostDataStream* names) override;
    HRESULT PutLimitFlag(BSTR name, LONG on) override;
    HRESULT GetLimitFlag(BSTR name, LONG* on) override;
    HRESULT PutLimitValue(BSTR name, double n) override;
    HRESULT GetLimitValue(BSTR name, double* n) override;

    // The definition itself, for the module's own objects that hold this one directly.
    const DefinitionRecord& Record() const { return *record_; }
    DefinitionRecord& Record() { return *record_; }

private:
    // Factors implied by the picture choices, written before a changed definition is saved.
    void RecomputeFactors();
    // The record as it is saved: with the factors of changed picture choices.
    const DefinitionRecord& SavedRecord();
    bool UsesAdjoining(LONG which) const;
    LONG* Option(int which);
    HRESULT GetOption(int which, LONG* value);
    HRESULT PutOption(int which, LONG value);

    bool changed_ = false;
    SHORT tag_ = 0;
    std::unique_ptr<DefinitionRecord> record_;
    double memberLength_ = 0.0;
};

}  // namespace codefw

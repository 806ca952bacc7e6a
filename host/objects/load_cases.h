// The host's load cases of a member over a member model: its case set and their deflections.
//
// Handles: the case set is kCaseSetHandle, case i (from 1, in file order) kFirstCaseHandle + i - 1.
// Without a model or load cases every slot answers E_FAIL; an unknown handle, an index outside
// its set, combination or points, a name flag other than 1 or a value component outside 0..5
// answers E_INVALIDARG, so does a combination factor of a nature the set gives none for or of an
// id other than psi0 (4) and psi2 (9); a value or component asked before its selection E_FAIL; null out
// pointers E_POINTER; the reserved slot E_NOTIMPL. Selecting a case or set forgets the
// combination; slot 17 forgets the point.
#pragma once

#include <memory>

#include "host/objects/call_log.h"
#include "host/objects/member_model.h"
#include "hostapi/host_load_cases.h"
#include "platform/com/comobject.h"

namespace host {

inline constexpr LONG kCaseSetHandle = 1000;
inline constexpr LONG kFirstCaseHandle = 2001;

class LoadCases : public platform::ComClass<HostLoadCases> {
public:
    using Interface = HostLoadCases;
    enum Slot : int {
        SlotReserved7 = 7,
        SlotGetIdentifier,
        SlotGetCaseSet,
        SlotGetCaseNumber,
        SlotGetSetKind,
        SlotGetName,
        SlotGetCaseNature,
        SlotGetDurationClass,
        SlotGetSetSize,
        SlotGetComponentCount,
        SlotSetPointCount,
        SlotSelectPoint,
        SlotSelect,
        SlotSelectCombination,
        SlotSetOption,
        SlotGetValue,
        SlotGetComponent,
        SlotGetCombinationKind,
        SlotGetCombinationFactor,
    };

    CallLog& Log() { return log_; }
    // The host's member; not a call of the module, so not logged. Forgets every selection.
    void SetModel(std::shared_ptr<const MemberModel> model);
    // The option slot 21 stored last (0 before).
    LONG Option() const { return option_; }

    HRESULT Reserved7() override;
    HRESULT GetIdentifier(LONG* id) override;
    HRESULT GetCaseSet(LONG* set) override;
    HRESULT GetCaseNumber(LONG loadCase, LONG* number) override;
    HRESULT GetSetKind(LONG set, LONG* kind) override;
    HRESULT GetName(LONG set, LONG index, LONG flag, BSTR* name) override;
    HRESULT GetCaseNature(LONG loadCase, LONG* nature) override;
    HRESULT GetDurationClass(LONG loadCase, LONG* durationClass) override;
    HRESULT GetSetSize(LONG set, LONG* size) override;
    HRESULT GetComponentCount(LONG set, LONG combination, LONG* count) override;
    HRESULT SetPointCount(LONG count) override;
    HRESULT SelectPoint(LONG index) override;
    HRESULT Select(LONG caseOrSet) override;
    HRESULT SelectCombination(LONG combination) override;
    HRESULT SetOption(LONG option) override;
    HRESULT GetValue(LONG component, double* value) override;
    HRESULT GetComponent(LONG index, LONG* loadCase, double* factor) override;
    HRESULT GetCombinationKind(LONG set, LONG combination, LONG* kind) override;
    HRESULT GetCombinationFactor(LONG nature, LONG id, double* factor) override;

private:
    const LoadCaseSetValues* Set() const;
    // The case of a handle, or null; hr says why there is none.
    const LoadCaseValues* CaseOf(LONG handle, HRESULT& hr) const;
    // Whether handle is the set; hr says why not.
    bool IsSet(LONG handle, HRESULT& hr) const;
    LONG SetSize() const;
    // The deflections of the selected case or combination, or null; hr says why there are none.
    const DeflectionValues* Selected(HRESULT& hr) const;
    const CombinationValues* SelectedCombination() const;
    // Combination (from 1) of the set, or null; hr says why there is none.
    const CombinationValues* CombinationOf(LONG set, LONG combination, HRESULT& hr) const;
    template <class T, class Pick>
    HRESULT CaseValue(int slot, LONG handle, T* out, const Pick& pick);
    template <class T, class Pick>
    HRESULT CombinationValue(int slot, LONG set, LONG combination, T* out, const Pick& pick);

    std::shared_ptr<const MemberModel> model_;
    LONG selected_ = 0;  // a handle, 0 none
    LONG combination_ = 0;
    LONG pointCount_ = 0;
    LONG point_ = 0;
    LONG option_ = 0;
    CallLog log_;
};

}  // namespace host

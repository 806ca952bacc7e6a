// The results of one member check. Out BSTRs are new and the host frees them; a null BSTR argument
// reads as empty; a null out pointer answers E_POINTER. Window handles travel as 32-bit longs.
#pragma once

#include "hostapi/host_data_stream.h"
#include "hostapi/host_forces_data.h"
#include "hostapi/host_member_data.h"
#include "hostapi/host_section_data.h"
#include "hostapi/host_unit_service.h"

struct IQDsnMembDef;

struct IQDsnMembRes : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{979DCCC2-B45B-11D9-869F-0050DA7675E2}");
    using base_interface = IDispatch;

    // 7: language of the texts.
    virtual HRESULT SetLanguage(LONG language) = 0;
    // 8: unit service of the value texts; held with a reference, null clears it.
    virtual HRESULT SetUnitService(HostUnitService* units) = 0;
    // 9: unit system of the held unit service.
    virtual HRESULT InitUnits(LONG unitSystem) = 0;
    // 10: reserved; E_FAIL.
    virtual HRESULT Reserved10(LONG value) = 0;
    // 11: which 0: 1 passed, 0 failed, -3 limit slenderness reached; which 1: 1; which 2: -2.
    virtual HRESULT GetStatus(LONG which, LONG* status) = 0;
    // 12: which 0, 1: slenderness about y, z; 2: governing ratio; 3: limit ratio.
    virtual HRESULT GetResultValue(LONG which, double* value) = 0;
    // 13: 0: no detail results.
    virtual HRESULT HasDetails(LONG* has) = 0;
    // 14-16: not used by this framework.
    virtual HRESULT GetCheckActive(LONG check, LONG* active) = 0;
    virtual HRESULT GetCheckRatio(LONG check, double* ratio) = 0;
    virtual HRESULT GetCheckText(LONG check, BSTR* text) = 0;
    // 17: file name of the report template.
    virtual HRESULT GetReportTemplate(BSTR* name) = 0;
    // 18, 19: the results record into / from a host data stream.
    virtual HRESULT Save(HostDataStream* stream) = 0;
    virtual HRESULT Load(HostDataStream* stream) = 0;
    // 20: the member definition; held with a reference once it was read.
    virtual HRESULT SetDefinition(IQDsnMembDef* definition) = 0;
    // 21-23: the host's data objects of the member; each held with a reference.
    virtual HRESULT BindMember(HostMemberData* member) = 0;
    virtual HRESULT BindSection(HostSectionData* section) = 0;
    virtual HRESULT BindForces(HostForcesData* forces) = 0;
    // 24-27: the bound objects, borrowed: no reference is added.
    virtual HRESULT GetDefinition(IQDsnMembDef** definition) = 0;
    virtual HRESULT GetMember(HostMemberData** member) = 0;
    virtual HRESULT GetSection(HostSectionData** section) = 0;
    virtual HRESULT GetForces(HostForcesData** forces) = 0;
    // 28: kind 0 the results dialog, 1 the serviceability dialog, modeless; out its window.
    virtual HRESULT ShowDialog(LONG kind, LONG parent, LONG* window) = 0;
    // 29-31: grid table 1 (ultimate) or 2 (serviceability).
    virtual HRESULT GetTableSize(LONG table, LONG* rows, LONG* columns) = 0;
    virtual HRESULT GetColumnFlag(LONG table, LONG column, LONG* result, LONG* flag) = 0;
    virtual HRESULT GetTableCell(LONG table, LONG row, LONG column, LONG* outRow, BSTR* text, LONG* empty) = 0;
    // 32-35: the result items, item 0 being the column titles.
    virtual HRESULT GetLineCount(LONG* count) = 0;
    virtual HRESULT GetLinePresent(LONG item, LONG* present) = 0;
    virtual HRESULT GetLineGroup(LONG item, LONG* group) = 0;
    virtual HRESULT GetLineText(LONG item, LONG column, BSTR* text) = 0;
    // 36-39: answers to the keys of the report template.
    virtual HRESULT GetReportCount(BSTR key, LONG* count, LONG* present) = 0;
    virtual HRESULT GetReportCondition(BSTR key, LONG* answer, LONG* handled) = 0;
    virtual HRESULT GetReportText(BSTR key, BSTR* text, LONG* handled) = 0;
    virtual HRESULT GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled) = 0;
    // 40: not used by this framework.
    virtual HRESULT SetReportMode(LONG mode) = 0;

protected:
    ~IQDsnMembRes() = default;
};

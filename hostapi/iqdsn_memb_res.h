// The results of one member check, made and loaded by the calculation (IQDsnMembCalc slot 25) or
// by the host from a stream it saved. The host sets the language, the units, the definition and
// its data objects before it asks for texts. Out BSTRs are new and the host frees them; a null
// BSTR argument reads as empty; a null out pointer answers E_POINTER. Window handles travel as
// 32-bit longs. The host sets an out value before a call that may leave it as it was.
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

    // 7: language of the texts; a failure means the module has no texts in it.
    virtual HRESULT SetLanguage(LONG language) = 0;
    // 8: the host's unit service for the value texts; the module holds a reference while it keeps
    // it and releases the one it held before. (BindReportHost in the timber modules' documents.)
    virtual HRESULT SetUnitService(HostUnitService* units) = 0;
    // 9: the unit system the held unit service is to use, passed on to it. (ReportHostCall in the
    // timber modules' documents.)
    virtual HRESULT InitUnits(LONG unitSystem) = 0;
    // 10: reserved; the host reads nothing from it.
    virtual HRESULT Reserved10(LONG value) = 0;
    // 11: which 0: the strength verdict, 1 passed, 0 failed, -3 limit slenderness reached; which 1:
    // the deflection verdict, 1 passed, 0 failed; which 2: the module's own. Another which fails.
    virtual HRESULT GetStatus(LONG which, LONG* status) = 0;
    // 12: which 0, 1: slenderness about y, z; 2: governing ratio; 3: limit ratio. Another fails.
    virtual HRESULT GetResultValue(LONG which, double* value) = 0;
    // 13: 1 when the module has detailed checks to show (ShowDialog kind 2).
    virtual HRESULT HasDetails(LONG* has) = 0;
    // 14-16: the deflection checks 0 to 3: whether each is active, its ratio and the text of its
    // governing case. A module without them answers S_OK and leaves the out value.
    virtual HRESULT GetCheckActive(LONG check, LONG* active) = 0;
    virtual HRESULT GetCheckRatio(LONG check, double* ratio) = 0;
    virtual HRESULT GetCheckText(LONG check, BSTR* text) = 0;
    // 17: file name of the report template, in the host's folder of language libraries.
    virtual HRESULT GetReportTemplate(BSTR* name) = 0;
    // 18, 19: the results record into / from a host data stream the host owns; the host may keep
    // the stream and load it into a new results object instead of calculating again.
    virtual HRESULT Save(HostDataStream* stream) = 0;
    virtual HRESULT Load(HostDataStream* stream) = 0;
    // 20: the member definition, read at once; the module holds a reference on it once it was
    // read. A failure keeps the one held before.
    virtual HRESULT SetDefinition(IQDsnMembDef* definition) = 0;
    // 21-23: the host's data objects of the member; the module holds a reference on each while it
    // keeps it.
    virtual HRESULT BindMember(HostMemberData* member) = 0;
    virtual HRESULT BindSection(HostSectionData* section) = 0;
    virtual HRESULT BindForces(HostForcesData* forces) = 0;
    // 24-27: the bound objects, borrowed: no reference is added.
    virtual HRESULT GetDefinition(IQDsnMembDef** definition) = 0;
    virtual HRESULT GetMember(HostMemberData** member) = 0;
    virtual HRESULT GetSection(HostSectionData** section) = 0;
    virtual HRESULT GetForces(HostForcesData** forces) = 0;
    // 28: kind 0 the results dialog, 1 the serviceability dialog, modeless, out its window (0:
    // none); kind 2 the detailed checks, modal. A kind the module has no dialog for fails. On
    // the host's one user-interface thread, whatever thread read the results.
    virtual HRESULT ShowDialog(LONG kind, LONG parent, LONG* window) = 0;
    // 29-31: grid table 1 (ultimate) or 2 (serviceability): its size, a column's flag and a cell's
    // text. A table the module does not have fails or leaves the out values.
    virtual HRESULT GetTableSize(LONG table, LONG* rows, LONG* columns) = 0;
    virtual HRESULT GetColumnFlag(LONG table, LONG column, LONG* result, LONG* flag) = 0;
    virtual HRESULT GetTableCell(LONG table, LONG row, LONG column, LONG* outRow, BSTR* text, LONG* empty) = 0;
    // 32-35: the result items 0 to the count, item 0 being the column titles: whether each is
    // present, its group (how the host draws it) and the text of its columns 1 to 5 (symbol,
    // value, unit or verdict, description, reference). Any item and column may be asked. (33 is
    // GetLineKind in the timber modules' documents.)
    virtual HRESULT GetLineCount(LONG* count) = 0;
    virtual HRESULT GetLinePresent(LONG item, LONG* present) = 0;
    virtual HRESULT GetLineGroup(LONG item, LONG* group) = 0;
    virtual HRESULT GetLineText(LONG item, LONG column, BSTR* text) = 0;
    // 36-39: answers to the keys of the report template: a table key's row count (present 1 when
    // above 0), a condition "Key=Value", a text the module may replace and a value key's line;
    // handled is 0 for a key the module does not know. The value keys VerifLine1, VerifLine2, ...
    // are the verification lines, up to the first key the module does not know.
    virtual HRESULT GetReportCount(BSTR key, LONG* count, LONG* present) = 0;
    virtual HRESULT GetReportCondition(BSTR key, LONG* answer, LONG* handled) = 0;
    virtual HRESULT GetReportText(BSTR key, BSTR* text, LONG* handled) = 0;
    virtual HRESULT GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled) = 0;
    // 40: a mode of the report keys that follow, of the module's own meaning; a module without
    // modes ignores it.
    virtual HRESULT SetReportMode(LONG mode) = 0;

protected:
    ~IQDsnMembRes() = default;
};

// The host's calculation configuration of one design code: longs and doubles by index, the point
// count, the point list, the selected option entry, the module's own data and the option entries
// by group. It stores what it is given and answers what it is asked.
//
// Longs have indexes 1..20 and doubles 1..2; other indexes answer E_INVALIDARG, as do a point,
// a group or an entry that does not exist (their indexes count from 1). The module's own data
// travels as the longs (channel 1) and doubles (channel 2) of a data stream: GetModuleData
// rewrites the caller's stream with them, PutModuleData takes both channels whole, wherever
// their read positions are. Null out pointers and null streams answer E_POINTER; slot 21
// answers E_NOTIMPL. Interface arguments are not written into the call log.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "hostapi/host_calc_config.h"
#include "platform/com/comobject.h"

namespace host {

class CalcConfig : public platform::ComClass<HostCalcConfig> {
public:
    using Interface = HostCalcConfig;
    enum Slot : int {
        SlotPutLong = 7,
        SlotGetLong,
        SlotPutPointCount,
        SlotGetPointCount,
        SlotPutDouble,
        SlotGetDouble,
        SlotClearPoints,
        SlotGetPointListCount,
        SlotAppendPoint,
        SlotGetPoint,
        SlotPutSelection,
        SlotGetSelection,
        SlotPutModuleData,
        SlotGetModuleData,
        SlotReserved21,
        SlotGetGroupCount,
        SlotGetGroupId,
        SlotGetEntryCount,
        SlotGetEntryText,
    };

    static constexpr LONG kLongCount = 20;
    static constexpr LONG kDoubleCount = 2;

    struct Group {
        LONG id = 0;
        std::vector<std::string> entries;  // texts, entry 1 first
    };
    struct OwnData {
        std::vector<LONG> longs;
        std::vector<double> doubles;
    };
    // What the host keeps; every value 0 and every list empty until the host or a module sets it.
    struct State {
        std::array<LONG, kLongCount> longs{};  // index 1 first
        std::array<double, kDoubleCount> doubles{};
        SHORT pointCount = 0;
        std::vector<double> points;
        LONG selectedGroup = 0;
        LONG selectedPosition = 0;
        OwnData own;
        std::vector<Group> groups;
    };

    CallLog& Log() { return log_; }
    // The host's configuration, as the host's own settings leave it; not calls of the module, so
    // not logged.
    State& Data() { return state_; }
    const State& Data() const { return state_; }

    HRESULT PutLong(LONG index, LONG value) override;
    HRESULT GetLong(LONG index, LONG* value) override;
    HRESULT PutPointCount(SHORT count) override;
    HRESULT GetPointCount(SHORT* count) override;
    HRESULT PutDouble(LONG index, double value) override;
    HRESULT GetDouble(LONG index, double* value) override;
    HRESULT ClearPoints() override;
    HRESULT GetPointListCount(LONG* count) override;
    HRESULT AppendPoint(double position) override;
    HRESULT GetPoint(LONG index, double* position) override;
    HRESULT PutSelection(LONG group, LONG position) override;
    HRESULT GetSelection(LONG* group, LONG* position) override;
    HRESULT PutModuleData(HostDataStream* stream) override;
    HRESULT GetModuleData(HostDataStream* stream) override;
    HRESULT Reserved21() override;
    HRESULT GetGroupCount(LONG* count) override;
    HRESULT GetGroupId(LONG index, LONG* group) override;
    HRESULT GetEntryCount(LONG group, LONG* count) override;
    HRESULT GetEntryText(LONG group, LONG entry, BSTR* text) override;

private:
    // The long or double of a 1-based index; null outside the table.
    LONG* FindLong(LONG index);
    double* FindDouble(LONG index);
    const Group* FindGroup(LONG id) const;

    State state_;
    CallLog log_;
};

}  // namespace host

// The host's internal-points editor: four point lists, each with its entries, an enabled flag
// and three option flags. It stores what it is given and answers what it is asked.
//
// The point count of a list is its entries less one (0 when empty): the last entry holds the
// value of the interval after the last point. Lists are 1..4, options 1..3, entries 1..count;
// others answer E_INVALIDARG, null out pointers E_POINTER. ClearPoints empties the entries and
// keeps the flags. The editor run (slot 15) runs the tool a test or codecheck set, standing in for
// the user at the host's editor; without one it answers E_NOTIMPL. Its service argument is not
// written into the call log.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "host/objects/call_log.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comobject.h"

namespace host {

class PointsEditor : public platform::ComClass<HostPointsEditor> {
public:
    using Interface = HostPointsEditor;
    enum Slot : int {
        SlotClearPoints = 7,
        SlotGetPointCount,
        SlotPutEnabled,
        SlotGetEnabled,
        SlotPutPoint,
        SlotGetPoint,
        SlotPutOption,
        SlotGetOption,
        SlotRun,
    };

    static constexpr int kListCount = 4;
    static constexpr int kOptionCount = 3;

    struct Entry {
        double position = 0.0;
        double value = 0.0;

        bool operator==(const Entry&) const = default;
    };
    struct List {
        std::vector<Entry> entries;
        LONG enabled = 0;
        std::array<LONG, kOptionCount> options{0, 0, 0};
    };

    // The user's edit during a run: called with the run's list, mode and the module's service
    // (borrowed for the call; bitmaps it takes through GetInterval are the tool's to delete), and
    // may change the lists through ListAt. Its result is the run's.
    using Tool = std::function<HRESULT(LONG list, LONG mode, IQDsnIntPsEditService* service, PointsEditor& editor)>;

    CallLog& Log() { return log_; }
    // Host settings; not calls of the module, so not logged. An empty tool takes it back.
    void SetTool(Tool tool) { tool_ = std::move(tool); }

    // The host's data, as an edit would leave it; not calls of the module, so not logged.
    // ListAt(n) for n = 1..4; other numbers throw std::out_of_range.
    List& ListAt(LONG list) { return lists_.at(static_cast<std::size_t>(list - 1)); }

    HRESULT ClearPoints(LONG list) override;
    HRESULT GetPointCount(LONG list, LONG* count) override;
    HRESULT PutEnabled(LONG list, LONG enabled) override;
    HRESULT GetEnabled(LONG list, LONG* enabled) override;
    HRESULT PutPoint(LONG list, LONG index, double position, double value) override;
    HRESULT GetPoint(LONG list, LONG index, double* position, double* value) override;
    HRESULT PutOption(LONG list, LONG option, LONG flag) override;
    HRESULT GetOption(LONG list, LONG option, LONG* flag) override;
    HRESULT Run(LONG list, LONG mode, IQDsnIntPsEditService* service) override;

private:
    // The list of number 1..4, or null.
    List* Find(LONG list);
    // Option flag 1..3 of list, or null.
    LONG* FindOption(LONG list, LONG option);

    std::array<List, kListCount> lists_{};
    Tool tool_;
    CallLog log_;
};

}  // namespace host

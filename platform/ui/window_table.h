// The process-wide table of windows. Ids are not reused while the process runs, so a stale
// handle finds nothing rather than another window. Records are shared: a window destroyed
// while one of its messages is being handled stays readable until that handler returns.
// Windows of several threads (results dialogs filled at once) share the table: lookups take only
// the calling thread's slot of its read-mostly lock, so threads looking up their own windows do
// not contend; adding and removing a window takes it alone. A window's record is used by the
// thread of the window.
// Each thread also keeps the records it looked up last, by id: looking a window up again, or
// handing it a message, then takes neither the lock nor a reference count that another core
// holds. A thread keeps at most one record per slot, and none of a removed window beyond its next
// lookup: each removal is counted, and a thread that finds the count changed by another thread
// lets go of every kept record whose window was removed. A thread's records go at its end.
#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sync/read_mostly_mutex.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/window_record.h"

namespace platform::ui {

class WindowTable {
public:
    static WindowTable& Instance();

    RecordPtr Add(std::shared_ptr<WindowRecord> record);
    // Null for a null, unknown or destroyed handle (ERROR_INVALID_WINDOW_HANDLE set).
    RecordPtr Find(HWND window) const;
    // As Find, without touching the last error.
    RecordPtr Peek(HWND window) const;
    // For the length of one message: the thread's kept record moved out, else Find's (which
    // keeps it). Give a record that is not null back with Keep.
    static RecordPtr Take(HWND window);
    static void Keep(RecordPtr&& record);
    void Remove(HWND window);
    std::vector<HWND> OwnedBy(HWND owner) const;
    std::size_t Count() const;
    // Every live window, in creation order.
    std::vector<HWND> Handles() const;

    // Input state of the calling thread, as each thread's input queue keeps it.
    static thread_local HWND focus;
    static thread_local HWND capture;
    // The window whose UpdateData is running on this thread: its control notifications are dropped.
    static thread_local HWND lockoutNotify;

private:
    std::uint32_t NextId();

    // Under the read lock, without the kept records.
    RecordPtr LookUp(HWND window) const;

    mutable sync::ReadMostlyMutex mutex_;
    std::atomic<std::uint32_t> removals_{0};  // windows removed so far (wraps)
    std::uint32_t lastId_ = 0;
    std::unordered_map<std::uint32_t, RecordPtr> windows_;

    // The records in creation order (rising ids).
    std::vector<RecordPtr> InCreationOrder() const;
};

// A window's record held for the length of one message and kept by the thread after.
class HeldRecord {
public:
    explicit HeldRecord(HWND window) : record_(WindowTable::Take(window)) {}
    ~HeldRecord()
    {
        if (record_) WindowTable::Keep(std::move(record_));
    }
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;

    explicit operator bool() const { return record_ != nullptr; }
    WindowRecord& operator*() const { return *record_; }
    WindowRecord* operator->() const { return record_.get(); }

private:
    RecordPtr record_;
};

// Shorthands.
inline RecordPtr FindWindowRecord(HWND window) { return WindowTable::Instance().Find(window); }
// The control data of a window when it is of that type; null otherwise.
template <class Data>
Data* ControlDataOf(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    return record ? dynamic_cast<Data*>(record->data.get()) : nullptr;
}
// The control data of a record, made on first use.
template <class Data>
Data& EnsureControlData(WindowRecord& record)
{
    if (auto* data = dynamic_cast<Data*>(record.data.get())) return *data;
    auto made = std::make_unique<Data>();
    Data& result = *made;
    record.data = std::move(made);
    return result;
}
// Sends WM_COMMAND (id, code) from a control to its parent.
void NotifyParent(HWND control, WORD code);
// Sends WM_NOTIFY with a header filled for the control; answers the parent's result.
LRESULT NotifyParent(HWND control, NMHDR& header);
bool IsInSubtree(HWND root, HWND window);

}  // namespace platform::ui

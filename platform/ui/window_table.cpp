#include "platform/ui/window_table.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "platform/ui/cwnd.h"

namespace platform::ui {
namespace {

// Enough for a dialog's controls and their parents: ids run on as windows are made.
constexpr std::size_t kKeptRecords = 512;

struct KeptRecords {
    std::array<RecordPtr, kKeptRecords> slots;
    std::uint32_t removalsSeen = 0;  // the table's count of removals when the slots were last swept
};

// The calling thread's kept records, reached straight from the thread pointer (the library is
// loaded with the program): made at the thread's first lookup and ended with the thread, after
// which windows destroyed by objects of the process (destroyed after the main thread's) keep
// nothing.
__attribute__((tls_model("initial-exec"))) thread_local KeptRecords* keptRecords = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local bool keptRecordsEnded = false;

struct KeptRecordsOwner {
    std::unique_ptr<KeptRecords> records = std::make_unique<KeptRecords>();
    ~KeptRecordsOwner()
    {
        keptRecordsEnded = true;
        keptRecords = nullptr;
    }
};

// Lets go of the kept records whose windows were removed, by any thread, since the last sweep:
// a window destroyed elsewhere is given back at this thread's next lookup, whatever slot it keeps.
void SweepRemoved(KeptRecords& kept, std::uint32_t removals)
{
    kept.removalsSeen = removals;
    std::vector<RecordPtr> dropped;  // destroyed after the sweep: a record's end may look windows up
    for (RecordPtr& slot : kept.slots)
        if (slot && slot->removed.load(std::memory_order_acquire)) dropped.push_back(std::move(slot));
}

// The calling thread's kept records, swept when windows were removed since it last looked; null at
// the thread's end.
KeptRecords* ThreadKeptRecords(const std::atomic<std::uint32_t>& removals)
{
    if (keptRecords == nullptr) [[unlikely]] {
        if (keptRecordsEnded) return nullptr;
        thread_local KeptRecordsOwner owner;
        keptRecords = owner.records.get();
        keptRecords->removalsSeen = removals.load(std::memory_order_acquire);
    }
    if (const std::uint32_t now = removals.load(std::memory_order_acquire); now != keptRecords->removalsSeen)
        [[unlikely]] SweepRemoved(*keptRecords, now);
    return keptRecords;
}

// The slot of the window's id among the calling thread's kept records; null at the thread's end.
RecordPtr* KeptSlot(HWND window, const std::atomic<std::uint32_t>& removals)
{
    KeptRecords* kept = ThreadKeptRecords(removals);
    return kept ? &kept->slots[window.Id() % kKeptRecords] : nullptr;
}

// True when slot keeps the window's record; a kept record whose window was removed is dropped.
bool KeepsLiveRecord(RecordPtr* slot, HWND window)
{
    if (slot == nullptr || !*slot || (*slot)->handle != window) return false;
    if (!(*slot)->removed.load(std::memory_order_acquire)) return true;
    slot->reset();
    return false;
}

}  // namespace

thread_local HWND WindowTable::focus;
thread_local HWND WindowTable::capture;
thread_local HWND WindowTable::lockoutNotify;

WindowTable& WindowTable::Instance()
{
    static WindowTable table;
    return table;
}

RecordPtr WindowTable::Add(std::shared_ptr<WindowRecord> record)
{
    const std::unique_lock lock(mutex_);
    record->handle = HWND(NextId());
    windows_.emplace(record->handle.Id(), record);
    return record;
}

RecordPtr WindowTable::Find(HWND window) const
{
    RecordPtr record = Peek(window);
    if (!record) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return record;
}

RecordPtr WindowTable::Peek(HWND window) const
{
    RecordPtr* slot = KeptSlot(window, removals_);
    if (KeepsLiveRecord(slot, window)) return *slot;
    RecordPtr found = LookUp(window);
    if (found && slot) *slot = found;
    return found;
}

RecordPtr WindowTable::LookUp(HWND window) const
{
    const std::shared_lock lock(mutex_);
    const auto found = windows_.find(window.Id());
    return found == windows_.end() ? nullptr : found->second;
}

RecordPtr WindowTable::Take(HWND window)
{
    if (RecordPtr* slot = KeptSlot(window, Instance().removals_); KeepsLiveRecord(slot, window)) return std::move(*slot);
    return Instance().Find(window);
}

void WindowTable::Keep(RecordPtr&& record)
{
    if (record->removed.load(std::memory_order_acquire)) return;
    RecordPtr* slot = KeptSlot(record->handle, Instance().removals_);
    // A message sent meanwhile to the same window may have kept it already.
    if (slot && (!*slot || (*slot)->handle != record->handle)) *slot = std::move(record);
}

void WindowTable::Remove(HWND window)
{
    RecordPtr record;
    {
        const std::unique_lock lock(mutex_);
        const auto found = windows_.find(window.Id());
        if (found == windows_.end()) return;
        record = found->second;
        record->removed.store(true, std::memory_order_release);
        windows_.erase(found);
    }
    // This thread lets go of its own record now; a sweep is owed only for other threads' removals.
    KeptRecords* kept = ThreadKeptRecords(removals_);
    const std::uint32_t before = removals_.fetch_add(1, std::memory_order_release);
    if (kept && kept->removalsSeen == before) kept->removalsSeen = before + 1;
    if (RecordPtr* slot = kept ? &kept->slots[window.Id() % kKeptRecords] : nullptr; slot && *slot == record) slot->reset();
    if (record->temporary) record->temporary->m_hWnd = HWND();
}

std::vector<RecordPtr> WindowTable::InCreationOrder() const
{
    std::vector<std::pair<std::uint32_t, RecordPtr>> byId(windows_.begin(), windows_.end());
    std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RecordPtr> records;
    records.reserve(byId.size());
    for (auto& entry : byId) records.push_back(std::move(entry.second));
    return records;
}

std::vector<HWND> WindowTable::OwnedBy(HWND owner) const
{
    std::vector<HWND> owned;
    const std::shared_lock lock(mutex_);
    for (const RecordPtr& record : InCreationOrder()) {
        if (!record->IsChild() && record->owner == owner) owned.push_back(record->handle);
    }
    return owned;
}

std::size_t WindowTable::Count() const
{
    const std::shared_lock lock(mutex_);
    return windows_.size();
}

std::vector<HWND> WindowTable::Handles() const
{
    std::vector<HWND> handles;
    const std::shared_lock lock(mutex_);
    handles.reserve(windows_.size());
    for (const RecordPtr& record : InCreationOrder()) handles.push_back(record->handle);
    return handles;
}

std::uint32_t WindowTable::NextId()
{
    // Skips 0, the null handle, and after a wrap any id still in use.
    do {
        ++lastId_;
    } while (lastId_ == 0 || windows_.count(lastId_) != 0);
    return lastId_;
}

void NotifyParent(HWND control, WORD code)
{
    const HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code), ToParam(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header)
{
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    const HWND parent = GetParent(control);
    if (!parent) return 0;
    return SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

bool IsInSubtree(HWND root, HWND window)
{
    for (RecordPtr record = WindowTable::Instance().Peek(window); record;
         record = WindowTable::Instance().Peek(record->Up())) {
        if (record->handle == root) return true;
    }
    return false;
}

std::size_t WindowCount() { return WindowTable::Instance().Count(); }

}  // namespace platform::ui

/*
 * Logs what the user interface did in bounded lists, one for each kind of event, held by a single
 * process-wide object behind one mutex. Recording appends a copy and reading returns a copy,
 * oldest entry first, so a caller can keep a result while recording goes on. Each call locks for
 * itself, so two readings in a row are not one snapshot.
 */
#include "platform/ui/ui_records.h"

#include <deque>
#include <mutex>

namespace platform::ui {
namespace {

constexpr std::size_t kKept = 10000;

class Records {
public:
    static Records& Instance()
    {
        static Records records;
        return records;
    }

    template <class Item>
    void Add(std::deque<Item>& list, const Item& item)
    {
        const std::lock_guard lock(mutex);
        list.push_back(item);
        // One entry in, at most one out: the 10001st drops the oldest.
        if (list.size() > kKept) list.pop_front();
    }

    template <class Item>
    std::vector<Item> Read(const std::deque<Item>& list) const
    {
        const std::lock_guard lock(mutex);
        // The copy is built before the lock is released.
        return {list.begin(), list.end()};
    }

    void Clear()
    {
        // One lock covers all five lists, so no reader finds them half cleared.
        const std::lock_guard lock(mutex);
        messageBoxes.clear();
        helpCalls.clear();
        statusTexts.clear();
        failures.clear();
        paintRequests.clear();
    }

    // Mutable so that the const Read can lock it. It is not recursive: code holding it must not
    // call Add, Read or Clear.
    mutable std::mutex mutex;
    std::deque<MessageBoxRecord> messageBoxes;
    std::deque<HelpCallRecord> helpCalls;
    std::deque<std::string> statusTexts;
    std::deque<std::string> failures;
    std::deque<PaintRequestRecord> paintRequests;
};

Records& All() { return Records::Instance(); }

}  // namespace

std::vector<MessageBoxRecord> MessageBoxes() { return All().Read(All().messageBoxes); }
std::vector<HelpCallRecord> HelpCalls() { return All().Read(All().helpCalls); }
std::vector<std::string> StatusTexts() { return All().Read(All().statusTexts); }
std::vector<std::string> UiFailures() { return All().Read(All().failures); }
std::vector<PaintRequestRecord> PaintRequests() { return All().Read(All().paintRequests); }
void ClearUiRecords() { All().Clear(); }

void RecordMessageBox(const MessageBoxRecord& record) { All().Add(All().messageBoxes, record); }
void RecordHelpCall(const HelpCallRecord& record) { All().Add(All().helpCalls, record); }
void RecordStatusText(const std::string& text) { All().Add(All().statusTexts, text); }
void RecordUiFailure(const std::string& what) { All().Add(All().failures, what); }
void RecordPaintRequest(const PaintRequestRecord& record) { All().Add(All().paintRequests, record); }

}  // namespace platform::ui

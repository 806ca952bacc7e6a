/*
 * Holds posted messages in one locked queue and delivers them when pumped. Each pump round first
 * dispatches the queue, then paints invalid windows, and repeats if the painting left new messages
 * behind. Dispatching sends input through DeliverInput and everything else straight to the window.
 */
#include "platform/ui/message_queue.h"

#include <deque>
#include <mutex>
#include <string>

#include "platform/ui/input.h"
#include "platform/ui/ui_records.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

// Far beyond what any dialog posts in one go; beyond it something posts to itself forever.
constexpr std::size_t kPumpLimit = 100000;

class MessageQueue {
public:
    static MessageQueue& Instance()
    {
        static MessageQueue queue;
        return queue;
    }

    void Post(const MSG& message)
    {
        const std::lock_guard lock(mutex_);
        messages_.push_back(message);
    }

    // Copies the message out and releases the lock before returning, so the handler that then runs
    // can post again without deadlock.
    bool Take(MSG& message)
    {
        const std::lock_guard lock(mutex_);
        if (messages_.empty()) return false;
        message = messages_.front();
        messages_.pop_front();
        return true;
    }

    std::size_t Size() const
    {
        const std::lock_guard lock(mutex_);
        return messages_.size();
    }

    void Clear()
    {
        const std::lock_guard lock(mutex_);
        messages_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::deque<MSG> messages_;
};

std::size_t DispatchQueued(std::size_t budget)
{
    std::size_t count = 0;
    MSG message;
    while (count < budget && MessageQueue::Instance().Take(message)) {
        // The window may have been destroyed since the post. Dropped messages do not use up the
        // budget.
        if (!IsWindow(message.hwnd)) continue;
        DispatchMessage(&message);
        ++count;
    }
    return count;
}

// WM_PAINT to every visible window with a paint request, in creation order.
std::size_t PaintPending()
{
    std::size_t count = 0;
    for (HWND window : WindowTable::Instance().Handles()) {
        RecordPtr record = WindowTable::Instance().Peek(window);
        // An earlier paint handler may have destroyed this window, so its record can be gone.
        if (record && record->invalid && IsWindowVisible(window)) {
            SendMessage(window, WM_PAINT, 0, 0);
            // Cleared after the handler returns, so a window that invalidates itself while
            // painting is not painted again for that request.
            record->invalid.reset();
            ++count;
        }
    }
    return count;
}

}  // namespace

std::size_t PumpMessages()
{
    std::size_t total = 0;
    do {
        // The limit covers the whole pump, not one round: after 99,990 messages the next round may
        // dispatch 10.
        total += DispatchQueued(kPumpLimit - total);
        if (total >= kPumpLimit) {
            MessageQueue::Instance().Clear();
            RecordUiFailure("the message pump stopped after " + std::to_string(kPumpLimit) + " messages");
            break;
        }
        total += PaintPending();
    } while (MessageQueue::Instance().Size() != 0 && total < kPumpLimit);
    return total;
}

std::size_t QueuedMessageCount() { return MessageQueue::Instance().Size(); }
void ClearMessageQueue() { MessageQueue::Instance().Clear(); }

}  // namespace platform::ui

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window is accepted here, but the pump drops the message because IsWindow fails for
    // it.
    if (window && !IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    try {
        platform::ui::MessageQueue::Instance().Post(MSG{window, message, wParam, lParam});
        return TRUE;
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
}

// No WM_CHAR is generated from key messages; characters have to be posted or sent as such.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessage(const MSG* message)
{
    if (message == nullptr) return 0;
    if (platform::ui::IsInputMessage(message->message)) {
        platform::ui::DeliverInput(*message);
        // DeliverInput returns no result, so input messages answer 0 whatever their handler
        // returned.
        return 0;
    }
    return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

// The one message queue of the user interface. PostMessage queues; a pump dispatches what is
// queued in order, then sends WM_PAINT to the visible windows with a paint request. A modal
// run pumps before and after its scripted user; the test driver pumps after every action.
#pragma once

#include <cstddef>

#include "platform/ui/win_types.h"

BOOL TranslateMessage(const MSG* message);
// Sends the message to its window; input messages first pass PreTranslateMessage.
LRESULT DispatchMessage(const MSG* message);

namespace platform::ui {

// Dispatches until the queue is empty (messages posted meanwhile included); messages for a
// destroyed window are dropped. Stops after a very large number, recording a failure, so that
// a window that posts to itself forever cannot hang a test. Answers the messages dispatched.
std::size_t PumpMessages();
std::size_t QueuedMessageCount();
// Drops everything queued.
void ClearMessageQueue();

}  // namespace platform::ui

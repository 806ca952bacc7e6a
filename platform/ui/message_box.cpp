/*
 * Gets an answer for a message box from the installed answerer, checks it against the buttons the
 * box has, and records the box with the final answer. Without a usable answer the default button
 * is taken.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/dialog_api.h"
#include "platform/ui/scripted_user.h"

namespace platform::ui {
namespace {

// Finds the box's buttons by asking for the default with each default position in turn: type
// 0x0104 is tried as 0x0004, 0x0104 and 0x0204.
bool IsButtonOf(int answer, UINT type)
{
    return answer == DefaultMessageBoxButton((type & ~MB_DEFMASK) | MB_DEFBUTTON1) ||
           answer == DefaultMessageBoxButton((type & ~MB_DEFMASK) | MB_DEFBUTTON2) ||
           answer == DefaultMessageBoxButton((type & ~MB_DEFMASK) | MB_DEFBUTTON3);
}

int Answer(const MessageBoxRecord& box)
{
    int answer = 0;
    if (const MessageBoxAnswerer& answerer = CurrentMessageBoxAnswerer()) {
        try {
            answer = answerer(box);
        } catch (...) {
            RecordUiFailure("the message box answerer threw");
        }
    }
    // Zero means no choice: no answerer is set, it threw, or it returned 0 itself.
    if (answer == 0) return DefaultMessageBoxButton(box.type);
    if (IsButtonOf(answer, box.type)) return answer;
    RecordUiFailure("message box answered with " + std::to_string(answer) + ", a button it does not have");
    return DefaultMessageBoxButton(box.type);
}

}  // namespace

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type, UINT promptId)
{
    MessageBoxRecord box{owner, text, caption, type, promptId, 0};
    box.answer = Answer(box);
    // Recorded after answering, so that the record holds the final button.
    RecordMessageBox(box);
    return box.answer;
}

}  // namespace platform::ui

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    try {
        return platform::ui::ShowMessageBox(owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error",
                                            type, 0);
    } catch (...) {
        return 0;
    }
}

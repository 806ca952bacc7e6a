// What the headless user interface showed, for tests and the command-line host to read:
// message boxes, help calls, status texts, paint requests and failures of the UI itself (a
// modal run without a scripted user, a dialog left open, a runaway pump). Each list keeps the
// latest 10000 entries.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/win_types.h"

namespace platform::ui {

struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type = 0;
    UINT promptId = 0;  // the string id of AfxMessageBox(UINT), else 0
    int answer = 0;
};

struct HelpCallRecord {
    HWND caller;
    std::string file;
    UINT command = 0;
    DWORD_PTR data = 0;  // the help context for HH_HELP_CONTEXT and HELP_CONTEXT
    bool opened = true;  // false when help was not available
};

// An InvalidateRect: the client area to paint again.
struct PaintRequestRecord {
    HWND window;
    RECT rect;
    BOOL erase = FALSE;
};

std::vector<MessageBoxRecord> MessageBoxes();
std::vector<HelpCallRecord> HelpCalls();
std::vector<std::string> StatusTexts();
std::vector<std::string> UiFailures();
std::vector<PaintRequestRecord> PaintRequests();
void ClearUiRecords();

// Live windows of the process, for leak checks.
std::size_t WindowCount();

// Recording, for the platform's own use.
void RecordMessageBox(const MessageBoxRecord& record);
void RecordHelpCall(const HelpCallRecord& record);
void RecordStatusText(const std::string& text);
void RecordUiFailure(const std::string& what);
void RecordPaintRequest(const PaintRequestRecord& record);

}  // namespace platform::ui

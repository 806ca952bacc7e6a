// The scripted user: what answers a modal dialog or a message box when nothing is on a
// screen. A test or the command-line host installs it; a modal run calls it with the dialog,
// and it drives the dialog (platform/ui/test_driver.h) and presses OK or Cancel. It is installed
// before any dialog runs and read by the modal runs, which are on the user-interface thread.
#pragma once

#include <functional>

#include "platform/ui/ui_records.h"

class CDialog;

namespace platform::ui {

using ScriptedUser = std::function<void(CDialog& dialog)>;
// Answers a message box with IDOK, IDYES, ...; 0 picks the default button.
using MessageBoxAnswerer = std::function<int(const MessageBoxRecord& box)>;

// Installs user for the lifetime of the object and puts back what was installed before.
class ScopedScriptedUser {
public:
    explicit ScopedScriptedUser(ScriptedUser user);
    ~ScopedScriptedUser();
    ScopedScriptedUser(const ScopedScriptedUser&) = delete;
    ScopedScriptedUser& operator=(const ScopedScriptedUser&) = delete;

private:
    ScriptedUser previous_;
};

class ScopedMessageBoxAnswerer {
public:
    explicit ScopedMessageBoxAnswerer(MessageBoxAnswerer answerer);
    // Every message box gets answer (0: its default button).
    explicit ScopedMessageBoxAnswerer(int answer);
    ~ScopedMessageBoxAnswerer();
    ScopedMessageBoxAnswerer(const ScopedMessageBoxAnswerer&) = delete;
    ScopedMessageBoxAnswerer& operator=(const ScopedMessageBoxAnswerer&) = delete;

private:
    MessageBoxAnswerer previous_;
};

void SetScriptedUser(ScriptedUser user);
const ScriptedUser& CurrentScriptedUser();
// Without an answerer a message box gets its default button (MB_DEFBUTTON1..3).
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
const MessageBoxAnswerer& CurrentMessageBoxAnswerer();
// The button a message box of that type answers when Enter is pressed.
int DefaultMessageBoxButton(UINT type);

// Help calls answer failure while this is false (for the failure path of help requests).
void SetHelpAvailable(bool available);
bool HelpAvailable();

}  // namespace platform::ui

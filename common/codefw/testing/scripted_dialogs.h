// A scripted user who plays the modal dialogs shown while it lives in turn, each by its own
// script (a dialog a script opens is the next turn); a dialog beyond the scripts is cancelled.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace codefwtest {

// What the user does in one dialog; it ends the dialog itself.
using DialogScript = std::function<void(const platform::ui::driver::DialogDriver&)>;

class ScriptedDialogs {
public:
    explicit ScriptedDialogs(std::vector<DialogScript> scripts)
        : scripts_(std::move(scripts)),
          user_([this](CDialog& dialog) {
              const platform::ui::driver::DialogDriver driver(dialog.m_hWnd);
              const std::size_t turn = shown_++;
              if (turn < scripts_.size()) scripts_[turn](driver);
              else driver.Cancel();
          })
    {
    }

    std::size_t Shown() const { return shown_; }

private:
    std::vector<DialogScript> scripts_;
    std::size_t shown_ = 0;
    platform::ui::ScopedScriptedUser user_;
};

}  // namespace codefwtest

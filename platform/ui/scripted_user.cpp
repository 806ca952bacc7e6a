#include "platform/ui/scripted_user.h"

#include "platform/ui/messages.h"

namespace platform::ui {
namespace {

struct UserSettings {
    ScriptedUser user;
    MessageBoxAnswerer answerer;
    bool helpAvailable = true;
};

UserSettings& Settings()
{
    static UserSettings settings;
    return settings;
}

}  // namespace

// The getter returns a reference to the live setting, so previous_ must be copied here, before the
// body overwrites it.
ScopedScriptedUser::ScopedScriptedUser(ScriptedUser user) : previous_(CurrentScriptedUser())
{
    SetScriptedUser(std::move(user));
}

ScopedScriptedUser::~ScopedScriptedUser() { SetScriptedUser(std::move(previous_)); }

ScopedMessageBoxAnswerer::ScopedMessageBoxAnswerer(MessageBoxAnswerer answerer)
    : previous_(CurrentMessageBoxAnswerer())
{
    SetMessageBoxAnswerer(std::move(answerer));
}

ScopedMessageBoxAnswerer::ScopedMessageBoxAnswerer(int answer)
    : ScopedMessageBoxAnswerer([answer](const MessageBoxRecord&) { return answer; })
{
}

ScopedMessageBoxAnswerer::~ScopedMessageBoxAnswerer() { SetMessageBoxAnswerer(std::move(previous_)); }

void SetScriptedUser(ScriptedUser user) { Settings().user = std::move(user); }
const ScriptedUser& CurrentScriptedUser() { return Settings().user; }
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { Settings().answerer = std::move(answerer); }
const MessageBoxAnswerer& CurrentMessageBoxAnswerer() { return Settings().answerer; }
void SetHelpAvailable(bool available) { Settings().helpAvailable = available; }
bool HelpAvailable() { return Settings().helpAvailable; }

int DefaultMessageBoxButton(UINT type)
{
    struct Buttons {
        int first, second, third;
    };
    // Rows are indexed by the MB_ type value, so their order must not change. Boxes with fewer
    // than three buttons repeat the last one. MB_YESNO with MB_DEFBUTTON2 takes row 4, second
    // column: IDNO.
    static constexpr Buttons kButtons[] = {
        {IDOK, IDOK, IDOK},                   // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},           // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},         // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},              // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                  // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},        // MB_RETRYCANCEL
    };
    const UINT kind = type & MB_TYPEMASK;
    if (kind >= std::size(kButtons)) return IDOK;
    switch (type & MB_DEFMASK) {
    case MB_DEFBUTTON2: return kButtons[kind].second;
    case MB_DEFBUTTON3: return kButtons[kind].third;
    default: return kButtons[kind].first;
    }
}

}  // namespace platform::ui

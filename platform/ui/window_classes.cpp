/*
 * Keeps the window classes of the process and answers which one a name stands for. The system
 * classes are a fixed list built on first use, while classes registered by modules sit in one
 * registry guarded by a mutex. RegisterClass, UnregisterClass and GetClassInfo check their
 * arguments and report failures as FALSE with a last error; window creation looks classes up
 * through FindWindowClass. Lookups hand out copies, so a result stays valid after its class is
 * unregistered.
 */
#include "platform/ui/window_classes.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/ui/control_messages.h"

namespace platform::ui {
namespace {

const std::vector<WindowClass>& SystemClasses()
{
    // The entries carry no instance, style or background; the last field marks them as system
    // classes. They are not part of the registry's own list, so Unregister cannot remove them.
    static const std::vector<WindowClass> classes = {
        {WC_BUTTON, ButtonProc, nullptr, 0, nullptr, true},
        {WC_EDIT, EditProc, nullptr, 0, nullptr, true},
        {WC_STATIC, StaticProc, nullptr, 0, nullptr, true},
        {WC_COMBOBOX, ComboBoxProc, nullptr, 0, nullptr, true},
        {UPDOWN_CLASS, UpDownProc, nullptr, 0, nullptr, true},
        {WC_TABCONTROL, TabControlProc, nullptr, 0, nullptr, true},
        {WC_DIALOG, DialogProc, nullptr, 0, nullptr, true},
        {kPlainWindowClass, DefWindowProc, nullptr, 0, nullptr, true},
    };
    return classes;
}

class ClassRegistry {
public:
    static ClassRegistry& Instance()
    {
        static ClassRegistry registry;
        return registry;
    }

    bool Register(const WindowClass& windowClass)
    {
        const std::lock_guard lock(mutex_);
        // Only the pair of name and instance must be unique. A module may register its own "edit"
        // although a system class has that name, and two instances may use the same name.
        if (Locate(windowClass.name, windowClass.instance) != classes_.end()) return false;
        classes_.push_back(windowClass);
        return true;
    }

    bool Unregister(std::string_view name, HINSTANCE instance)
    {
        const std::lock_guard lock(mutex_);
        const auto found = Locate(name, instance);
        if (found == classes_.end()) return false;
        classes_.erase(found);
        return true;
    }

    std::optional<WindowClass> Find(std::string_view name, HINSTANCE instance) const
    {
        const std::lock_guard lock(mutex_);
        // Example: instance A registers "Edit". A lookup by A gets A's class, while one by B gets
        // the system class. Had A registered "Grid" instead, B would still find it through the
        // last search.
        if (const auto own = Locate(name, instance); own != classes_.end()) return *own;
        for (const WindowClass& system : SystemClasses()) {
            if (SameClassName(system.name, name)) return system;
        }
        const auto any = std::find_if(classes_.begin(), classes_.end(),
                                      [&](const WindowClass& c) { return SameClassName(c.name, name); });
        if (any != classes_.end()) return *any;
        return std::nullopt;
    }

private:
    // The callers already hold mutex_, which is not recursive, so this must not lock it again.
    std::vector<WindowClass>::const_iterator Locate(std::string_view name, HINSTANCE instance) const
    {
        return std::find_if(classes_.begin(), classes_.end(), [&](const WindowClass& c) {
            return c.instance == instance && SameClassName(c.name, name);
        });
    }

    mutable std::mutex mutex_;
    std::vector<WindowClass> classes_;
};

}  // namespace

std::optional<WindowClass> FindWindowClass(std::string_view name, HINSTANCE instance)
{
    return ClassRegistry::Instance().Find(name, instance);
}

bool SameClassName(std::string_view a, std::string_view b)
{
    // This form of equal answers false for names of different length. Only A to Z are folded,
    // without regard to the locale: 'B' - 'A' + 'a' gives 'b'.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace platform::ui

using platform::ui::ClassRegistry;

BOOL RegisterClass(const WNDCLASS* windowClass)
{
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr || windowClass->lpfnWndProc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    try {
        const platform::ui::WindowClass entry{windowClass->lpszClassName, windowClass->lpfnWndProc,
                                              windowClass->hInstance, windowClass->style,
                                              windowClass->hbrBackground, false};
        if (ClassRegistry::Instance().Register(entry)) return TRUE;
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return FALSE;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance)
{
    if (className != nullptr && ClassRegistry::Instance().Unregister(className, instance)) return TRUE;
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass)
{
    if (className == nullptr || windowClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::optional<platform::ui::WindowClass> found;
    try {
        found = platform::ui::FindWindowClass(className, instance);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    // A class that was found by name alone belongs to another instance and is not reported here,
    // although CreateWindowEx would accept it.
    if (!found || (!found->system && found->instance != instance)) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *windowClass = WNDCLASS{};
    windowClass->style = found->style;
    windowClass->lpfnWndProc = found->proc;
    windowClass->hInstance = found->instance;
    windowClass->hbrBackground = found->background;
    // The caller's own pointer goes back, because the name in found dies with this call.
    windowClass->lpszClassName = className;
    return TRUE;
}

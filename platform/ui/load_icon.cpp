/*
 * Creates icon objects from module resources and destroys them again, with GdiTable holding the
 * images in between. Each successful load needs its own DestroyIcon.
 */
#include "platform/ui/gdi_table.h"
#include "platform/ui/icons.h"

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    try {
        HRSRC resource = FindResource(instance, name, RT_ICON);
        if (resource == nullptr) return nullptr;
        const auto* image = static_cast<const platform::resources::ImageResource*>(LockResource(LoadResource(instance, resource)));
        // Checked before the copy below, which dereferences the pointer.
        if (image == nullptr) return nullptr;
        // A copy: the object outlives the library's resources.
        return platform::ui::GdiTable::Instance().AddIcon(*image);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

// A second call for the same handle finds no entry and returns FALSE.
BOOL DestroyIcon(HICON icon)
{
    if (platform::ui::GdiTable::Instance().Delete(icon)) return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

namespace platform::ui {

std::optional<resources::ImageResource> IconResource(HICON icon) { return GdiTable::Instance().Icon(icon); }

}  // namespace platform::ui

/*
 * Turns a bitmap resource into a new table entry with its own handle, so loading the same name
 * twice gives two objects, each to be deleted separately.
 */
#include "platform/ui/gdi.h"
#include "platform/ui/gdi_table.h"

namespace {

const platform::resources::ImageResource* FindBitmap(HINSTANCE instance, LPCSTR name)
{
    HRSRC resource = FindResource(instance, name, RT_BITMAP);
    if (resource == nullptr) return nullptr;
    return static_cast<const platform::resources::ImageResource*>(LockResource(LoadResource(instance, resource)));
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name)
{
    // No exception reaches the caller: a failed copy or insertion becomes a null handle with an
    // error code.
    try {
        const platform::resources::ImageResource* image = FindBitmap(instance, name);
        if (image == nullptr) return nullptr;
        // A copy: the object outlives the library's resources.
        return platform::ui::GdiTable::Instance().AddBitmap(*image);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

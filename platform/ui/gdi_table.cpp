/*
 * Stores bitmaps and icons by id in two maps that share one mutex and one id counter. Adding takes
 * the next free id and moves the image in, lookups hand out copies, and deleting erases the entry.
 * An id is in use in at most one of the maps at a time.
 */
#include "platform/ui/gdi_table.h"

namespace platform::ui {

GdiTable& GdiTable::Instance()
{
    static GdiTable table;
    return table;
}

HBITMAP GdiTable::AddBitmap(resources::ImageResource image)
{
    const std::lock_guard lock(mutex_);
    const std::uint32_t id = NextId();
    bitmaps_.emplace(id, std::move(image));
    return HBITMAP(id);
}

// The copy is made before the lock is released, so the caller's image stays valid if another
// thread then deletes the bitmap.
std::optional<resources::ImageResource> GdiTable::Bitmap(HBITMAP bitmap) const
{
    const std::lock_guard lock(mutex_);
    const auto found = bitmaps_.find(bitmap.Id());
    if (found == bitmaps_.end()) return std::nullopt;
    return found->second;
}

bool GdiTable::Delete(HBITMAP bitmap)
{
    const std::lock_guard lock(mutex_);
    return bitmaps_.erase(bitmap.Id()) != 0;
}

HICON GdiTable::AddIcon(resources::ImageResource image)
{
    const std::lock_guard lock(mutex_);
    const std::uint32_t id = NextId();
    icons_.emplace(id, std::move(image));
    return HICON(id);
}

std::optional<resources::ImageResource> GdiTable::Icon(HICON icon) const
{
    const std::lock_guard lock(mutex_);
    const auto found = icons_.find(icon.Id());
    if (found == icons_.end()) return std::nullopt;
    return found->second;
}

bool GdiTable::Delete(HICON icon)
{
    const std::lock_guard lock(mutex_);
    return icons_.erase(icon.Id()) != 0;
}

std::size_t GdiTable::Count() const
{
    const std::lock_guard lock(mutex_);
    return bitmaps_.size() + icons_.size();
}

// The caller must already hold mutex_; locking it again here would be wrong, as std::mutex is not
// recursive.
std::uint32_t GdiTable::NextId()
{
    // Skips 0, the null handle, and after a wrap any id still in use.
    do {
        ++lastId_;
    } while (lastId_ == 0 || bitmaps_.count(lastId_) != 0 || icons_.count(lastId_) != 0);
    return lastId_;
}

}  // namespace platform::ui

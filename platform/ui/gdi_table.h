// The process-wide table of GDI objects: bitmaps and icons. Ids are not reused while the
// process runs, so a stale handle finds nothing rather than another object.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "platform/ui/gdi.h"
#include "platform/ui/win_types.h"

namespace platform::ui {

class GdiTable {
public:
    static GdiTable& Instance();

    HBITMAP AddBitmap(resources::ImageResource image);
    std::optional<resources::ImageResource> Bitmap(HBITMAP bitmap) const;
    // Runs visit(image) under the lock; false for a handle that names no bitmap.
    template <class Visit>
    bool WithBitmap(HBITMAP bitmap, Visit&& visit) const
    {
        const std::lock_guard lock(mutex_);
        const auto found = bitmaps_.find(bitmap.Id());
        if (found == bitmaps_.end()) return false;
        visit(found->second);
        return true;
    }
    bool Delete(HBITMAP bitmap);

    HICON AddIcon(resources::ImageResource image);
    std::optional<resources::ImageResource> Icon(HICON icon) const;
    bool Delete(HICON icon);

    // Bitmaps and icons alive.
    std::size_t Count() const;

private:
    std::uint32_t NextId();

    mutable std::mutex mutex_;
    std::uint32_t lastId_ = 0;
    std::map<std::uint32_t, resources::ImageResource> bitmaps_;
    std::map<std::uint32_t, resources::ImageResource> icons_;
};

}  // namespace platform::ui

// The resource ids of bitmaps loaded from a module's resources, as the tests compare them.
#pragma once

#include <vector>

#include "platform/ui/gdi.h"

namespace bitmaptest {

// 0 for a null handle or a bitmap not loaded from a resource.
inline int ResourceId(HBITMAP bitmap)
{
    const auto resource = platform::ui::BitmapResource(bitmap);
    return resource ? resource->id : 0;
}

inline std::vector<int> ResourceIds(const std::vector<HBITMAP>& bitmaps)
{
    std::vector<int> ids;
    for (HBITMAP bitmap : bitmaps) ids.push_back(ResourceId(bitmap));
    return ids;
}

inline void DeleteAll(const std::vector<HBITMAP>& bitmaps)
{
    for (HBITMAP bitmap : bitmaps) {
        if (bitmap) DeleteObject(bitmap);
    }
}

}  // namespace bitmaptest

// The resource ids of bitmaps loaded from a module's resources, as the tests compare them.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/gdi.h"
#include "platform/ui/geometry.h"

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

// A bitmap resource of a module as loaded: its size and resource name.
struct LoadedBitmap {
    SIZE size;
    std::string name;
    bool operator==(const LoadedBitmap&) const = default;
};

inline void PrintTo(const LoadedBitmap& bitmap, std::ostream* out)
{
    *out << bitmap.size.cx << " x " << bitmap.size.cy << " \"" << bitmap.name << '"';
}

// Loads bitmap id of module, reads it and deletes it again; none when any of that fails.
inline std::optional<LoadedBitmap> LoadAndRead(HMODULE module, int id)
{
    HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(static_cast<WORD>(id)));
    if (!bitmap) return std::nullopt;
    BITMAP info;
    const auto resource = platform::ui::BitmapResource(bitmap);
    const bool read = GetObject(bitmap, sizeof info, &info) != 0 && resource;
    const LoadedBitmap loaded{read ? SIZE{info.bmWidth, info.bmHeight} : SIZE{}, resource ? resource->name : ""};
    if (!DeleteObject(bitmap) || !read) return std::nullopt;
    return loaded;
}

}  // namespace bitmaptest

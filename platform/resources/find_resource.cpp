/*
 * Finds a dialog, bitmap or icon in the script held for a module and hands out its address as an
 * opaque handle. FindResource turns exceptions into an error code, and FindInModule checks the
 * module, then the type, then the name. LoadResource and LockResource only pass the pointer along,
 * so a caller ends up with the parsed structure itself.
 */
#include <map>

#include "platform/dynlib/load_error.h"
#include "platform/dynlib/module_table.h"
#include "platform/resources/resource_name.h"
#include "platform/resources/resource_script.h"

namespace platform::resources {
namespace {

using ImageTable = std::map<int, ImageResource> ResourceScript::*;

// Bitmaps and icons share one structure but live in separate maps, so the member pointer selects
// the map for a type number.
struct ImageType {
    int type;
    ImageTable table;
};

constexpr ImageType kImageTypes[] = {
    {2, &ResourceScript::bitmaps},  // RT_BITMAP
    {3, &ResourceScript::icons},    // RT_ICON
};
constexpr int kDialogType = 5;  // RT_DIALOG

template <class Resource>
HRSRC Locate(const std::map<int, Resource>& table, int id)
{
    // The address of a map element stays the same when other elements are added, so it can serve
    // as a handle for as long as the map exists.
    const auto found = table.find(id);
    if (found == table.end()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // The handle is the resource itself; LockResource hands it back for reading only.
    return reinterpret_cast<HRSRC>(const_cast<Resource*>(&found->second));
}

const ImageType* FindImageType(int type)
{
    for (const ImageType& image : kImageTypes) {
        if (image.type == type) return &image;
    }
    return nullptr;
}

HRSRC FindInModule(HMODULE module, LPCSTR name, LPCSTR type)
{
    const dynlib::ScriptPtr script = dynlib::ResourcesOf(module);
    if (!script) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    const std::optional<int> kind = type != nullptr ? ResourceNumber(type) : std::nullopt;
    // Stays null for a dialog as well, because dialogs have their own structure; the final return
    // uses that to choose the table.
    const ImageType* image = kind ? FindImageType(*kind) : nullptr;
    // String tables (type 6) end here too: their texts are reached through LoadString, not through
    // a handle.
    if (!kind || (*kind != kDialogType && image == nullptr)) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    const std::optional<int> id = name != nullptr ? ResourceNumber(name) : std::nullopt;
    if (!id) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // The script stays alive with the library's entry.
    return image != nullptr ? Locate(*script.*(image->table), *id) : Locate(script->dialogs, *id);
}

}  // namespace
}  // namespace platform::resources

HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type)
{
    try {
        return platform::resources::FindInModule(module, name, type);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) { return resource; }

void* LockResource(HGLOBAL data) { return data; }

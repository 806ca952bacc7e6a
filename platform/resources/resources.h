// Resources of a library, found by number or by "#n": string tables, dialog templates,
// bitmaps and icons. A module's own resources are compiled in as a resource-script text that
// it registers for its handle at load; a language library is a resource script on disk
// (platform/resources/resource_script.h describes the format).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dynlib/dynlib.h"

struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

// MAKEINTRESOURCE: a number in the low 16 bits of a name pointer.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(std::uintptr_t{id}); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

inline LPCSTR const RT_BITMAP = MAKEINTRESOURCE(2);
inline LPCSTR const RT_ICON = MAKEINTRESOURCE(3);
inline LPCSTR const RT_DIALOG = MAKEINTRESOURCE(5);
inline LPCSTR const RT_STRING = MAKEINTRESOURCE(6);

// name: "#1015", or MAKEINTRESOURCE(1015). Null when missing (ERROR_RESOURCE_NAME_NOT_FOUND)
// or when the handle holds no resources (ERROR_RESOURCE_DATA_NOT_FOUND).
HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// For RT_DIALOG: a const platform::resources::DialogTemplate*; for RT_BITMAP and RT_ICON:
// a const platform::resources::ImageResource*. Valid while the library is loaded.
void* LockResource(HGLOBAL data);
// Copies string id into buffer: at most bufferMax - 1 characters (bytes of UTF-8, cut on a
// character boundary) and a terminating 0. Answers the characters copied, 0 when the string
// is missing, bufferMax is 0 or less, or the buffer is null.
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax);

namespace platform::resources {

struct DialogControl {
    std::string className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX", ... or a custom class
    std::string text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string fontName;
    int fontSize = 0;
    std::vector<DialogControl> controls;
};

struct ImageResource {
    int id = 0;
    std::string name;  // what the picture shows; nothing is drawn headless
    int width = 0, height = 0;
};

// Makes a compiled-in resource script the resources of a module handle; false (with the
// reason in platform::LastLoadError()) when the text is malformed.
bool RegisterModuleResources(HMODULE module, std::string_view scriptText);
void UnregisterModuleResources(HMODULE module);

}  // namespace platform::resources

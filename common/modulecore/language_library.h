// A module's language resource library: its dialog templates and strings by number.
//
// Return codes of the resource operations, module-wide: 0 done, 1 load failed, 2 resource
// not found, 3 no language library held. The loaded flag is true exactly while a library is
// held, so after a failed load the next caller tries again.
#pragma once

#include <string>

#include "platform/dynlib/dynlib.h"
#include "platform/resources/resources.h"

namespace modulecore {

using DialogTemplate = platform::resources::DialogTemplate;

enum ResourceResult { kResourceDone = 0, kLoadFailed = 1, kResourceMissing = 2, kNotLoaded = 3 };

class LanguageLibrary {
public:
    LanguageLibrary() = default;
    LanguageLibrary(const LanguageLibrary&) = delete;
    LanguageLibrary& operator=(const LanguageLibrary&) = delete;
    ~LanguageLibrary();  // frees the library held

    // Loads path in place of the library held: kResourceDone or kLoadFailed (then none is held).
    int Load(const std::string& path);
    void Free();
    bool IsLoaded() const { return handle_ != nullptr; }
    HMODULE Handle() const { return handle_; }

    // A dialog template by name ("#1015"): 0 and the template, 2 when missing, 3 without a library.
    int FindDialogTemplate(const char* name, const DialogTemplate** found) const;
    // The same by number, looked up as "#<id>".
    int GetDialogTemplate(int id, const DialogTemplate** found) const;
    // The same, kept as the last template (cleared whenever the library is freed).
    int FindStoredTemplate(const char* name);
    int GetStoredTemplate(int id);
    const DialogTemplate* LastTemplate() const { return lastTemplate_; }

    // String id into text (at most 511 characters): 0; 2 when missing or empty, the text
    // unchanged; 3 without a library.
    int LoadResString(UINT id, std::string& text) const;

private:
    HMODULE handle_ = nullptr;
    const DialogTemplate* lastTemplate_ = nullptr;
};

}  // namespace modulecore

// One loaded language library: its handle and its resources, held together and never changed,
// so that any number of threads read its texts and templates without a lock. The library is
// freed with the last holder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/modulecore/resource_result.h"
#include "platform/dynlib/dynlib.h"
#include "platform/resources/library_resources.h"

namespace modulecore {

class LanguageResources {
public:
    // Null when the library cannot be loaded.
    static std::shared_ptr<const LanguageResources> Load(const std::string& path) noexcept;

    LanguageResources(std::string path, HMODULE handle);
    LanguageResources(const LanguageResources&) = delete;
    LanguageResources& operator=(const LanguageResources&) = delete;
    ~LanguageResources();

    // The path it was loaded by, as given.
    const std::string& Path() const { return path_; }
    HMODULE Handle() const { return handle_; }

    // A dialog template by name ("#1015"): kResourceDone and the template, kResourceMissing.
    int FindDialogTemplate(const char* name, const DialogTemplate** found) const;
    int GetDialogTemplate(int id, const DialogTemplate** found) const;
    // String id into text, at most 511 characters: kResourceDone; kResourceMissing when missing
    // or empty, the text unchanged.
    int LoadResString(UINT id, std::string& text) const;
    // The same where the library holds it (empty when missing); valid while the library is held.
    std::string_view StringView(UINT id) const;

private:
    std::string path_;
    HMODULE handle_;
    platform::resources::LibraryResources resources_;
};

}  // namespace modulecore

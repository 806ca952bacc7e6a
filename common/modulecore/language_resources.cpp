/*
 * Loads a language library and answers lookups of its dialog templates and strings with result
 * codes. Load pairs the library handle with an object that frees it on destruction, so the shared
 * pointer it returns decides how long the library stays. Templates and string views point into
 * that library and are good only while a holder remains.
 */
#include "common/modulecore/language_resources.h"

#include <new>

namespace modulecore {
namespace {

// LoadString's buffer of 512 characters keeps 511 and the terminator.
constexpr std::size_t kLongestString = 511;

int Give(const DialogTemplate* dialog, const DialogTemplate** found)
{
    // On a miss found is left as it was, so callers go by the result code; a null found merely
    // asks whether the template exists.
    if (!dialog) return kResourceMissing;
    if (found) *found = dialog;
    return kResourceDone;
}

}  // namespace

std::shared_ptr<const LanguageResources> LanguageResources::Load(const std::string& path) noexcept
{
    HMODULE handle = LoadLibrary(path.c_str());
    if (!handle) return nullptr;
    try {
        return std::make_shared<const LanguageResources>(path, handle);
    } catch (const std::bad_alloc&) {
        // If building the object throws, its destructor never runs, so the handle has to be freed
        // here.
        FreeLibrary(handle);  // a library that cannot be held is a failed load
        return nullptr;
    }
}

LanguageResources::LanguageResources(std::string path, HMODULE handle)
    : path_(std::move(path)), handle_(handle), resources_(handle)
{
}

LanguageResources::~LanguageResources() { FreeLibrary(handle_); }

int LanguageResources::FindDialogTemplate(const char* name, const DialogTemplate** found) const
{
    return Give(resources_.Dialog(name), found);
}

int LanguageResources::GetDialogTemplate(int id, const DialogTemplate** found) const
{
    return Give(resources_.Dialog(id), found);
}

int LanguageResources::LoadResString(UINT id, std::string& text) const
{
    const std::string_view found = StringView(id);
    // A missing string and an empty one both arrive as an empty view, hence one result for the
    // two.
    if (found.empty()) return kResourceMissing;
    text.assign(found);
    return kResourceDone;
}

std::string_view LanguageResources::StringView(UINT id) const
{
    const std::optional<std::string_view> whole = resources_.String(id);
    return whole ? platform::resources::CutOnCharacter(*whole, kLongestString) : std::string_view();
}

}  // namespace modulecore

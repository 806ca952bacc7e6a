/*
 * Copies one string of a module into the caller's buffer, cut to fit and zero-terminated.
 * LoadString checks the buffer and catches exceptions, and Load does the lookup and the copy.
 */
#include <cstring>
#include <limits>
#include <memory>

#include "platform/dynlib/module_table.h"
#include "platform/resources/library_resources.h"
#include "platform/resources/resource_script.h"

namespace platform::resources {
namespace {

// One lookup in the library's own table, with no index built for a single call.
const std::string* StringOf(const ResourceScript& script, UINT id)
{
    if (id > static_cast<UINT>(std::numeric_limits<int>::max())) return nullptr;
    const auto found = script.strings.find(static_cast<int>(id));
    return found != script.strings.end() ? &found->second : nullptr;
}

int Load(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax)
{
    // Done before the lookup so that a missing string leaves an empty text in the buffer.
    buffer[0] = '\0';
    // Holding the shared pointer keeps the text alive until it has been copied.
    const std::shared_ptr<const ResourceScript> script = dynlib::ResourcesOf(module);
    const std::string* text = script ? StringOf(*script, id) : nullptr;
    if (text == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // LoadString has made sure bufferMax is at least 1, so the subtraction cannot wrap. With
    // bufferMax 1 the limit is 0 and only the terminator is written.
    const std::string_view copied = CutOnCharacter(*text, static_cast<std::size_t>(bufferMax) - 1);
    std::memcpy(buffer, copied.data(), copied.size());
    buffer[copied.size()] = '\0';
    return static_cast<int>(copied.size());
}

}  // namespace
}  // namespace platform::resources

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax)
{
    if (buffer == nullptr || bufferMax <= 0) return 0;
    try {
        return platform::resources::Load(module, id, buffer, bufferMax);
    } catch (...) {
        buffer[0] = '\0';
        return 0;
    }
}

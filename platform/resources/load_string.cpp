#include <cstring>

#include "platform/resources/library_resources.h"

namespace platform::resources {
namespace {

int Load(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax)
{
    buffer[0] = '\0';
    const LibraryResources resources(module);
    const std::string* text = resources.String(id);
    if (text == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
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

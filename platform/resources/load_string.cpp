#include <cstring>

#include "platform/dynlib/module_table.h"
#include "platform/resources/resource_script.h"

namespace platform::resources {
namespace {

constexpr UINT kMaxStringId = 65535;

// The longest prefix of at most limit bytes that does not split a UTF-8 character.
std::size_t CutOnCharacter(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit) return text.size();
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length;
}

const std::string* FindString(const ResourceScript& script, UINT id)
{
    const auto found = script.strings.find(static_cast<int>(id));
    return found != script.strings.end() ? &found->second : nullptr;
}

int Load(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax)
{
    buffer[0] = '\0';
    const dynlib::ScriptPtr script = id <= kMaxStringId ? dynlib::ResourcesOf(module) : nullptr;
    const std::string* text = script ? FindString(*script, id) : nullptr;
    if (text == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    const std::size_t length = CutOnCharacter(*text, static_cast<std::size_t>(bufferMax) - 1);
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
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

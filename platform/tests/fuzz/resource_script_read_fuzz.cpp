// Fuzz target of the resource script reader: the input is the text of a language library.
//
// Besides the sanitizers' faults it finds a failed read that changed the script or gave no
// reason, and an accepted script that breaks a rule of the format: an id or a position outside
// its range, a text that is not UTF-8, a script the loader would not take for one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/resources/resource_script.h"
#include "platform/testing/fuzz/fuzz_require.h"
#include "platform/text/utf8_codec.h"

namespace {

using fuzzing::Require;
using platform::text::IsValidUtf8;
namespace resources = platform::resources;

constexpr std::string_view kFileName = "fuzz.rc";
constexpr int kMaxId = 65535;
constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

void CheckRectangle(int x, int y, int cx, int cy)
{
    for (int value : {x, y, cx, cy}) Require(Within(value, kMinCoordinate, kMaxCoordinate));
}

void CheckDialog(int id, const resources::DialogTemplate& dialog)
{
    Require(dialog.id == id && Within(id, 1, kMaxId));
    Require(IsValidUtf8(dialog.caption) && IsValidUtf8(dialog.fontName));
    CheckRectangle(dialog.x, dialog.y, dialog.cx, dialog.cy);
    for (const resources::DialogControl& control : dialog.controls) {
        Require(Within(control.id, -1, kMaxId));
        Require(IsValidUtf8(control.className) && IsValidUtf8(control.text));
        CheckRectangle(control.x, control.y, control.cx, control.cy);
    }
}

void CheckImages(const std::map<int, resources::ImageResource>& images)
{
    for (const auto& [id, image] : images) {
        Require(image.id == id && Within(id, 1, kMaxId));
        Require(IsValidUtf8(image.name));
        Require(Within(image.width, 0, kMaxCoordinate) && Within(image.height, 0, kMaxCoordinate));
    }
}

void CheckScript(const resources::ResourceScript& script, std::string_view text)
{
    Require(resources::IsResourceScript(text));
    for (const auto& [id, string] : script.strings) Require(Within(id, 0, kMaxId) && IsValidUtf8(string));
    for (const auto& [id, dialog] : script.dialogs) CheckDialog(id, dialog);
    CheckImages(script.bitmaps);
    CheckImages(script.icons);
}

// A script that a failed read must leave as it was.
resources::ResourceScript Kept()
{
    resources::ResourceScript script;
    script.strings.emplace(7, "kept");
    script.bitmaps.emplace(201, resources::ImageResource{201, "kept", 32, 32});
    return script;
}

bool SameAsKept(const resources::ResourceScript& script)
{
    const resources::ResourceScript kept = Kept();
    return script.strings == kept.strings && script.dialogs.empty() && script.icons.empty() &&
           script.bitmaps.size() == 1 && script.bitmaps.begin()->second.name == "kept";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    resources::ResourceScript script = Kept();
    std::string error;
    if (resources::ParseResourceScript(text, kFileName, script, error)) {
        CheckScript(script, text);
    } else {
        Require(SameAsKept(script));
        Require(error.starts_with(std::string(kFileName) + ":"));
    }
    return 0;
}

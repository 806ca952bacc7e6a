// Fuzz target of the registry file's text: the input is the text of a registry file.
//
// Besides the sanitizers' faults it finds an error without its line or reason, and an accepted
// text whose tree does not write and read back to the same text: names that collide without
// case, values that do not survive the writer's quoting, keys the reader loses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/registry/registry_text.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
namespace registry = platform::registry;

void CheckError(const registry::TextError& error, std::string_view text)
{
    const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
    Require(error.line >= 1 && error.line <= lines);
    Require(!error.what.empty());
}

void CheckRoundTrip(const registry::Tree& tree)
{
    const std::string written = registry::WriteRegistryText(tree);
    const auto reread = registry::ReadRegistryText(written);
    Require(std::holds_alternative<registry::Tree>(reread));
    Require(registry::WriteRegistryText(std::get<registry::Tree>(reread)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = registry::ReadRegistryText(text);
    if (const auto* tree = std::get_if<registry::Tree>(&read)) CheckRoundTrip(*tree);
    else CheckError(std::get<registry::TextError>(read), text);
    return 0;
}

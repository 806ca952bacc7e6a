#include "host/codecheck/cli/language_library_probe.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "host/codecheck/cli/load_probe.h"
#include "platform/dynlib/library_file.h"
#include "platform/resources/resource_script.h"

namespace codecheck {
namespace {

using platform::dynlib::LibraryFile;

constexpr std::string_view kSuffix = ".dll";
constexpr std::string_view kElfMagic = "\x7F" "ELF";

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix,
                              [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

// The language libraries of the folder, in name order.
std::vector<std::string> LanguageLibraryFiles(const std::string& directory)
{
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsLanguageLibraryName(entry->path().filename().string())) found.push_back(entry->path().string());
    }
    std::ranges::sort(found);
    return found;
}

// The head the loader tells a resource script from code by.
std::string Head(const LibraryFile& file)
{
    std::string head(64, '\0');
    const ssize_t got = ::pread(file.Descriptor(), head.data(), head.size(), 0);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return head;
}

std::runtime_error Refused(const std::string& library, const std::string& why)
{
    return std::runtime_error("the language library '" + library + "' " + why + "; no module is loaded beside it");
}

// Loads code in a test process first: a load that does not return ends that process, not
// codecheck's. One the loader refuses in words is refused the same way when its module loads it.
void TryInTestProcess(const std::string& library, const LibraryFile& file, std::chrono::seconds wait)
{
    const std::string head = Head(file);
    if (platform::resources::IsResourceScript(head)) return;
    const ProbeOutcome outcome = RunInTestProcess(probe::Task::kLoad, file, wait);
    if (outcome.end == ProbeOutcome::kDone || outcome.end == ProbeOutcome::kNotLoaded) return;
    const std::string what = head.starts_with(kElfMagic) ? "is a shared object" : "is no resource script";
    const std::string how =
        outcome.end == ProbeOutcome::kNotRun ? "its load could not be tried: " + outcome.text : outcome.text;
    throw Refused(library, what + ", and " + how);
}

}  // namespace

bool IsLanguageLibraryName(std::string_view fileName)
{
    if (fileName.size() <= kSuffix.size() || !EndsWithIgnoringCase(fileName, kSuffix)) return false;
    fileName.remove_suffix(kSuffix.size());
    const std::size_t underscore = fileName.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0) return false;
    std::string_view number = fileName.substr(underscore + 1);
    if (number.starts_with('-')) number.remove_prefix(1);
    return number.size() >= 2 && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

LanguageLibraries::LanguageLibraries(const std::string& directory, std::chrono::seconds wait)
{
    for (const std::string& library : LanguageLibraryFiles(directory)) {
        std::string error;
        LibraryFile file = LibraryFile::Open(library, error);
        if (!file) throw Refused(library, "cannot be opened: " + error);
        TryInTestProcess(library, file, wait);
        pinned_.emplace_back(std::move(file));
    }
}

}  // namespace codecheck

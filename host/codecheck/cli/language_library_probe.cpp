#include "host/codecheck/cli/language_library_probe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "host/codecheck/cli/load_probe.h"

namespace codecheck {
namespace {

constexpr std::string_view kSuffix = ".dll";
constexpr std::string_view kElfMagic = "\x7F" "ELF";

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix,
                              [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

bool IsSharedObject(const std::filesystem::path& file)
{
    std::string head(kElfMagic.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in.gcount() == static_cast<std::streamsize>(head.size()) && head == kElfMagic;
}

// The language libraries of the folder that are shared objects, in name order.
std::vector<std::string> SharedObjectLibraries(const std::string& directory)
{
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (!IsLanguageLibraryName(entry->path().filename().string()) || !entry->is_regular_file(typeError)) continue;
        if (IsSharedObject(entry->path())) found.push_back(entry->path().string());
    }
    std::ranges::sort(found);
    return found;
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

void RequireLanguageLibrariesLoad(const std::string& directory, std::chrono::seconds wait)
{
    for (const std::string& library : SharedObjectLibraries(directory)) {
        const ProbeOutcome outcome = RunInTestProcess(probe::Task::kLoad, library, wait);
        if (outcome.end == ProbeOutcome::kDone || outcome.end == ProbeOutcome::kNotLoaded) continue;
        const std::string how =
            outcome.end == ProbeOutcome::kNotRun ? "its load could not be tried: " + outcome.text : outcome.text;
        throw std::runtime_error("the language library '" + library + "' is a shared object, and " + how +
                                 "; no module is loaded beside it");
    }
}

}  // namespace codecheck

#include "host/memberrun/language_failure.h"

#include <cctype>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

#include "host/codemodules/hresult_text.h"

namespace codecheck {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoSuchFile = ": no such file";

// A library's file name around its language number: "steeljp_" "002" ".dll".
struct NumberedName {
    std::string prefix;
    std::string suffix;
};

bool IsAsciiDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The last run of digits of the name; none when it has none.
std::optional<NumberedName> SplitAtNumber(const std::string& name)
{
    const std::size_t end = name.find_last_of("0123456789");
    if (end == std::string::npos) return std::nullopt;
    std::size_t start = end;
    while (start > 0 && IsAsciiDigit(name[start - 1])) --start;
    return NumberedName{name.substr(0, start), name.substr(end + 1)};
}

// The numbers of the files in folder named like the library looked for.
std::set<long> InstalledLanguages(const fs::path& folder, const NumberedName& pattern)
{
    std::set<long> languages;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= pattern.prefix.size() + pattern.suffix.size() || !name.starts_with(pattern.prefix) ||
            !name.ends_with(pattern.suffix))
            continue;
        const std::string digits =
            name.substr(pattern.prefix.size(), name.size() - pattern.prefix.size() - pattern.suffix.size());
        if (digits.size() < 10 && std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) languages.insert(std::stol(digits));
    }
    return languages;
}

std::string Listed(const std::set<long>& languages)
{
    if (languages.empty()) return "none";
    std::string list;
    for (long language : languages) list += (list.empty() ? "" : ", ") + std::to_string(language);
    return list;
}

}  // namespace

std::string LanguageFailure(LONG language, HRESULT hr, const std::string& loadError,
                            const std::string& languageDirectory)
{
    const std::string head = "the language library for language " + std::to_string(language);
    const std::string detail = " (" + HResultText(hr) + ")";
    if (!loadError.ends_with(kNoSuchFile) || loadError.find('/') == std::string::npos)
        return head + " could not be loaded: " + (loadError.empty() ? "the module gave no reason" : loadError) + detail;
    const fs::path file = loadError.substr(0, loadError.size() - kNoSuchFile.size());
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(languageDirectory);
    std::string text = head + " (" + file.filename().string() + " looked for in " + folder.string() + ") is not installed";
    if (auto pattern = SplitAtNumber(file.filename().string()))
        text += "; installed: " + Listed(InstalledLanguages(folder, *pattern));
    return text + detail;
}

}  // namespace codecheck

// An RTF document read back by unrtf, the RTF reader of the distribution, as the tests of
// codecheck's report files read it: unrtf --text with its own configuration, under which a
// character beyond ASCII comes out as "&#N;" of its UTF-16 unit, decoded here back to UTF-8.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace codecheck_test {

// Where the distribution installs unrtf's configurations.
inline const std::filesystem::path kUnrtfConfigs = "/usr/share/unrtf";

inline bool HasUnrtf() { return std::system("command -v unrtf >/dev/null 2>&1") == 0; }

// The "&#N;" of unrtf's output turned back into UTF-8 (surrogate pairs joined).
inline std::string DecodeUnrtfSymbols(const std::string& text)
{
    static const std::regex symbol("&#(-?[0-9]+);");
    std::u16string units;
    std::string out;
    std::size_t last = 0;
    const auto flush = [&] {
        out += platform::text::Utf16ToUtf8(units);
        units.clear();
    };
    for (auto it = std::sregex_iterator(text.begin(), text.end(), symbol); it != std::sregex_iterator(); ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        if (at != last) {
            flush();
            out += text.substr(last, at - last);
        }
        units += static_cast<char16_t>(std::stoi((*it)[1].str()) & 0xFFFF);
        last = at + static_cast<std::size_t>(it->length());
    }
    flush();
    return out + text.substr(last);
}

// The lines of the document's body as unrtf reads it, without unrtf's header and the empty
// lines; none when unrtf failed. work: a folder of the test's own for the configuration and the
// output.
inline std::optional<std::vector<std::string>> UnrtfLines(const std::filesystem::path& rtf,
                                                          const std::filesystem::path& work)
{
    const std::filesystem::path configs = work / "unrtf-config";
    std::filesystem::create_directories(configs);
    std::filesystem::copy_file(kUnrtfConfigs / "text.conf", configs / "text.conf",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(configs / "text.conf", std::ios::app) << "unisymbol_print\n\t&#%;\n";
    const std::filesystem::path out = work / "unrtf.txt";
    const std::string command = "unrtf -P '" + configs.string() + "' --text '" + rtf.string() + "' >'" +
                                out.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream in(out);
    std::vector<std::string> lines;
    bool body = false;
    for (std::string line; std::getline(in, line);) {
        if (!body) {
            body = line == "-----------------";
            continue;
        }
        if (!line.empty()) lines.push_back(DecodeUnrtfSymbols(line));
    }
    return lines;
}

}  // namespace codecheck_test

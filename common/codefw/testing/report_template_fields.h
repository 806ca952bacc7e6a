// The fields of a module's report template as the tests read them: one "kind key" line a field,
// with leading blanks, blank lines, lines starting with '#' and the "end" lines of blocks left
// out.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace codefwtest {

struct TemplateField {
    std::string kind;
    std::string key;
    std::string text;  // the whole line
};

// None when the file does not open.
inline std::optional<std::vector<TemplateField>> ReadTemplateFields(const std::string& path)
{
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<TemplateField> fields;
    for (std::string text; std::getline(in, text);) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        text.erase(0, first);
        std::istringstream parts(text);
        TemplateField field;
        parts >> field.kind >> field.key;
        if (field.kind == "end" && field.key.empty()) continue;
        field.text = text;
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace codefwtest

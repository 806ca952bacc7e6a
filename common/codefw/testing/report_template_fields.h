// The fields of a module's report template as the tests read them: one "kind key" line a field,
// with blank lines and lines starting with '#' left out.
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
        if (text.empty() || text[0] == '#') continue;
        std::istringstream parts(text);
        TemplateField field;
        parts >> field.kind >> field.key;
        field.text = text;
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace codefwtest

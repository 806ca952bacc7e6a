#include "host/memberrun/report_template.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace codecheck {
namespace {

constexpr std::array<std::pair<const char*, ReportFieldKind>, 4> kKinds = {{
    {"value", ReportFieldKind::Value},
    {"text", ReportFieldKind::Text},
    {"condition", ReportFieldKind::Condition},
    {"table", ReportFieldKind::Table},
}};

constexpr const char* kBlockEnd = "end";

// The line without its leading blanks and its line end; empty for a blank line or a comment.
std::string FieldText(std::string line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return {};
    return line.substr(first);
}

// A block opened and not yet closed: its field and the line that opened it.
struct OpenBlock {
    std::size_t field;
    int line;
};

class TemplateReader {
public:
    explicit TemplateReader(std::string path) : path_(std::move(path)) {}

    void Line(const std::string& text, int number)
    {
        if (text == kBlockEnd) return Close(number);
        const std::size_t space = text.find(' ');
        const std::string kind = text.substr(0, space);
        const std::string key = space == std::string::npos ? std::string() : text.substr(space + 1);
        for (const auto& [name, k] : kKinds)
            if (kind == name && !key.empty()) return Add(k, key, number);
        throw Error(number, "not a field: '" + text + "'");
    }

    ReportTemplate Finish()
    {
        if (!open_.empty()) {
            const ReportField& field = result_.fields[open_.back().field];
            throw Error(open_.back().line, "the block of '" + std::string(ReportFieldKindName(field.kind)) + " " +
                                               field.key + "' has no '" + kBlockEnd + "'");
        }
        return std::move(result_);
    }

private:
    void Add(ReportFieldKind kind, const std::string& key, int number)
    {
        if (OpensBlock(kind)) open_.push_back({result_.fields.size(), number});
        result_.fields.push_back({kind, key});
    }

    void Close(int number)
    {
        if (open_.empty()) throw Error(number, std::string("'") + kBlockEnd + "' closes no block");
        result_.fields[open_.back().field].blockEnd = result_.fields.size();
        open_.pop_back();
    }

    std::runtime_error Error(int number, const std::string& what) const
    {
        return std::runtime_error(path_ + ":" + std::to_string(number) + ": " + what);
    }

    std::string path_;
    ReportTemplate result_;
    std::vector<OpenBlock> open_;
};

}  // namespace

const char* ReportFieldKindName(ReportFieldKind kind)
{
    for (const auto& [name, k] : kKinds)
        if (k == kind) return name;
    return "?";
}

bool OpensBlock(ReportFieldKind kind) { return kind == ReportFieldKind::Condition || kind == ReportFieldKind::Table; }

ReportTemplate LoadReportTemplate(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the report template '" + path + "'");
    TemplateReader reader(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = FieldText(line);
        if (!text.empty()) reader.Line(text, number);
    }
    return reader.Finish();
}

const ReportTemplate& ReportTemplates::Read(const std::string& path)
{
    auto found = read_.find(path);
    if (found == read_.end()) found = read_.emplace(path, LoadReportTemplate(path)).first;
    return found->second;
}

}  // namespace codecheck

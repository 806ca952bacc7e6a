// The reference host's report template: the fields a report asks the module for, in order, and
// the blocks its conditions and tables hold. One field a line, "kind key" (value, text,
// condition KEY=VALUE or table); a condition or table opens a block that a line "end" closes, and
// blocks nest. Leading blanks, blank lines and lines starting with '#' are ignored.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace codecheck {

enum class ReportFieldKind { Value, Text, Condition, Table };

struct ReportField {
    ReportFieldKind kind;
    std::string key;
    // A condition or table: the index, in the template's fields, one past the last field of its
    // block (the fields between are the block). Others: 0.
    std::size_t blockEnd = 0;
};

struct ReportTemplate {
    std::vector<ReportField> fields;
};

// Throws std::runtime_error naming the file and line of a field it cannot read, of an "end" that
// closes no block, and of a block that no "end" closes.
ReportTemplate LoadReportTemplate(const std::string& path);

// The templates of one run, each read from its file the first time it is named: every point's
// results name the same one.
class ReportTemplates {
public:
    // Throws as LoadReportTemplate does.
    const ReportTemplate& Read(const std::string& path);

private:
    std::map<std::string, ReportTemplate> read_;
};

const char* ReportFieldKindName(ReportFieldKind kind);

// Whether the field opens a block (a condition or a table).
bool OpensBlock(ReportFieldKind kind);

}  // namespace codecheck

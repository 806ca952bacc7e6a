// The reference host's report template: the fields a report asks the module for, in order.
// One field a line, "kind key" (value, text, condition KEY=VALUE or table); blank lines and
// lines starting with '#' are ignored.
#pragma once

#include <string>
#include <vector>

namespace codecheck {

enum class ReportFieldKind { Value, Text, Condition, Table };

struct ReportField {
    ReportFieldKind kind;
    std::string key;
};

struct ReportTemplate {
    std::vector<ReportField> fields;
};

// Throws std::runtime_error naming the file and line of a field it cannot read.
ReportTemplate LoadReportTemplate(const std::string& path);

const char* ReportFieldKindName(ReportFieldKind kind);

}  // namespace codecheck

// The reference host's report template: the fields a report asks the module for, in order.
// One field a line, "kind key" (value, text, condition KEY=VALUE or table); blank lines and
// lines starting with '#' are ignored.
#pragma once

#include <map>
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

}  // namespace codecheck

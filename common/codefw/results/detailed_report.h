// A module's detailed checks as its results object reaches them: the report of those checks,
// which the report slots answer while the detailed mode of the results object is on, and the
// member length their input takes from the definition.
#pragma once

#include <memory>
#include <string>

#include "platform/com/types.h"

namespace codefw {

class RTF_Results;

class DetailedReport {
public:
    virtual ~DetailedReport() = default;

    // The report template of the detailed checks.
    virtual std::string TemplateName() const = 0;
    // The report-key protocol of MemberResults over the detailed report.
    virtual LONG GetTableKey(const std::string& key) = 0;
    virtual LONG GetConditionKey(std::string& text) = 0;
    virtual LONG GetTextKey(std::string& text) = 0;
    virtual LONG GetValueKey(const std::string& key, std::string& line, std::string& second) = 0;
    // The row of a repeated block the keys answer for (the host's report mode).
    virtual void SetReportRow(SHORT row) = 0;
    // The member length (m) of the definition bound to the results.
    virtual void SetMemberLength(double length) = 0;
};

// Makes a module's detailed checks over its results, which outlive them.
using CreateDetailedReportFn = std::unique_ptr<DetailedReport> (*)(RTF_Results& results);

}  // namespace codefw

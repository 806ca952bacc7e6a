// One member check as the host application runs it: a definition through the code service,
// a calculation object bound to the host's data objects, point after point, and a results
// object per point asked for its status, lines, items and report fields.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/codecheck/buckling_length.h"
#include "host/codecheck/installed_codes.h"
#include "host/codecheck/report_template.h"
#include "host/objects/member_model.h"

namespace codecheck {

struct CheckOptions {
    LONG language = 1;
    std::string languageDirectory;  // the modules' language libraries and report templates
    bool items = false;
    bool report = false;
};

struct ItemRow {
    LONG item = 0;
    LONG kind = 0;
    std::array<std::string, 5> columns;
};

struct ReportAnswer {
    ReportField field;
    LONG result = 0;   // condition: whether the answer matched; others: known (1) or not
    std::string text;  // value, text: the module's text
};

struct PointResult {
    std::size_t index = 0;
    double position = 0.0;
    LONG status = 0;  // 1 passed, 0 failed, -3 limit slenderness reached, -2 not checkable
    double ratio = 0.0;
    std::vector<std::string> lines;  // the verification lines that are present
    std::vector<ItemRow> items;      // present items, with the column titles as item 0
    std::vector<ReportAnswer> report;
    // For a member the host holds adjoining-members data of: the buckling length about y the
    // check used.
    std::optional<BucklingLength> bucklingY;
};

struct CheckRun {
    std::string code;
    std::string definition;
    std::vector<PointResult> points;
    std::vector<std::string> messages;

    bool AllPassed() const;
};

// Throws std::runtime_error with one line saying what failed.
CheckRun RunMemberCheck(const InstalledCode& code, std::shared_ptr<const host::MemberModel> model,
                        const CheckOptions& options);

}  // namespace codecheck

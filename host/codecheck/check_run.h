// What a member check gave, point by point, as codecheck prints it: the same whichever way the
// module was driven.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/codecheck/buckling_length.h"
#include "host/codecheck/report_template.h"
#include "platform/com/types.h"

namespace codecheck {

struct CheckOptions {
    LONG language = 1;
    std::string languageDirectory;  // the modules' language libraries and report templates
    bool items = false;
    bool report = false;
};

// The host's results table: symbol, value, unit or verdict, description, reference.
inline constexpr std::size_t kItemColumns = 5;

struct ItemRow {
    LONG item = 0;
    LONG kind = 0;
    std::array<std::string, kItemColumns> columns;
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
    // For a member the host holds adjoining-members data of, and a code whose items show it: the
    // buckling length about y the check used.
    std::optional<BucklingLength> bucklingY;
};

struct CheckRun {
    std::string code;
    std::string definition;
    std::vector<PointResult> points;
    std::vector<std::string> messages;

    bool AllPassed() const;
};

}  // namespace codecheck

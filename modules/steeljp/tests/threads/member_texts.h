// One member checked point by point through the module's COM objects, as a host does, and every
// text its full results give: the result items, both grid tables, each field of the report
// template and the calculation's messages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/member_model.h"
#include "hostapi/iqdsn_client.h"

namespace steeljp_threads {

// One field of the report template: its kind ("value", "text", "condition", "table") and key.
struct ReportField {
    std::string kind;
    std::string key;
};

// The fields of a report template file in the reference host's form; none when it cannot be read.
std::vector<ReportField> ReadReportFields(const std::string& path);

struct MemberTexts {
    std::vector<std::string> texts;  // in the order they were read
    std::string failure;             // the first call that failed; empty when none did
};

// Runs before each point with the code object, so that a thread can hand it another host client.
using BeforePoint = std::function<void(IQDsnClient& code)>;

// Creates a code service, definition and calculation on the code object, binds the member's own
// host objects, and reads the full results of every point.
MemberTexts CheckMember(IQDsnClient& code, std::shared_ptr<const host::MemberModel> model,
                        const std::vector<ReportField>& report, const BeforePoint& beforePoint = {});

}  // namespace steeljp_threads

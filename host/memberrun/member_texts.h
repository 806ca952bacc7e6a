// One member checked point by point through the module's COM objects, as a host does, and every
// text its full results give: the result items, both grid tables, each field of the report
// template and the calculation's messages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/memberrun/report_template.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"

namespace codecheck {

struct MemberTexts {
    std::vector<std::string> texts;  // in the order they were read
    std::string failure;             // the first call that failed; empty when none did
};

// A member's definition and calculation on a code object, bound to the member's host objects.
struct MemberCheck {
    platform::ComPtr<IQDsnCodeService> service;
    platform::ComPtr<IQDsnMembDef> definition;
    platform::ComPtr<IQDsnMembCalc> calc;
    platform::ComPtr<host::UnitService> units;
    LONG points = 0;
};

// Each of these throws std::runtime_error naming the call that failed.
MemberCheck BindMember(IQDsnClient& code, const host::MemberModel& model, const host::MemberHostObjects& objects);
// Selects point (0-based) on the host's forces and the calculation, calculates it: "status ratio".
std::string CalculatePoint(const MemberCheck& check, const host::MemberHostObjects& objects, LONG point);
// The full results of the point calculated last: a results object switched to the language,
// its items, both grid tables and every report field, as texts.
std::vector<std::string> ReadFullResults(const MemberCheck& check, const host::MemberHostObjects& objects,
                                         const std::vector<ReportField>& report);

// Runs before each point with the code object, so that a thread can hand it another host client.
using BeforePoint = std::function<void(IQDsnClient& code)>;

// Creates a code service, definition and calculation on the code object, binds the member's own
// host objects, and reads the full results of every point.
MemberTexts CheckMember(IQDsnClient& code, std::shared_ptr<const host::MemberModel> model,
                        const std::vector<ReportField>& report, const BeforePoint& beforePoint = {});

}  // namespace codecheck

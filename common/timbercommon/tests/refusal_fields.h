// What the tests of a validation hold its refusals to: each names at least one field, and each
// name is a field of the module's input or a value of the member (hostapi/refhost/detailed_checks.h),
// so a host can point the user at what to change.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/timbercommon/input_rules.h"
#include "hostapi/refhost/detailed_checks.h"

namespace timbercommon_test {

// The names in fields ("notch.he, sectionDepth") that are neither in inputFields nor a member
// value; an empty list names "(none)".
inline std::vector<std::string> UnknownRefusalFields(const timbercommon::InputRefusal& refusal,
                                                     const std::vector<std::string>& inputFields)
{
    const std::string_view fields = refusal.fields ? refusal.fields : "";
    if (fields.empty()) return {"(none)"};
    const std::string_view memberValues[] = {kDetailedMemberLength, kDetailedSectionDepth, kDetailedSectionWidth};
    std::vector<std::string> unknown;
    for (std::size_t at = 0; at <= fields.size();) {
        const std::size_t end = std::min(fields.find(", ", at), fields.size());
        const std::string name(fields.substr(at, end - at));
        const bool known = std::ranges::find(inputFields, name) != inputFields.end() ||
                           std::ranges::find(memberValues, name) != std::end(memberValues);
        if (!known) unknown.push_back(name);
        at = end + 2;
    }
    return unknown;
}

}  // namespace timbercommon_test

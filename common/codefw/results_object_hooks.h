// Where a module's member results object departs from framework A's answers; every default is the
// first module's behaviour.
#pragma once

#include <optional>

#include "platform/com/types.h"

namespace codefw {

struct DeflectionSlots;

// Slot 17's answer while the module context holds no report template name.
enum class EmptyTemplateAnswer : unsigned char {
    fails,      // E_FAIL, the out text null
    emptyText,  // S_OK with an empty text
};

// Slot 11 with which 1: the serviceability verdict.
enum class ServiceStatusAnswer : unsigned char {
    passed,      // 1, whatever the deflections
    fromChecks,  // 0 when a deflection check 0..3 that is on has a ratio (slot 15) above 1.0 in
                 // magnitude or none that can be formed; else 1
};

struct ResultsObjectHooks {
    ServiceStatusAnswer status1 = ServiceStatusAnswer::passed;
    // Slot 11 with which 2; none: E_FAIL.
    std::optional<LONG> status2 = -2;
    // Slots 14 to 16 answer the deflection checks: check k of the results record against the
    // held definition's limit of subject subjectOfValue[k]. None: the module's results answer
    // them when they have checks of their own (MemberResults::HasOwnDeflectionChecks), else there
    // are no deflection checks (14 and 15 leave their out values, 16 gives an empty text).
    const DeflectionSlots* deflections = nullptr;
    EmptyTemplateAnswer emptyTemplate = EmptyTemplateAnswer::fails;
};

}  // namespace codefw

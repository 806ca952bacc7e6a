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

struct ResultsObjectHooks {
    // Slot 11 with which 2; none: E_FAIL.
    std::optional<LONG> status2 = -2;
    // Slots 14 to 16 answer the deflection checks: check k of the results record against the
    // held definition's limit of subject subjectOfValue[k]. None: no deflection checks (14 and 15
    // leave their out values, 16 gives an empty text).
    const DeflectionSlots* deflections = nullptr;
    EmptyTemplateAnswer emptyTemplate = EmptyTemplateAnswer::fails;
};

}  // namespace codefw

// The texts of the module's reasons why a point could not be checked, as the module's language
// library gives them: each follows "Not checkable: " in a verification line, so it starts in lower
// case and carries no full stop and no format conversion.
#pragma once

#include <span>
#include <string_view>

#include "platform/com/types.h"

namespace steeluk {

struct BsReasonText {
    LONG reason;
    std::string_view text;
};

// Every reason of bs_reasons.h with its text, in the order of the reasons.
std::span<const BsReasonText> BsReasonTexts();

// The text of one of the module's reasons; empty for any other number (the framework's reasons
// have their texts in the framework's strings).
std::string_view BsReasonTextOf(LONG reason);

}  // namespace steeluk

// The causes a host gives of detailed checks it could not give the data of
// (hostapi/refhost/detailed_checks.h, IDetailedCheckCauses), by part and row, kept until the next
// run; a module's reason of a check not made takes its cause after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

namespace modulecore {

class DetailHostCauses {
public:
    // An empty cause takes the one of part and row back.
    void Put(std::string_view part, LONG row, std::string cause);
    void Clear() { causes_.clear(); }
    // reason, then "; " and the cause of part and row where the host gave one; an empty reason
    // stays empty (the check was made).
    std::string Joined(std::string reason, std::string_view part, LONG row) const;

private:
    struct Cause {
        std::string part;
        LONG row;
        std::string text;
    };
    std::vector<Cause> causes_;
};

}  // namespace modulecore

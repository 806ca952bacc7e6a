// The complete results of one checked member: the framework's results object over steeljp's
// results description.
#pragma once

#include <memory>

#include "common/codefw/results/mres_results.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

class MRES_Results final : public codefw::MRES_Results {
public:
    MRES_Results() : codefw::MRES_Results(kAijResults) {}

    // steeljp's lines behind the object.
    RES_Results& Lines() { return static_cast<RES_Results&>(Results()); }
};

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steeljp

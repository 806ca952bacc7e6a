#include "modules/steeljp/results/mres_results.h"

namespace steeljp {

std::unique_ptr<codefw::MemberResults> CreateMemberResults() { return std::make_unique<MRES_Results>(); }

}  // namespace steeljp

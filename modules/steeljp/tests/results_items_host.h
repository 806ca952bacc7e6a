// The results tables over the reference host: one calculation point whose forces and section a
// test sets, the unit service in system 1 (SI: mm, kN, kNm, MPa) and the English language library.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_host.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp_test {

class ResultsHost : public codefwtest::MemberResultsHost<steeljp::RES_Results> {
public:
    ResultsHost() : MemberResultsHost("steeljp", "steeljp") {}

    steeljp::CODE_Result& Record() { return tables.GetResultRecord(); }
};

}  // namespace steeljp_test

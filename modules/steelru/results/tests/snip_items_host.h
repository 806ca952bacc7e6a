// steelru's results tables over the reference host: one calculation point whose forces and
// section a test sets, the unit service in system 1 (SI) and the English language library.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/results/tab_results.h"
#include "common/codefw/testing/member_results_host.h"
#include "modules/steelru/results/snip_results.h"

namespace steelru_test {

class SnipItemsHost : public codefwtest::MemberResultsHost<codefw::TAB_Results> {
public:
    SnipItemsHost() : MemberResultsHost("stlr", "steelru", steelru::kSnipResults) {}

    steelru::CODE_Result& Record() { return steelru::SnipRecord(tables); }
    steelru::MembDefRecord& Def() { return steelru::SnipMembDef(tables); }
    // A section property by steelru's id (16..19 are host codes 18, 19, 16, 17; 21..25 their own).
    void Section(int id, double value)
    {
        static constexpr LONG kFibreCodes[] = {18, 19, 16, 17};
        SectionProperty(id >= 16 && id <= 19 ? kFibreCodes[id - 16] : id, value);
    }
};

}  // namespace steelru_test

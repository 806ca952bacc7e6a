// steelno's results tables over the reference host: one calculation point whose forces and
// section a test sets, the unit service in system 1 (SI) and the English language library.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/results/tab_results.h"
#include "common/codefw/testing/member_results_host.h"
#include "modules/steelno/results/ns_results.h"

namespace steelno_test {

class NsItemsHost : public codefwtest::MemberResultsHost<codefw::TAB_Results> {
public:
    NsItemsHost() : MemberResultsHost("stno", "stno", steelno::kNsResults) {}

    steelno::CODE_Result& Record() { return steelno::NsRecord(tables); }
    steelno::MembDefRecord& Def() { return steelno::NsMembDef(tables); }
    // A section property by steelno's id (16..19 are host codes 18, 19, 16, 17; 20..27 their own).
    void Section(int id, double value)
    {
        static constexpr LONG kFibreCodes[] = {18, 19, 16, 17};
        SectionProperty(id >= 16 && id <= 19 ? kFibreCodes[id - 16] : id, value);
    }
};

}  // namespace steelno_test

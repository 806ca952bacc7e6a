// steeluk's results over the reference host: one calculation point whose forces and section a
// test sets, the unit service in system 1 (mm, kN, kNm, MPa) and the English language library.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_host.h"
#include "modules/steeluk/results/res_results.h"

namespace steeluk_test {

class UkResultsHost : public codefwtest::MemberResultsHost<steeluk::RES_Results> {
public:
    UkResultsHost() : MemberResultsHost("stuk", "stuk", steeluk::kUkResults) {}

    steeluk::CODE_Result& Record() { return tables.GetResultRecord(); }
    steeluk::MembDefRecord& Def() { return tables.GetMembDef(); }
    // A section property by steeluk's id (16..19 are host codes 18, 19, 16, 17; 20..27 their own).
    void Section(int id, double value)
    {
        static constexpr LONG kFibreCodes[] = {18, 19, 16, 17};
        SectionProperty(id >= 16 && id <= 19 ? kFibreCodes[id - 16] : id, value);
    }
    using LineOp = void (steeluk::RES_Results::*)(std::string&);
    std::string Line(LineOp op)
    {
        std::string line = "stale";
        (tables.*op)(line);
        return line;
    }
    std::string ValueKey(const std::string& key)
    {
        std::string line = "stale";
        std::string second = "second";
        EXPECT_EQ(tables.GetValueKey(key, line, second), 1) << key;
        EXPECT_EQ(second, "second") << key;
        return line;
    }
    // The answer of "Name=Expected".
    int Condition(const std::string& text)
    {
        std::string key = text;
        return tables.GetConditionKey(key);
    }
};

}  // namespace steeluk_test

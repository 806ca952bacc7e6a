// The factors from the adjoining members in a member's printout: one line per axis before the
// points, in text and JSON; an axis whose factor the module did not report says so, a factor that
// is not finite is never printed as "inf", and a member without such axes prints nothing of them.
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/member_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using codecheck::AdjoiningFactor;

std::string PrintMember(std::vector<AdjoiningFactor> factors, bool json)
{
    std::ostringstream out;
    codecheck::CheckedMember member{"SNiP II-23-81", "K1", 4.0};
    member.adjoiningFactors = std::move(factors);
    const codecheck::MemberSummary summary(member);
    auto printer = json ? codecheck::JsonPrinter(out) : codecheck::TextPrinter(out);
    printer->Started(member);
    printer->Finished({}, summary);
    return out.str();
}

TEST(AdjoiningFactorsPrintout, OneLinePerAxisBeforeThePoints)
{
    const struct {
        std::vector<AdjoiningFactor> factors;
        const char* lines;
    } cases[] = {
        {{{'y', 0.743696}}, "buckling about y from the adjoining members: factor 0.743696\n"},
        {{{'y', 0.743696}, {'z', std::nullopt}},
         "buckling about y from the adjoining members: factor 0.743696\n"
         "buckling about z from the adjoining members: no factor reported\n"},
        {{{'z', std::numeric_limits<double>::infinity()}},
         "buckling about z from the adjoining members: factor out of range\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const std::string text = PrintMember(c.factors, false);
        const std::string head = "code: SNiP II-23-81\nmember: K1\n"
                                 "length: L = 4 m; a point's place is a fraction of L (0 start, 1 end)\n";
        EXPECT_EQ(text.substr(0, head.size() + std::string(c.lines).size()), head + c.lines);
        EXPECT_EQ(text.find("from the adjoining", head.size() + std::string(c.lines).size()), std::string::npos) << text;
    }
}

TEST(AdjoiningFactorsPrintout, JsonGivesEachAxisItsFactorOrNull)
{
    const nlohmann::json doc = nlohmann::json::parse(PrintMember({{'y', 0.743696}, {'z', std::nullopt}}, true));
    ASSERT_TRUE(doc.contains("adjoiningFactors")) << doc;
    EXPECT_EQ(doc["adjoiningFactors"]["y"].get<double>(), 0.743696);
    EXPECT_TRUE(doc["adjoiningFactors"]["z"].is_null());
    EXPECT_FALSE(nlohmann::json::parse(PrintMember({}, true)).contains("adjoiningFactors"));
}

}  // namespace
